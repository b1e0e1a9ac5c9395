// The excise details print of a counter bill: fixed-width text over the bill's excise views, paged.
#include "sales/counter/modPOS.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "core/TextReport.h"

#include <QLocale>

namespace modPOS {

using namespace Public_Dec;
using quillora::formatNumber;

namespace {

const QString kPosExciseMoney = QStringLiteral("0.00");
constexpr short kPosExciseHeadWidth = 28;

QString posExciseField(const QString& text, short width, int alignment = 0) {
    return Align_Text(text, width, alignment);
}

QString posExciseBlanks(int n) { return QString(n, QLatin1Char(' ')); }
QString posExciseDashes(int n) { return QString(n, QLatin1Char('-')); }

// The lines at the top of every page: the date and page line, the company lines and the heading the settings
// ask for, and a rule.
QStringList posExciseHeading(int page) {
    QStringList out;
    if (gPageNumberYN || gReportDateYN) {
        QString head = gReportDateYN
                           ? posExciseField(QStringLiteral("Print Date : ") +
                                                QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                                            kPosExciseHeadWidth)
                           : posExciseBlanks(kPosExciseHeadWidth);
        if (gPageNumberYN)
            head +=
                posExciseField(QStringLiteral(" Page No.: ") + QStringLiteral("%1").arg(page, 2, 10, QLatin1Char('0')),
                               kPosExciseHeadWidth);
        out << head;
    }
    if (gPrintCompanyDetailsYN)
        for (const QString& text : {gCoName, gCoAdd1, gCoAdd2, gCoAdd3, gCoAdd4, gCoAdd5})
            if (!text.trimmed().isEmpty())
                out << posExciseField(text, kPosExciseHeadWidth);
    if (gReportHeadingYN)
        out << QStringLiteral("Sales Excise Details");
    out << posExciseDashes(kPosExciseHeadWidth);
    return out;
}

// The registration block of a party, as the customer and supplier views give it.
QStringList posExciseParty(const quillora::db::Recordset& rs, const QString& name, const QStringList& address,
                           const QString& gst, const QString& cst) {
    const auto f = [&](const char* column, short width, int alignment = 0) {
        return posExciseField(rs.getString(column), width, alignment);
    };
    const QString gap = posExciseBlanks(50);
    QStringList lines{posExciseField(name, 20) + gap + QStringLiteral(" DIV       : ") + f("ExiseDivision", 20)};
    const char* const captions[] = {" CollectRate : ", " ExRegNo   : ", " ECCNo     : ", " Tin No    : "};
    const QString values[] = {rs.getString("ExiseCollectrate"), rs.getString("ExiseRegisterNumber"),
                              rs.getString("ECCNumber"), gst};
    for (int i = 0; i < 4; ++i) {
        // A customer's address stands beside its registration; a supplier's block has none.
        const QString left = address.isEmpty() ? QString() : posExciseField(address[i], i == 0 ? 15 : 20) + gap;
        lines << left + QLatin1String(captions[i]) + posExciseField(values[i], 20);
    }
    lines << gap + QStringLiteral(" CST No: ") + posExciseField(cst, 20, 2);
    lines << gap + QStringLiteral(" IT No: ") + f("PermanentIncomeTaxNumber", 20) << QString();
    return lines;
}

} // namespace

bool Excise_PageFits() {
    // A page holds its heading and more.
    return gPageLength > posExciseHeading(1).size() + 5;
}

bool Excise_Details(quillora::PrintTarget& target, const QString& salesNo, int finYear, int branch) {
    if (!Excise_PageFits())
        return false;
    const quillora::db::Params key{salesNo.trimmed(), finYear, branch};
    const QString where = QStringLiteral(" WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?");
    QStringList body;
    const auto customer = gADOConnection.query(QStringLiteral("SELECT * FROM Vw_CustomerExciseInfo") + where, key);
    if (customer.RecordCount())
        body << posExciseParty(customer, customer.getString("CustName"),
                               {customer.getString("CustOffAdd1"), customer.getString("CustOffAdd2"),
                                customer.getString("CustOffAdd3"), customer.getString("CustOffAdd4")},
                               customer.getString("CustGST"), customer.getString("CustCST"));
    const auto lines = gADOConnection.query(
        QStringLiteral("SELECT * FROM Vw_SALESITEMSPRINT_EXCISE") + where + QStringLiteral(" ORDER BY SerialNo"), key);
    body << posExciseDashes(200)
         << posExciseField(QStringLiteral("Description & Size"), 45) + posExciseBlanks(2) +
                posExciseField(QStringLiteral("Qty"), 10) + posExciseField(QStringLiteral("Rate"), 10) +
                posExciseField(QStringLiteral("Dis %"), 10) + posExciseField(QStringLiteral("ED Amount"), 10) +
                posExciseField(QStringLiteral("Amount"), 10)
         << posExciseDashes(200);
    double subTotal = 0;
    for (auto rs = lines; !rs.eof(); rs.moveNext()) {
        body << posExciseField(rs.getString("ItemName"), 45) + posExciseBlanks(2) +
                    posExciseField(QString::number(rs.getDouble("ItemQuantity"), 'g', 15), 10, 2) +
                    posExciseField(QString::number(rs.getDouble("ItemRate"), 'g', 15), 10, 2) +
                    posExciseField(QString::number(rs.getDouble("DiscountPercent"), 'g', 15), 10, 2) +
                    posExciseField(QString::number(rs.getDouble("ItemAssessableRate"), 'g', 15), 10, 2) +
                    posExciseField(QString::number(rs.getDouble("ItemValue"), 'g', 15), 10, 2);
        subTotal += rs.getDouble("ItemValue");
    }
    body << posExciseDashes(20)
         << posExciseField(QStringLiteral("Sub Total"), 85) +
                posExciseField(formatNumber(subTotal, kPosExciseMoney), 45)
         << posExciseDashes(200)
         << posExciseField(QStringLiteral("Inv No"), 15) + posExciseField(QStringLiteral("Date"), 10) +
                posExciseField(QStringLiteral("Qty Recd"), 8, 2) + posExciseField(QStringLiteral("Tariff"), 10) +
                posExciseField(QStringLiteral("ED Paid"), 8, 2) + posExciseField(QStringLiteral("ED %"), 8, 2) +
                posExciseField(QStringLiteral("ED/Unit"), 8, 2) + posExciseField(QStringLiteral("ED Amt"), 8, 2) +
                posExciseField(QStringLiteral("Cess Amt"), 8, 2) + posExciseField(QStringLiteral("SHE Amt"), 8, 2)
         << posExciseDashes(200);
    for (auto rs = lines; !rs.eof(); rs.moveNext()) {
        const double received = rs.getDouble("PurchaseItemQuantity"), duty = rs.getDouble("ExciseDutyAmount"),
                     cess = rs.getDouble("CessAmount"), she = rs.getDouble("SHEAmount");
        const auto money = [](double v) { return posExciseField(formatNumber(v, kPosExciseMoney), 8, 2); };
        // The duty per unit is the purchase line's duty over the quantity received on it.
        body << posExciseField(rs.getString("SalesNo"), 10) +
                    posExciseField(QLocale::c().toString(rs.getDate("SalesDate"), QStringLiteral("dd/MM/yyyy")), 10) +
                    posExciseBlanks(1) + posExciseField(QString::number(received, 'g', 15), 8, 2) +
                    posExciseField(rs.getString("TariffNumber"), 10) + money(duty + cess + she) +
                    posExciseField(QString::number(rs.getDouble("ExciseDutyPercentage"), 'g', 15), 10, 2) +
                    money(received == 0 ? 0 : duty / received) + money(duty) + money(cess) + money(she);
    }
    body << posExciseField(QStringLiteral("Supplier Details"), 45) << posExciseDashes(200);
    const auto supplier = gADOConnection.query(QStringLiteral("SELECT * FROM Vw_SupplierExciseInfo") + where, key);
    if (supplier.RecordCount())
        body << posExciseParty(supplier, supplier.getString("SuppName"), {}, supplier.getString("SuppGST"),
                               supplier.getString("SuppCST"));

    int page = 1, onPage = 0;
    const auto startPage = [&] {
        for (const QString& l : posExciseHeading(page))
            target.line(l);
        onPage = int(posExciseHeading(page).size());
    };
    startPage();
    for (const QString& l : body) {
        if (onPage >= gPageLength) {
            target.eject(gEjectLength);
            ++page;
            startPage();
        }
        target.line(l);
        ++onPage;
    }
    target.eject(gEjectLength);
    target.finish();
    return true;
}

} // namespace modPOS

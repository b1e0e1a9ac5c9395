// Sales orders, quotations and purchase orders print from their own line and
// tax tables, read in the document's branch and in the order of their lines.
#include "PrintShop.h"

#include "platform/ui/Launcher.h"

#include <QDate>

using namespace modPreFormat;

namespace printtest {
namespace {

constexpr int kOrderFormat = 903;

// The tables of one kind of document and the names of its key, date and party.
struct DocumentKind {
    const char* kind;
    const char* header;
    const char* lines;
    const char* taxes;
    const char* key;
    const char* date;
    const char* party;
    const char* roundOff;
};

const DocumentKind kOrderPrintKinds[] = {
    {"SALESORDER", "ORDERENTRY", "ORDERENTRYITEMS", "ORDERENTRYTAXITEMS", "OrderNo", "OrderDate", "Customer",
     "RoundedOfDifferrenceAmount"},
    {"QUOTATION", "QUOTATION", "QUOTATIONITEMS", "QUOTATIONTAXITEMS", "QuotationNumber", "QuotationDate", "Customer",
     "RoundedOfDifferrenceAmount"},
    {"PO", "POMASTER", "POITEMS", "POTAXITEMS", "PONumber", "PODate", "Supplier", "RoundOffAmount"},
};

class OrderPrint : public PrintShop {
protected:
    void SetUp() override {
        PrintShop::SetUp();
        insert("SUPPLIER", {{"SuppCode", 7001}, {"SuppName", "RAVI TRADERS"}, {"SuppRefName", "RAVI"}});
        insert("TAXMASTER", {{"TaxCode", 7901}, {"TaxID", "OVAT"}, {"TaxName", "OUTPUT VAT"}, {"TaxType", 1}});
    }

    // Document "D1" of `branch`: its header, a tax row and the lines given as
    // (serial, item, quantity, rate), stored in the order given.
    void document(const DocumentKind& k, int branch, double net, double roundOff, double tax,
                  std::initializer_list<std::tuple<int, int, double, double>> lines) {
        const QDate date(2025, 6, 5);
        const bool order = QLatin1String(k.kind) == QLatin1String("SALESORDER");
        const Columns docKey{{k.key, "D1"}, {"FinYearCode", 1}, {"BranchCode", branch}};
        Columns header = docKey + Columns{{k.date, date}, {k.party, 7001}, {"NetAmount", net}, {k.roundOff, roundOff}};
        if (order)
            header.emplaceBack("CustomerDisplayName", branch == 1 ? "ASHA STORES" : "ELSEWHERE");
        if (QLatin1String(k.kind) == QLatin1String("PO"))
            header.emplaceBack("DespatchAddress1", "GODOWN 2");
        insert(k.header, header);
        insert(k.taxes, docKey + Columns{{"TaxCode", 7901}, {"TaxValue", tax}});
        for (const auto& [serial, item, quantity, rate] : lines) {
            Columns line = docKey + Columns{{"ItemCode", item},
                                            {"ItemQuantity", quantity},
                                            {"ItemRate", rate},
                                            {"ItemValue", quantity * rate},
                                            {"SerialNo", serial}};
            if (order)
                line.emplaceBack("OrderDate", date);
            insert(k.lines, line);
        }
    }

    QStringList preview(const char* kind) {
        quillora::ui::RecordingLauncher launcher;
        EXPECT_TRUE(Make_PreviewPreFormat("D1", 1, kOrderFormat, QLatin1String(kind)));
        QString text = QString::fromUtf8(fileBytes(previewPath()));
        EXPECT_TRUE(text.endsWith("\r\n"));
        text.chop(2);
        return text.split("\r\n");
    }

    int loggedErrors() { return db().scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

TEST_F(OrderPrint, EachKindPrintsItsPartyLinesTotalsAndTaxOfItsOwnBranch) {
    const QString body = "[ITEM NAME,5,L][ITEM QUANTITY,3,R][ITEM RATE,8,R][ITEM VALUE,8,R]";
    const QString footer = "[NET AMOUNT,8,R][ROUNDED OF RS,6,R][OVAT,7,R]";
    const QStringList lines{"SOAP   2  100.00  200.00", "PEN    1   50.00   50.00", "  262.50  0.50  12.50"};
    const std::pair<const char*, const char*> headers[] = {
        {"[CUSTOMER NAME,12,L][SALES ORDER NO,2,L]", "ASHA STORES D1"},
        {"[CUSTOMER NAME,12,L]", "ASHA STORES "},
        {"[SUPPLIER NAME,13,L][PO NO,3,L][DESPATCH ADDRESSLINE01,8,L]", "RAVI TRADERS D1 GODOWN 2"},
    };
    for (std::size_t i = 0; i < std::size(kOrderPrintKinds); ++i) {
        const DocumentKind& k = kOrderPrintKinds[i];
        SCOPED_TRACE(k.kind);
        // The second line is stored first; the other branch has a document of
        // the same number.
        document(k, 1, 262.5, 0.5, 12.5, {{2, 7002, 1, 50}, {1, 7001, 2, 100}});
        document(k, 2, 9, 0, 99, {{1, 7003, 9, 1}});
        storeTemplate(kOrderFormat, headers[i].first, body, footer, 2);
        const int logged = loggedErrors();
        EXPECT_EQ(preview(k.kind).join('\n').toStdString(),
                  (QStringList{headers[i].second} + lines).join('\n').toStdString());
        EXPECT_EQ(loggedErrors(), logged); // every field found its column
    }
}

} // namespace
} // namespace printtest

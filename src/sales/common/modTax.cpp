#include "sales/common/modTax.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QColor>
#include <QPalette>
#include <stdexcept>

namespace modTax {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kTaxModule = QStringLiteral("modTax");
const QString kTaxMoney = QStringLiteral("0.00");

double cell(const FlexGrid& g, int r, int c) { return leadingNumber(g.TextMatrix(r, c)); }
int type(const FlexGrid& g, int r) { return int(cell(g, r, col::Type)); }

void layout(FlexGrid& g, const std::initializer_list<std::pair<const char*, int>>& columns) {
    g.setRows(1);
    g.setCols(11);
    int c = 0;
    for (const auto& [heading, width] : columns) {
        g.setTextMatrix(0, c, QLatin1String(heading));
        g.setColWidth(c++, width);
    }
}

// The amount argument a row takes from a line: the excise rows their own amount, the line's tax row
// (VAT or CST of its code) the tax value.
double* amountFor(const FlexGrid& g, int r, int taxCode, double& taxValue, double& excise, double& cess, double& she) {
    const int code = int(cell(g, r, col::Code));
    if (type(g, r) == 3 && code >= 1 && code <= 3)
        return code == 1 ? &excise : code == 2 ? &cess : &she;
    if (code == taxCode && (type(g, r) == 1 || type(g, r) == 2))
        return &taxValue;
    return nullptr;
}

void post(int taxCode, double& taxValue, double& excise, double& cess, double& she, FlexGrid& g, double sign) {
    for (int r = 1; r < g.Rows(); ++r) {
        double* amount = amountFor(g, r, taxCode, taxValue, excise, cess, she);
        if (!amount)
            continue;
        *amount = modSales::RoundByTaxRule(*amount, int(cell(g, r, col::RoundOff)));
        g.setTextMatrix(r, col::Amount, formatNumber(cell(g, r, col::Amount) + sign * *amount, kTaxMoney));
    }
}

// A percentage row's amount from the base, rounded by its rule and written with two decimals.
void percentOf(FlexGrid& g, int r, double base, bool addToAmount) {
    const double share = leadingNumber(formatNumber(cell(g, r, col::Percent) / 100 * base, kTaxMoney));
    const double amount = (addToAmount ? cell(g, r, col::Amount) : 0) + share;
    g.setTextMatrix(r, col::Amount,
                    formatNumber(modSales::RoundByTaxRule(amount, int(cell(g, r, col::RoundOff))), kTaxMoney));
}

QString total(const FlexGrid& g, const std::function<bool(int)>& counted) {
    double sum = 0;
    for (int r = 1; r < g.Rows(); ++r)
        if (counted(r))
            sum += cell(g, r, col::Amount);
    return formatNumber(sum, kTaxMoney);
}

bool editable(const FlexGrid& g) {
    const int c = g.Col();
    return g.Row() > 0 && (c == col::Percent || c == col::Amount || c == col::Text) && g.ColWidth(c) > 0;
}

} // namespace

void Tax_Grid_Align(FlexGrid& grdTax, FlexGrid& grdDeductions) {
    quillora::guarded(kTaxModule, QStringLiteral("Tax_Grid_Align"), [&] {
        layout(grdTax, {{"Sl.", 400}, {"Tax Code", 0}, {"Tax Id", 0}, {"Tax Name", 2500}, {"Formula", 0},
                        {"%", 600}, {"Amount", 1300}, {"Type", 0}, {"AccountCode", 0}, {"RoundedOff", 0},
                        {"Text", 1200}});
        layout(grdDeductions, {{"Sl.", 400}, {"Dis Code", 0}, {"Dis Id", 700}, {"Dis Name", 3000}, {"Formula", 0},
                               {"%", 600}, {"Amount", 1000}, {"Type", 0}, {"", 0}, {"", 0}, {"", 0}});
    });
}

void Load_Default_ChargesPercentage(FlexGrid& grdTax, FlexGrid& grdDeductions, short documentKind) {
    quillora::guarded(kTaxModule, QStringLiteral("Load_Default_ChargesPercentage"), [&] {
        grdTax.setRows(1);
        grdDeductions.setRows(1);
        const int side = documentKind >= 1 && documentKind <= 3 ? 1 : documentKind >= 4 && documentKind <= 6 ? 2 : -1;
        const QString sql = QStringLiteral(
            "SELECT TaxCode, TaxID, TaxName, TaxFormula, TaxPercentage, TaxType, AccountCode, RoundOff FROM TAXMASTER"
            " WHERE TaxType %1 6 AND IsActive = 1 AND ApplicableTo IN (?, 4) ORDER BY SortOrder, TaxCode");
        for (auto* g : {&grdTax, &grdDeductions}) {
            auto rs = gADOConnection.query(sql.arg(g == &grdTax ? QStringLiteral("<>") : QStringLiteral("=")), {side});
            for (; !rs.eof(); rs.moveNext()) {
                const int r = g->Rows();
                g->setRows(r + 1);
                g->setRow(r);
                g->setTextMatrix(r, col::Sl, QString::number(r));
                // Numbers as plain numbers, whatever form the engine returns them in.
                const auto text = [&](int c) {
                    return c == 1 || c == 2 || c == 3 ? rs.getString(c) : QString::number(rs.getDouble(c));
                };
                for (int c = 0; c < 5; ++c)
                    g->setTextMatrix(r, col::Code + c, text(c));
                g->setTextMatrix(r, col::Amount, kTaxMoney);
                for (int c = 5; c < 8; ++c)
                    g->setTextMatrix(r, col::Type + c - 5, text(c));
            }
        }
    });
}

void AddTax(int taxCode, double& taxValue, double& excise, double& cess, double& she, FlexGrid& grdTax) {
    quillora::guarded(kTaxModule, QStringLiteral("AddTax"), [&] { post(taxCode, taxValue, excise, cess, she, grdTax, 1); });
}

void RemoveTax(int taxCode, double& taxValue, double& excise, double& cess, double& she, FlexGrid& grdTax) {
    quillora::guarded(kTaxModule, QStringLiteral("RemoveTax"),
                      [&] { post(taxCode, taxValue, excise, cess, she, grdTax, -1); });
}

void EditTax(int newTaxCode, int oldTaxCode, double newTaxValue, double oldTaxValue, double oldExcise,
             double newExcise, double oldCess, double newCess, double oldShe, double newShe, FlexGrid& grdTax) {
    RemoveTax(oldTaxCode, oldTaxValue, oldExcise, oldCess, oldShe, grdTax);
    AddTax(newTaxCode, newTaxValue, newExcise, newCess, newShe, grdTax);
}

QString Cal_SumTax(const FlexGrid& grdTax) {
    return quillora::guarded(kTaxModule, QStringLiteral("Cal_SumTax"), [&] {
        const int last = gintCallingScreen == 1 ? 2 : 3;
        return total(grdTax, [&](int r) { return type(grdTax, r) >= 1 && type(grdTax, r) <= last; });
    }, QStringLiteral("0"));
}

bool PartyIncludedTax(int partyCode, const QString& table) {
    return quillora::guarded(kTaxModule, QStringLiteral("PartyIncludedTax"), [&] {
        QString sql;
        if (table == QLatin1String("CUSTOMER"))
            sql = QStringLiteral("SELECT RateTaxIncluded FROM CUSTOMER WHERE CustCode = ?");
        else if (table == QLatin1String("SUPPLIER"))
            sql = QStringLiteral("SELECT RateTaxIncluded FROM SUPPLIER WHERE SuppCode = ?");
        else
            throw std::invalid_argument("no party table: " + table.toStdString());
        const QVariant v = gADOConnection.scalar(sql, {partyCode});
        return !v.isNull() && v.toDouble() == 1;
    }, false);
}

void Cal_Deduction(double baseAmount, FlexGrid& grdDeductions) {
    quillora::guarded(kTaxModule, QStringLiteral("Cal_Deduction"), [&] {
        auto& g = grdDeductions;
        for (int r = 1; r < g.Rows(); ++r)
            if (type(g, r) == 6 && cell(g, r, col::Percent) > 0)
                g.setTextMatrix(r, col::Amount, QStringLiteral("0"));
        for (int r = 1; r < g.Rows(); ++r) {
            const QString formula = g.TextMatrix(r, col::Formula).trimmed();
            if (type(g, r) != 6 || !(formula.isEmpty() || formula == QLatin1String("0")) ||
                cell(g, r, col::Percent) <= 0)
                continue;
            percentOf(g, r, baseAmount, true);
        }
    });
}

void Cal_Charges(double baseAmount, FlexGrid& grdTax) {
    quillora::guarded(kTaxModule, QStringLiteral("Cal_Charges"), [&] {
        auto& g = grdTax;
        for (int r = 1; r < g.Rows(); ++r)
            if (!gItemWiseTaxYN || (type(g, r) == 5 && cell(g, r, col::Percent) > 0))
                g.setTextMatrix(r, col::Amount, QStringLiteral("0"));
        for (int r = 1; r < g.Rows(); ++r) {
            const QString formula = g.TextMatrix(r, col::Formula).trimmed();
            if (cell(g, r, col::Percent) <= 0)
                continue;
            if (gItemWiseTaxYN) {
                if ((type(g, r) != 5 && type(g, r) != 4) || !(formula.isEmpty() || formula == QLatin1String("0")) ||
                    !g.TextMatrix(r, col::Text).trimmed().isEmpty())
                    continue;
            } else if (!formula.isEmpty()) {
                continue;
            }
            percentOf(g, r, baseAmount, false);
        }
    });
}

QString Cal_SumDeductions(const FlexGrid& grdDeductions) {
    return quillora::guarded(kTaxModule, QStringLiteral("Cal_SumDeductions"),
                             [&] { return total(grdDeductions, [](int) { return true; }); }, QStringLiteral("0"));
}

QString Cal_SumCharges(const FlexGrid& grdTax) {
    return quillora::guarded(kTaxModule, QStringLiteral("Cal_SumCharges"), [&] {
        return total(grdTax, [&](int r) { return type(grdTax, r) == 4 || type(grdTax, r) == 5; });
    }, QStringLiteral("0"));
}

void Set_DefaultPosTxt(QLineEdit& txtGrid) {
    quillora::guarded(kTaxModule, QStringLiteral("Set_DefaultPosTxt"), [&] {
        txtGrid.hide();
        txtGrid.move(8070 / 15, 120 / 15);
    });
}

void Grd_Click(FlexGrid& grid, QLineEdit& txtGrid) {
    quillora::guarded(kTaxModule, QStringLiteral("Grd_Click"), [&] {
        if (grid.Rows() <= 1)
            return;
        if (!editable(grid)) {
            Set_DefaultPosTxt(txtGrid);
            return;
        }
        // The box lies over the cell, inset by a pixel, in the coordinates of the grid's parent.
        const QRect cellRect = grid.CellRect();
        const QPoint topLeft = grid.mapTo(txtGrid.parentWidget() ? txtGrid.parentWidget() : &grid,
                                          cellRect.topLeft());
        txtGrid.setGeometry(topLeft.x() + 1, topLeft.y() + 1, cellRect.width() - 2, cellRect.height() - 2);
        QPalette palette = txtGrid.palette();
        palette.setColor(QPalette::Text, grid.CellForeColor());
        txtGrid.setPalette(palette);
        txtGrid.setEnabled(true);
        txtGrid.setText(grid.TextMatrix(grid.Row(), grid.Col()));
        txtGrid.show();
        txtGrid.setFocus();
        txtGrid.selectAll();
    });
}

void Replace_GrdTxt(QLineEdit& txtGrid, FlexGrid& grid) {
    quillora::guarded(kTaxModule, QStringLiteral("Replace_GrdTxt"), [&] {
        const int r = grid.Row(), c = grid.Col();
        if (r < 1)
            return;
        if (grid.objectName() != QLatin1String("grdTax")) {
            grid.setTextMatrix(r, c, txtGrid.text().trimmed());
            return;
        }
        if (type(grid, r) != 5) {
            txtGrid.setText(grid.TextMatrix(r, c).trimmed());
            return;
        }
        grid.setTextMatrix(r, c, txtGrid.text().trimmed());
        if (c == col::Amount && cell(grid, r, col::Amount) > 0)
            grid.setTextMatrix(r, col::Text, QString());
        if (c == col::Text && !grid.TextMatrix(r, col::Text).trimmed().isEmpty())
            grid.setTextMatrix(r, col::Amount, QStringLiteral("0"));
    });
}

void Grd_KeyDownTax(int keyCode, QLineEdit& txtGrid, FlexGrid& grid) {
    quillora::guarded(kTaxModule, QStringLiteral("Grd_KeyDownTax"), [&] {
        const int rows = grid.Rows();
        if (rows <= 1)
            return;
        const int r = grid.Row(), c = grid.Col();
        const int next = r + 1 >= rows ? 1 : r + 1, previous = r <= 1 ? rows - 1 : r - 1;
        const bool textShown = grid.ColWidth(col::Text) > 5;
        const auto moveTo = [&](int row, int column) {
            grid.setRow(row);
            grid.setCol(column);
        };
        switch (keyCode) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (c == col::Text)
                moveTo(next, col::Percent);
            else if (c == col::Amount)
                textShown ? moveTo(r, col::Text) : moveTo(next, col::Percent);
            else if (c == col::Percent)
                moveTo(r, col::Amount);
            else
                return;
            break;
        case Qt::Key_Left:
            if (c == col::Percent)
                moveTo(r, textShown ? col::Text : col::Amount);
            else if (c == col::Amount)
                moveTo(r, col::Percent);
            else if (c == col::Text)
                moveTo(r, col::Amount);
            else {
                Grd_Click(grid, txtGrid);
                return;
            }
            break;
        case Qt::Key_Right:
            if (c == col::Percent)
                moveTo(r, col::Amount);
            else if (c == col::Amount)
                moveTo(r, textShown ? col::Text : col::Percent);
            else if (c == col::Text)
                moveTo(r, col::Percent);
            else {
                Grd_Click(grid, txtGrid);
                return;
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            moveTo(keyCode == Qt::Key_Up ? previous : next, c);
            if (editable(grid))
                Grd_Click(grid, txtGrid);
            return;
        default:
            return;
        }
        Grd_Click(grid, txtGrid);
    });
}

} // namespace modTax

// Small services other windows call: the financial-year box and a painted report row.
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/BusyCursor.h"
#include "sales/common/modSales.h"

#include <QColor>
#include <QComboBox>

namespace modSales {

namespace {
const QString kSalesServicesModule = QStringLiteral("modSales");
}

void Load_cmbFYear(QComboBox& box) {
    quillora::guarded(kSalesServicesModule, QStringLiteral("Load_cmbFYear"), [&] {
        quillora::ui::BusyCursor busy;
        const auto rs = Public_Dec::gADOConnection.query(QStringLiteral(
            "SELECT FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear FROM FINYEARMASTER ORDER BY FinYearCode"));
        box.clear();
        for (auto r = rs; !r.eof(); r.moveNext()) {
            box.addItem(QStringLiteral("%1 - %2")
                            .arg(r.getDate("FinYearStartDate").year())
                            .arg(r.getDate("FinYearEndDate").year()),
                        r.getInt("FinYearCode"));
            if (r.getInt("CurrentFinYear") == 1)
                box.setCurrentIndex(box.count() - 1);
        }
    });
}

void Select_FinYear(QComboBox& box, double finYearCode) {
    quillora::guarded(kSalesServicesModule, QStringLiteral("Select_FinYear"), [&] {
        for (int i = 0; i < box.count(); ++i)
            if (box.itemData(i).toDouble() == finYearCode) {
                box.setCurrentIndex(i);
                return;
            }
    });
}

void Set_GridRowBackColorForColor(quillora::ui::FlexGrid& grid, const QColor& back, const QColor& text, int row) {
    quillora::guarded(kSalesServicesModule, QStringLiteral("Set_GridRowBackColorForColor"), [&] {
        grid.setRow(row);
        for (int c = 0; c < grid.Cols(); ++c) {
            grid.setCol(c);
            grid.setCellBackColor(back);
            grid.setCellForeColor(text);
            grid.setCellFontBold(true);
        }
    });
}

} // namespace modSales

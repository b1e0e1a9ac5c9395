// The counter bill's lines over purchase lots as the lots make them: on an excise bill one line per lot
// carrying the duty, cess and SHE cess its share was bought with; a line of an item without a master price at
// its lots' prices with the purchase details of its lot; and the excise details print.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/TextReport.h"
#include "sales/common/modExcise.h"
#include "sales/common/modTax.h"
#include "shell/modMain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace ui = quillora::ui;

alloc::LineWriter frmSalesPOS::Lot_LineWriter(int itemCode, bool oneLine, alloc::Request& request) {
    if (cmbSalesExciseType->currentIndex() == 1) {
        request.linePerLot = true;
        // An item sold at its master price goes at the rate its lot was bought at, unless the lots were
        // picked by hand at the rate keyed; any other item at its lot's price.
        request.atPurchaseRate = mMasterPriceYN && !mLotPickedYN;
        return [this](const alloc::PlannedLine& l) { return Add_Item_ExiseDuty(l); };
    }
    if (!oneLine)
        return [this, itemCode](const alloc::PlannedLine& l) { return Add_Item_WithoutMasterPrice(itemCode, l); };
    return [this, itemCode](const alloc::PlannedLine& l) { return writeLotLine(itemCode, l); };
}

short frmSalesPOS::Add_Item_WithoutMasterPrice(int itemCode, const modLotAllocation::PlannedLine& l) {
    const short group = writeLotLine(itemCode, l);
    // A row several lots make shows the last of them.
    lotColumns(grdItem->Row(), l.portions.back(), false);
    return group;
}

short frmSalesPOS::Add_Item_ExiseDuty(const modLotAllocation::PlannedLine& l) {
    const alloc::Portion& p = l.portions.front();
    // An excise line is never merged: each lot is a line of its own group, with its own duty.
    const short group = addOwnRow(mItemCode, p.quantity, l.rate);
    lotColumns(grdItem->Row(), p, true);
    return group;
}

// The lot's purchase details on the row; an excise line's duties go into the tax grid beside its sales
// tax.
void frmSalesPOS::lotColumns(int r, const modLotAllocation::Portion& p, bool excise) {
    auto duties = modExcise::Lot_Columns(*grdItem, r, mItemCode, p, excise, leadingNumber(lblCurrentStk->text()));
    if (excise && gItemWiseTaxYN && cmbSalesTaxType->currentIndex() != 3 && mTaxCode > 0) {
        double none = 0;
        modTax::AddTax(mTaxCode, none, duties[0], duties[1], duties[2], *grdTax);
        Cal_NetAmount();
    }
}

void frmSalesPOS::Excise_Sales_Print() {
    run(QStringLiteral("Excise_Sales_Print"), [&] {
        const QString number = billToPrint();
        if (number.isEmpty())
            return;
        if (!modPOS::Excise_PageFits()) {
            tell(QStringLiteral("Please increase the page length in Software settings"), ui::Icon::Information);
            return;
        }
        // A file of its own, so that another report's Print.Txt is never overwritten.
        QPrinter printer;
        const auto target =
            gDMPYN ? quillora::textFileTarget(modMain::programFolder() + QStringLiteral("/ExciseDetails.Txt"))
                   : quillora::printerTarget(printer);
        modPOS::Excise_Details(*target, number, gFinYearCode, gBranchCode);
    });
}

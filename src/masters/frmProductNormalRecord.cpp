// Clearing, loading, saving and deleting the item the window shows.
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "masters/frmProductNormalParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;
using namespace quillora::masters::item_boxes;

namespace {

int chosen(const QComboBox* list) {
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

void choose(QComboBox* list, int code) {
    const int i = list->findData(code);
    if (i >= 0)
        list->setCurrentIndex(i);
}

} // namespace

void frmProductNormal::Clear_Fields() {
    run("Clear_Fields", [this] {
        mbooKeepAfterSave = false;
        mlngItemGrCode = mlngItemCode = mlngLocationCode = mlngItemMakeCode = 0;
        mlngVATTaxCode = mlngCSTTaxCode = mlngCEDTaxCode = 0;
        for (QLineEdit* b : {txtInputWeight, txtOutPutWeight, txtCommodityCode, txtMinimumStock, txtMaximumStock,
                             txtFormatDigits, txtSubQuantity})
            b->setText("0");
        for (QLineEdit* b : {txtItemUnitPrice, txtItemDiscountPercentage, txtDealerSalePrice, txtMRPSalePrice,
                             txtSaleRate})
            b->setText("0.00");
        for (QLineEdit* b : {txtItemGrName, txtRefName, txtLocationName, txtItemName, txtLocationCode, txtItemMakeName,
                             txtItemMakeID, txtItemRefName, txtReOrderLevel, txtReOrderQuantity, txtVATTaxID,
                             txtVATTaxName, txtCSTTaxID, txtCSTTaxName, txtCEDTaxID, txtCEDTaxName, txtItemPrintName,
                             txtBaseUOMQuantity, txtProfitPercent, txtTariffNumber, txtBarCodeId})
            b->clear();
        chkMasterPrice->setChecked(false);
        for (QComboBox* l : {cmbItemBatchSerial, cmbItemUOM, cmbItemSubUOM, cmbBaseUOM, cmbActiveStatus})
            l->setCurrentIndex(l->count() > 0 ? 0 : -1);
        chkDiscountAvailable->setChecked(false);
        chkDiscountAvailable_Click();
        chkStockrequired->setChecked(false);
        setMode(Mode::New);
    });
}

void frmProductNormal::btnNew_Click() {
    run("btnNew_Click", [this] {
        mstrMode = "A";
        Clear_Fields();
        chkStockrequired->setChecked(true);
        chkExpDateRequired->setChecked(false);
        if (isActiveWindow())
            txtRefName->setFocus();
        mlngItemCode = 0;
    });
}

void frmProductNormal::btnExit_Click() {
    run("btnExit_Click", [this] { closeAsking(); });
}

void frmProductNormal::Load_Details() {
    run("Load_Details", [this] {
        const auto item = Read_Item(gADOConnection, mlngItemCode);
        if (!item) {
            mstrMode = "A";
            return;
        }
        mstrMode = "C";
        // A reference the item has not (code 0) or that is gone leaves its boxes as they were.
        const auto show = [this](int pair, int code) {
            if (code > 0)
                fetchPair(*m_pairs[pair], code);
            *m_pairs[pair]->code = code;
        };
        mlngItemCode = item->ItemCode;
        // The loaded item is the current one for the quantity patterns of every window.
        gintFormatDigits = short(item->FormatDigits);
        gstrQtyFormat = Make_Digits(gintFormatDigits);
        show(0, item->ItemGrCode);
        txtItemRefName->setText(item->ItemRefNo);
        txtCommodityCode->setText(plain(item->CommodityCode));
        show(3, item->LocationCode);
        chkExpDateRequired->setChecked(item->ExpDateRequired == 1);
        txtMinimumStock->setText(plain(item->MinimumStock));
        txtMaximumStock->setText(plain(item->MaximumStock));
        txtItemMakeID->clear();
        txtItemMakeName->clear();
        show(2, item->ItemMakeCode);
        choose(cmbItemUOM, item->UOMCode);
        choose(cmbItemSubUOM, item->UOMSubCode > 0 ? item->UOMSubCode : item->UOMCode);
        choose(cmbBaseUOM, item->BaseUOMCode > 0 ? item->BaseUOMCode : item->UOMSubCode);
        txtSubQuantity->setText(plain(item->SubQuantity));
        txtBaseUOMQuantity->setText(plain(item->BaseUOMQuantity));
        txtFormatDigits->setText(QString::number(gintFormatDigits));
        chkMasterPrice->setChecked(item->MasterPriceYN == 1);
        chkDiscountAvailable->setChecked(item->ItemDiscountAvailable == 1);
        txtItemDiscountPercentage->setText(amount(item->ItemDiscountPercentage));
        chkStockrequired->setChecked(item->StockRequired == 1);
        txtItemPrintName->setText(item->ItemPrintName);
        txtTariffNumber->setText(item->TariffNumber);
        txtBarCodeId->setText(item->BarCodeID);
        choose(cmbActiveStatus, item->ActiveStatus);
        choose(cmbItemBatchSerial, item->ItemBatchSerial);
        txtItemUnitPrice->setText(amount(item->ItemUnitPrice));
        txtSaleRate->setText(amount(item->SaleRate));
        txtDealerSalePrice->setText(amount(item->DealerSaleRate));
        txtMRPSalePrice->setText(amount(item->MRPSaleRate));
        txtProfitPercent->setText(plain(item->ProfitPercentage));
        show(4, item->VATTaxCode);
        show(5, item->CSTTaxCode);
        show(6, item->CEDTaxCode);
        txtReOrderLevel->setText(plain(item->ReOrderLevel));
        txtReOrderQuantity->setText(plain(item->ReOrderQuantity));
        txtInputWeight->setText(plain(item->InputWeight));
        txtOutPutWeight->setText(plain(item->OutPutWeight));
        // The change mode leaves New as the opener set it.
        const bool newEnabled = btnNew->isEnabled();
        setMode(Mode::Edit);
        btnNew->setEnabled(newEnabled);
    });
}

ItemRecord frmProductNormal::record() const {
    ItemRecord i;
    i.ItemCode = mlngItemCode;
    i.ItemGrCode = mlngItemGrCode;
    i.ItemName = txtItemName->text().trimmed();
    i.ItemPrintName = txtItemPrintName->text().trimmed();
    i.TariffNumber = txtTariffNumber->text().trimmed();
    i.BarCodeID = txtBarCodeId->text().trimmed();
    i.ItemRefNo = txtItemRefName->text().trimmed();
    i.CommodityCode = number(txtCommodityCode);
    i.LocationCode = mlngLocationCode;
    i.ItemMakeCode = mlngItemMakeCode;
    i.ItemUnitPrice = number(txtItemUnitPrice);
    i.SaleRate = number(txtSaleRate);
    i.DealerSaleRate = number(txtDealerSalePrice);
    i.MRPSaleRate = number(txtMRPSalePrice);
    i.ItemDiscountAvailable = chkDiscountAvailable->isChecked() ? 1 : 0;
    i.ItemDiscountPercentage = number(txtItemDiscountPercentage);
    i.UOMCode = chosen(cmbItemUOM);
    i.StockRequired = chkStockrequired->isChecked() ? 1 : 0;
    i.ItemBatchSerial = chosen(cmbItemBatchSerial);
    i.ExpDateRequired = mintExpDateRequired;
    i.MinimumStock = number(txtMinimumStock);
    i.MaximumStock = number(txtMaximumStock);
    i.UOMSubCode = chosen(cmbItemSubUOM);
    i.SubQuantity = number(txtSubQuantity);
    i.FormatDigits = int(number(txtFormatDigits));
    i.MasterPriceYN = chkMasterPrice->isChecked() ? 1 : 0;
    i.ProfitPercentage = number(txtProfitPercent);
    i.BaseUOMCode = chosen(cmbBaseUOM);
    i.BaseUOMQuantity = number(txtBaseUOMQuantity);
    i.VATTaxCode = mlngVATTaxCode;
    i.CSTTaxCode = mlngCSTTaxCode;
    i.CEDTaxCode = mlngCEDTaxCode;
    i.ReOrderLevel = number(txtReOrderLevel);
    i.ReOrderQuantity = number(txtReOrderQuantity);
    i.InputWeight = number(txtInputWeight);
    i.OutPutWeight = number(txtOutPutWeight);
    i.ActiveStatus = chosen(cmbActiveStatus);
    return i;
}

void frmProductNormal::btnSave_Click() {
    run("btnSave_Click", [this] {
        const QString title = windowTitle();
        const auto refuse = [&](const QString& message, QWidget* focus) {
            Tell(message, ui::Icon::Information, title);
            if (isActiveWindow())
                focus->setFocus();
        };
        // A name typed into a reference box that resolved to no row is no choice either.
        if (txtItemGrName->text().trimmed().isEmpty() || mlngItemGrCode == 0)
            return refuse("Please Select Group Name from the List.", txtRefName);
        if (txtItemName->text().trimmed().isEmpty())
            return refuse("Item Name Not Be Blank", txtItemRefName);
        if (cmbItemUOM->currentText().isEmpty() || cmbItemUOM->currentIndex() < 0)
            return refuse("Please select the Unit Of Measurement", cmbItemUOM);
        if (txtItemRefName->text().trimmed().isEmpty())
            return refuse("Please Give the Proper Reference Code for the Item", txtItemRefName);
        if (number(txtMinimumStock) > 0 && number(txtMinimumStock) >= number(txtMaximumStock)) {
            Tell("Please Check Max and Min Stock ", ui::Icon::Information, title);
            txtMinimumStock->setFocus();
            txtMinimumStock->selectAll();
            return;
        }
        if (txtVATTaxID->text().trimmed().isEmpty() || mlngVATTaxCode == 0)
            return refuse(" * VAT Tax Is Mandatory", txtVATTaxID);
        if (txtCSTTaxID->text().trimmed().isEmpty() || mlngCSTTaxCode == 0)
            return refuse(" * CST Tax Is Mandatory", txtCSTTaxID);
        txtItemRefName->setText(txtItemRefName->text().toUpper());

        const bool insert = mstrMode == "A";
        if (insert) {
            if (!checkRight(2))
                return;
            if (ItemIdTaken(gADOConnection, txtItemRefName->text())) {
                refuse("Item ID Already Exists", txtItemRefName);
                txtItemRefName->selectAll();
                return;
            }
        } else if (mstrMode == "C") {
            if (!checkRight(3) || !checkAdminType("Accesss Denied", title))
                return;
        } else {
            return;
        }
        if (!Value_Assign(insert))
            return;
        Tell(insert ? "New Item Details Are Added!!" : "Item Details Updated!!", ui::Icon::Information, title);

        if (btnNew->isEnabled() && mbooKeepAfterSave) {
            mstrMode = "A";
            setMode(Mode::New);
            txtItemRefName->setFocus();
            txtItemRefName->selectAll();
        } else if (btnNew->isEnabled()) {
            btnNew_Click();
        } else {
            hide();
        }
    });
}

bool frmProductNormal::Value_Assign(bool insert) {
    // A unit left open takes the one above it, and the lists show it.
    if (cmbItemSubUOM->currentIndex() < 0)
        cmbItemSubUOM->setCurrentIndex(cmbItemUOM->currentIndex());
    if (cmbBaseUOM->currentIndex() < 0)
        cmbBaseUOM->setCurrentIndex(cmbItemSubUOM->currentIndex());
    const ItemRecord item = record();
    // A changed stock item holds its stock rows for the save, unless one counter works alone.
    const bool lock = !insert && !gSingleUserYN && item.StockRequired == 1;
    bool busy = false;
    int code = mlngItemCode;
    const bool saved = saveInTransaction(
        "Value_Assign",
        [&]() -> std::optional<Saved> {
            if (lock && !Lock_ItemStock(gADOConnection, code)) {
                busy = true;
                return std::nullopt;
            }
            if (insert)
                code = Insert_Item(gADOConnection, item, gUserCode, mbooApprovalRequired);
            else if (!Update_Item(gADOConnection, item, gUserCode, mbooApprovalRequired))
                return std::nullopt;
            if (lock)
                Release_ItemStock(gADOConnection, code);
            return Saved{code, item.ItemName, insert, item.ItemRefNo};
        },
        "Item ID Already Exists", txtItemRefName, windowTitle());
    if (saved) {
        mlngItemCode = code;
        return true;
    }
    if (busy)
        Tell("Please Wait , \nAnother User Selected this Product , \nTry Again ", ui::Icon::Information, windowTitle());
    else if (!ItemIdTaken(gADOConnection, item.ItemRefNo, insert ? 0 : code)) // else the duplicate was reported
        Tell("Item details not saved", ui::Icon::Critical, windowTitle());
    return false;
}

void frmProductNormal::btnRemove_Click() {
    run("btnRemove_Click", [this] {
        const QString title = windowTitle();
        if (const auto item = Read_Item(gADOConnection, mlngItemCode))
            mlngItemCode = item->ItemCode;
        else
            mlngItemCode = 0;
        const Refusal inUse{"Cannot Remove This Item. Because it contains one or more of your Entries!",
                            ui::Icon::Information, title};
        if (!removeEntry({.code = mlngItemCode,
                          .nothing = {"Nothing To Remove!!", ui::Icon::Information, title},
                          .inUse = [inUse](db::Connection& c, int code) -> std::optional<Refusal> {
                              return Item_InUse(c, code) ? std::optional(inUse) : std::nullopt;
                          },
                          .question = "Are U Sure To Remove This Product !",
                          .questionTitle = title,
                          .ignored = {"Deletion of Product Ignored!!", ui::Icon::Information, title},
                          .remove = [](db::Connection& c, int code) { Delete_Item(c, code); },
                          .done = {"Item Deleted sucessfully", ui::Icon::Information, title}}))
            return;
        btnNew_Click();
    });
}

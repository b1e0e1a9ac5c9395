#pragma once
// The item master: items with their units, rates, tax codes and flags.
// The window is split by concern: controls, layout and box rules (frmProductNormal.cpp), the
// look-up pairs (frmProductNormalLookups.cpp) and load, save and delete
// (frmProductNormalRecord.cpp); frmProductNormalParts.h holds what they share.
#include "core/MasterWindow.h"
#include "masters/ItemStore.h"

#include <QPushButton>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

class frmProductNormal : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmProductNormal(QWidget* parent = nullptr);
    ~frmProductNormal() override;

    // Controls, in tab order.
    QLineEdit *txtRefName, *txtItemGrName, *txtItemRefName, *txtItemName, *txtItemPrintName, *txtCommodityCode,
        *txtItemMakeID, *txtItemMakeName, *txtLocationCode, *txtLocationName, *txtVATTaxID, *txtVATTaxName,
        *txtCSTTaxID, *txtCSTTaxName, *txtCEDTaxID, *txtCEDTaxName;
    QComboBox *cmbItemBatchSerial, *cmbItemUOM, *cmbItemSubUOM;
    QLineEdit *txtSubQuantity, *txtFormatDigits;
    QComboBox* cmbBaseUOM;
    QLineEdit* txtBaseUOMQuantity;
    QCheckBox* chkMasterPrice;
    QLineEdit *txtItemUnitPrice, *txtDealerSalePrice, *txtSaleRate, *txtMRPSalePrice;
    QCheckBox* chkDiscountAvailable;
    QLineEdit* txtItemDiscountPercentage;
    QCheckBox* chkStockrequired;
    QLineEdit *txtMinimumStock, *txtMaximumStock, *txtReOrderLevel, *txtReOrderQuantity, *txtProfitPercent,
        *txtInputWeight, *txtOutPutWeight, *txtTariffNumber, *txtBarCodeId;
    QComboBox* cmbActiveStatus;
    QPushButton *btnSave, *btnNew, *btnRemove, *btnExit;
    QCheckBox* chkExpDateRequired;
    // Beside the look-up boxes, not tab stops: search, clear and add buttons.
    QPushButton *btnSearchGroup, *btnItemGroup, *btnItemGrAdd, *btnSerachItem, *btnItemID, *btnSearchItemMake,
        *btnItemMakeId, *btnItemMakeAdd, *btnSearchLocation, *btnLocationId, *btnLocationAdd, *cmdSearchVATTax,
        *cmdClearVATTax, *cmdSearchCSTTax, *cmdClearCSTTax, *cmdSearchExise, *cmdClearExise, *btnUOMAdd,
        *btnSubUOMAdd;

    // Window state.
    QString mstrMode = QStringLiteral("A");
    int mlngItemCode = 0;
    int mlngItemGrCode = 0, mlngItemMakeCode = 0, mlngLocationCode = 0;
    int mlngVATTaxCode = 0, mlngCSTTaxCode = 0, mlngCEDTaxCode = 0;
    short mintExpDateRequired = 0;
    bool mbooApprovalRequired = false;
    bool mbooKeepAfterSave = false;

    void btnSave_Click();
    void btnNew_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void chkDiscountAvailable_Click();
    void chkExpDateRequired_Click();
    // The buttons beside the look-up boxes, whose look-up pairs run their clicks: search, clear
    // and add (the group, make or location master, whose new entry comes back into the pair).
    void btnSearchGroup_Click() { btnSearchGroup->click(); }
    void btnItemGroup_Click() { btnItemGroup->click(); }
    void btnItemGrAdd_Click() { btnItemGrAdd->click(); }
    void btnSerachItem_Click() { btnSerachItem->click(); }
    void btnItemID_Click() { btnItemID->click(); }
    void btnSearchItemMake_Click() { btnSearchItemMake->click(); }
    void btnItemMakeId_Click() { btnItemMakeId->click(); }
    void btnItemMakeAdd_Click() { btnItemMakeAdd->click(); }
    void btnSearchLocation_Click() { btnSearchLocation->click(); }
    void btnLocationId_Click() { btnLocationId->click(); }
    void btnLocationAdd_Click() { btnLocationAdd->click(); }
    void cmdSearchVATTax_Click() { cmdSearchVATTax->click(); }
    void cmdClearVATTax_Click() { cmdClearVATTax->click(); }
    void cmdSearchCSTTax_Click() { cmdSearchCSTTax->click(); }
    void cmdClearCSTTax_Click() { cmdClearCSTTax->click(); }
    void cmdSearchExise_Click() { cmdSearchExise->click(); }
    void cmdClearExise_Click() { cmdClearExise->click(); }
    // The unit master, to add a unit: selected in both unit lists, or in the sub-unit list alone.
    void btnUOMAdd_Click();
    void btnSubUOMAdd_Click();
    // Fills the window from the saved item `mlngItemCode`; add mode when it no longer exists.
    void Load_Details();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:

    void Form_Load();
    void UOM_Combo();
    void Clear_Fields();
    bool Value_Assign(bool insert);
    void buildControls();
    void wirePairs();
    void addUnit(bool mainAndSub);
    // A saved item found through its ID: change mode, loaded.
    void loadFound();
    void txtItemRefName_LostFocus();
    void txtItemName_LostFocus();
    void txtSubQuantity_LostFocus();
    // The item as the boxes show it.
    quillora::masters::ItemRecord record() const;

    // Group, item, make, location, VAT, CST and excise, in this order.
    std::vector<const LookupPair*> m_pairs;
};

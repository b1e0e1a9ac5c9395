#pragma once
// The item master: items with their units, rates, tax codes and flags.
// The window is split by concern: controls, layout and box rules (frmProductNormal.cpp), the
// look-up pairs (frmProductNormalLookups.cpp) and load, save and delete
// (frmProductNormalRecord.cpp); frmProductNormalParts.h holds what they share.
#include "core/MasterWindow.h"
#include "masters/ItemStore.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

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

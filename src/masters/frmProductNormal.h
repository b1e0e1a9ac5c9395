#pragma once
// The item master: items with their units, rates, tax codes and flags.
#include "core/MasterWindow.h"
#include "masters/ItemStore.h"
#include "masters/References.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmProductNormal : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmProductNormal(QWidget* parent = nullptr);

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
    void btnExit_Click();
    void chkDiscountAvailable_Click();
    void chkExpDateRequired_Click();
    // Fills the window from the saved item `mlngItemCode`; add mode when it no longer exists.
    void Load_Details();

private:
    void Form_Load();
    void UOM_Combo();
    void Clear_Fields();
    bool Value_Assign(bool insert);
    void buildControls();
    // Leaving the ID box of a reference pair resolves the typed ID: the code and name of the
    // row found, or none.
    void resolveOnLeave(QLineEdit* idBox, QLineEdit* nameBox, int& code, const quillora::masters::MasterTable& table);
    void txtItemRefName_LostFocus();
    // The item as the boxes show it.
    quillora::masters::ItemRecord record() const;
};

#pragma once
// The serial-number dialog: the serial numbers of one item line of a stock document. It lists the
// item's serials in stock (outward documents), takes typed serials after checking them against the
// line's own list, the branch's documents and the stock, lets the operator mark the rows that belong
// to the line (from several godowns on the sales screens), and on OK puts them in the caller's serial
// list in place of the line's earlier rows. It writes nothing to the database: the caller saves its
// list with its document (modGodown::Save_ItemDetails), which checks the serials again.
//
//     frmSerialno dialog(this);
//     gintCallingScreen = 1;
//     if (!dialog.Show_Me(*lvwItemDetails, txtSalesNo->text().trimmed(), itemCode, rate,
//                         txtItemQuantity->text(), ourDCNumber, {lineTag, ourDCYear}))
//         ... the line is not added
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/GodownPair.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a caller says of the line besides its number, item, rate, quantity and challan.
struct SerialLine {
    QString tag;                 // the line's own tag (the Tag of its rows in the caller's list): lines of
                                 // one item and rate with different tags keep their own serials
    int dcFinYear = 0;           // the year of the challan a sales invoice bills (0: the signed-in year)
    QString returnPurchaseNo;    // purchase return: the purchase bill returned against
    int returnPurchaseYear = 0;  // and its year (0: the signed-in year)
};

class frmSerialno : public QDialog {
public:
    // The columns of the serial grid and the search grid (0 to 9) and of the several-godowns grid (0 to 10).
    enum GridCol { ColItemCode, ColItemId, ColItemName, ColSerial, ColPurchaseNo, ColPurchaseYear, ColPurchaseDate,
                   ColPurchaseRate, ColGodownCode, ColSelected, ColGodownName };

    explicit frmSerialno(QWidget* parent = nullptr);

    // Opens the dialog modally for one line of the document on screen gintCallingScreen. True when
    // the operator confirmed with OK; the line's rows of `list` are then replaced.
    bool Show_Me(quillora::ui::ListView& list, const QString& documentNo, int itemCode, double rate,
                 const QString& quantity, const QString& dcNo, const SerialLine& line = {});

    QLabel *lblItemCode, *lblItemrefNo, *lblItemName, *lblQuantity, *lblNoCommon, *lblRate;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel *lblPurchaseNo, *lblPurchaseFinYearCode, *lblPurchaseDate, *lblPurchaseRate;
    QLineEdit* txtSerialNo;
    QLineEdit *txtGodownID, *txtGodownName;
    QPushButton *cmdGodownSearch, *cmdGodownClear;
    QCheckBox* chkRemember;
    QPushButton *cmdItemAdd, *cmdItemremove, *cmdMultipGodownItemsAdd, *cmdMultipleGodownRemove, *cmdOK, *cmdCancel;
    quillora::ui::FlexGrid *grdSlNo, *grdSlSearch, *grdMultipleGodown;

    // Opening and the serial grid (frmSerialno.cpp).
    void Form_Activate();
    bool Fill_Source();
    void FillStock();
    void Restore_Items();
    void Grid_Align(quillora::ui::FlexGrid& grid);
    void Grid_Align_Multiple();
    void grdSlNo_Click();
    void grdSlNo_DblClick();
    void cmdMultipGodownItemsAdd_Click();
    void cmdMultipleGodownRemove_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Serial entry, godowns, search and removal (frmSerialnoEntry.cpp).
    void cmdItemAdd_Click();
    void Clear_SerialDetails();
    void cmdGodownClear_Click();
    void cmdGodownSearch_Click();
    void txtGodownID_KeyDown(); // F2: the godown look-up
    void txtSerialNo_Change();
    void txtSerialNo_KeyDown(); // Enter
    void FillStock_Search();
    bool IsExistSerialNo();
    bool Transaction_completed_SerialItems(int itemCode, const QString& serialNo, const QString& purchaseNo,
                                           int purchaseYear);
    void cmdItemremove_Click();

private:
    int screen() const;
    quillora::GodownPair godownPair();
    void setGodownGroupEnabled(bool enabled);
    // The grid whose marked rows are the line's: the several-godowns grid on the sales and challan
    // screens while no single godown applies, the serial grid otherwise.
    quillora::ui::FlexGrid& lineGrid();
    void markSerialRow(int r, bool selected); // "1" on green or "0" on white
    bool belongsToLine(const quillora::ui::ListItem& row) const;
    // A message of the document check or the stock check of a typed serial; empty when it may be added.
    QString documentRefusal(const QString& serial);
    QString stockRefusal(const QString& serial);

    int mlngItemCode = 0;
    int mlngSelGodownCode = 0;
    bool mbooEditRow = false;
    quillora::ui::ListView* mlvwCallerList = nullptr;
    bool mbooOK = false;
    QString mstrReturnPurchaseNo;
    int mintReturnPurchaseYear = 0;
    QString mstrDCNo;
    int mintDCFinYear = 0;
    QString mstrLineTag;
    bool mbooAligned = false;
    bool mbooLoadingRow = false;
};

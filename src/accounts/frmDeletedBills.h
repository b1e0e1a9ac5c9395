#pragma once
// The deleted purchase bill register and the deleted sales bill register.
#include "accounts/DeletedBillRegister.h"

class frmDeletedPurchase : public quillora::accounts::DeletedBillRegister {
    Q_OBJECT
public:
    explicit frmDeletedPurchase(QWidget* parent = nullptr);
    quillora::ui::FlexGrid* grdPurchase;
    void grdPurchase_Click() { grid_Click(); }
    void grdPurchase_MouseDown(Qt::MouseButton button, const QPoint& at) { grid_MouseDown(button, at); }
    QString AbstractDeletedPurchase_SQL() const { return statement(false); }
    QString DetailDeletedPurchase_SQL() const { return statement(true); }
    void grdPurchase_Align1(bool reset) { alignAbstract(reset); }
    void grdPurchase_Align2() { alignDetail(); }
    void AbstractDeletedPurchase() { listAbstract(); }
    void DetailDeletedPurchase() { listDetail(); }
    int PurchaseDetails_Count(const QString& number, const QDate& date) { return detailsCount(number, date); }
};

class frmDeletedSales : public quillora::accounts::DeletedBillRegister {
    Q_OBJECT
public:
    explicit frmDeletedSales(QWidget* parent = nullptr);
    quillora::ui::FlexGrid* grdSales;
    void grdSales_Click() { grid_Click(); }
    void grdSales_MouseDown(Qt::MouseButton button, const QPoint& at) { grid_MouseDown(button, at); }
    QString AbstractDeletedSales_SQL() const { return statement(false); }
    QString DetailDeletedSales_SQL() const { return statement(true); }
    void grdSales_Align1(bool reset) { alignAbstract(reset); }
    void grdSales_Align2() { alignDetail(); }
    void AbstractDeletedSales() { listAbstract(); }
    void DetailDeletedSales() { listDetail(); }
    int SalesDetails_Count(const QString& number, const QDate& date) { return detailsCount(number, date); }
};

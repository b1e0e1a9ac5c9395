#include "accounts/frmDeletedBills.h"

namespace {

using quillora::accounts::DeletedBillKind;

const DeletedBillKind kPurchase{"frmDeletedPurchase",
                                "Deleted Purchase Report",
                                "&Abstract Report",
                                "Check here to view abstract report",
                                "P&rocess",
                                "DELETEDPURCHASE",
                                "DELETEDPURCHASEITEMS",
                                "PurchaseNo",
                                "PurchaseDate",
                                "Supplier",
                                "SUPPLIER",
                                "SuppCode",
                                "SuppRefName",
                                "SuppName",
                                {"Sl.", "Bill No", "Bill Dt", "SupplierRef", "Supp.Ref", "Supplier Name", "Bill Amount",
                                 "Deleted Dt", "Deleted Time", "Deleted User"},
                                {500, 1150, 1000, 0, 1200, 3800, 1300, 1000, 1050, 1800},
                                {"Sl.", "Bill No", "Bill Dt", "SupplierCode", "Supp.Ref", "Supplier Name", "ItemRef",
                                 "ItemRef", "ItemName", "Quantity", "Rate", "Amount", "Bill Amt", "Deleted Dt",
                                 "Deleted Time", "Deleted User"},
                                {500, 1000, 1000, 0, 900, 2000, 0, 1000, 0, 800, 800, 1000, 1000, 1200, 1200, 1400},
                                "Net. Purchase Value ===>",
                                "Selected Purchase Bills Removed Successfully",
                                "DeletedPurchaseReport",
                                "Deleted Purchase Report",
                                false};

const DeletedBillKind kSales{"frmDeletedSales",
                             "Deleted Sales Report",
                             "&Abstract",
                             "Abstract view",
                             "&Process",
                             "DELETEDSALES",
                             "DELETEDSALESITEMS",
                             "SalesNo",
                             "SalesDate",
                             "Customer",
                             "CUSTOMER",
                             "CustCode",
                             "CustRefName",
                             "CustName",
                             {"Sl.", "Bill No", "Bill Dt", "Customer Ref", "Customer Ref", "Customer Name", "Bill Amt",
                              "Deleted Dt", "Deleted Time", "Deleted User"},
                             {500, 900, 1000, 0, 1300, 4400, 0, 1000, 1100, 2500},
                             {"Sl.", "Bill No", "Bill Dt", "CustomerRef", "Cust.Ref", "Customer Name", "ItemRef",
                              "Item Ref", "ItemName", "Quantity", "Rate", "Amount", "Bill Amt", "Deleted Date",
                              "Deleted Time", "Deleted User"},
                             {500, 1000, 1100, 0, 900, 2150, 0, 1200, 0, 800, 900, 900, 900, 1100, 1100, 1100},
                             "Net. Sales Value ===>",
                             "Selected Bills Removed Successfully",
                             "DeletedSalesReport",
                             "Deleted Sales Report",
                             true};

} // namespace

frmDeletedPurchase::frmDeletedPurchase(QWidget* parent) : DeletedBillRegister(kPurchase, parent), grdPurchase(grid) {
    grid->setObjectName("grdPurchase");
}

frmDeletedSales::frmDeletedSales(QWidget* parent) : DeletedBillRegister(kSales, parent), grdSales(grid) {
    grid->setObjectName("grdSales");
}

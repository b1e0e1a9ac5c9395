#pragma once
// Stock, last sale rate and outstanding read from the views that compute them; the program
// never keeps a stock figure of its own.
#include "platform/db/Recordset.h"

#include <QString>

namespace Public_Dec {

// The stock an entry line shows or checks, chosen by the price look-up and batch settings:
// the item's whole stock, one batch's stock or the stock at the line's sale rate.
double Find_Stock(int itemCode, short typeCode, bool wholeStock, double saleRate, bool batch,
                  const QString& batchNo, int godownCode);
// The item's stock in hand; for a serial-numbered item the count of its pieces in stock.
double Get_Stock(int itemCode, short typeCode = 0);
// One batch's stock: with "Stock Transfer (Mode 1 to 2)" over every type, branch and godown;
// otherwise, for a type code other than 0, of that purchase type in this branch (and godown).
double Find_StockBatch(int itemCode, const QString& batchNo, short typeCode, int godownCode);
// The item's rate on the customer's latest sale (of the sales type, when above 0), to two
// decimals; 0 when the customer never bought it.
double Last_SaleRate(int custCode, int itemCode, short salesType);
// Asks the database to store the stock the views compute into ITEM and ITEMSTOCK; all or
// nothing. False when it failed.
bool Stock_Refresh();
// Kept for the sales return, which calls it when a line goes; it changes nothing.
double Stock_Updation(bool flag, int itemCode, double quantity);

} // namespace Public_Dec

namespace modGenCoding {
// The customer's total outstanding balance, 0 when there is none.
double Customer_Outstanding(int custCode);
// The customer's bills that are not settled (a bill paid beyond its amount shows a negative balance),
// oldest first: SalesNo, SalesDate, NetAmount, ReceivedAmount, BalanceAmount. Their balances add up
// to Customer_Outstanding.
quillora::db::Recordset Customer_OutstandingBills(int custCode);
} // namespace modGenCoding

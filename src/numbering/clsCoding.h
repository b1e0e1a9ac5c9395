#pragma once
// The codes of new master rows. Counter codes come from the one-row table CODING (or, for the
// document kinds, from the CODINGTRANS row of the signed-in branch and year); derived codes are
// the highest code of the master's own table plus one.
//
// Every member works on the connection it is given, inside the caller's transaction: with
// `UpdateYN` the counter is advanced by one atomic statement, so the code is reserved by the
// save that stores it and given back when that save rolls back. A counter that is missing or
// holds no value stops the member with a message and a DbError, so the caller's save stops too
// instead of storing a code it already used.
#include "platform/db/Connection.h"

#include <QString>

class clsCoding {
public:
    explicit clsCoding(quillora::db::Connection& c);

    int Customer_Add(bool UpdateYN);
    int PreformatNo_Add(bool UpdateYN);
    int LabelPrintNo_Add(bool UpdateYN);
    int OfferCard_Add(bool UpdateYN);
    int Supplier_Add(bool UpdateYN);
    int Product_Add(bool UpdateYN);
    int Sales_Add(bool UpdateYN);
    int Order_Add(bool UpdateYN);
    int SalesReturn_Add(bool UpdateYN);
    int DC_Add(bool UpdateYN);
    int Purchase_Add(bool UpdateYN);
    int PurchaseReturn_Add(bool UpdateYN);
    int Shortage_Add(bool UpdateYN);
    int LoadMan_Add(bool UpdateYN);
    int Brand_Add(bool UpdateYN);
    int SalesMan_Add(bool UpdateYN);
    int SalesRep_Add(bool UpdateYN);
    int Doctor_Add(bool UpdateYN);
    int ItemGroup_Add(bool UpdateYN);
    int ItemGeneric_Add(bool UpdateYN);
    int AccGroup_Add(bool UpdateYN);
    int AccMaster_Add(bool UpdateYN);
    int AccGeneral_Add(bool UpdateYN);
    int User_Add(bool UpdateYN);
    int AccReceipt_Add(bool UpdateYN);
    int AccPayment_Add(bool UpdateYN);
    int Location_Add(bool UpdateYN);
    int Table_Add(bool UpdateYN);
    int Hall_Add(bool UpdateYN);
    int Seat_Add(bool UpdateYN);

private:
    quillora::db::Connection& m_c;
};

namespace modGenCoding {
// A new VAT category code from CODING.VAT (empty counts as 0); leaves glngNewCode alone.
int VAT_Add(quillora::db::Connection& c, bool update);
}

namespace modPicPrint {
// A new print template number: the highest FormatNo of PRINTINGPREFORMAT plus one; also left
// in glngNewCode.
int PreformatNo_Add(quillora::db::Connection& c);
}

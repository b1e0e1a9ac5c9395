#include "masters/ItemStore.h"

#include "core/Clock.h"
#include "core/Handler.h"
#include "core/MasterStore.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DbError.h"
#include "platform/ui/Prompts.h"

#include <QDateTime>
#include <QStringList>

namespace quillora::masters {

using db::TextValue;

namespace {

// The columns both the insert and the update write, in the order the item master assigns
// them, with their values.
QStringList itemColumns() {
    return {QStringLiteral("ItemGrCode"),       QStringLiteral("ItemName"),
            QStringLiteral("ItemPrintName"),    QStringLiteral("TariffNumber"),
            QStringLiteral("BarCodeID"),        QStringLiteral("ItemRefNo"),
            QStringLiteral("CommodityCode"),    QStringLiteral("LocationCode"),
            QStringLiteral("ItemMakeCode"),     QStringLiteral("ItemUnitPrice"),
            QStringLiteral("AssesmentRate"),    QStringLiteral("PurchaseRate"),
            QStringLiteral("SaleRate"),         QStringLiteral("DealerSaleRate"),
            QStringLiteral("MRPSaleRate"),      QStringLiteral("ItemDiscountAvailable"),
            QStringLiteral("ItemDiscountPercentage"), QStringLiteral("UOMCode"),
            QStringLiteral("StockRequired"),    QStringLiteral("ItemBatchSerial"),
            QStringLiteral("ExpDateRequired"),  QStringLiteral("MinimumStock"),
            QStringLiteral("MaximumStock"),     QStringLiteral("UOMSubCode"),
            QStringLiteral("SubQuantity"),      QStringLiteral("FormatDigits"),
            QStringLiteral("MasterPriceYN"),    QStringLiteral("ProfitPercentage"),
            QStringLiteral("BaseUOMCode"),      QStringLiteral("BaseUOMQuantity"),
            QStringLiteral("VATTaxCode"),       QStringLiteral("CSTTaxCode"),
            QStringLiteral("CEDTaxCode"),       QStringLiteral("ReOrderLevel"),
            QStringLiteral("ReOrderQuantity"),  QStringLiteral("InputWeight"),
            QStringLiteral("OutPutWeight")};
}

db::Params itemValues(const ItemRecord& i) {
    return {i.ItemGrCode,     TextValue(i.ItemName), TextValue(i.ItemPrintName), TextValue(i.TariffNumber),
            TextValue(i.BarCodeID), TextValue(i.ItemRefNo.toUpper()), i.CommodityCode, i.LocationCode,
            i.ItemMakeCode,   i.ItemUnitPrice,     i.ItemUnitPrice,   i.ItemUnitPrice,
            i.SaleRate,       i.DealerSaleRate,    i.MRPSaleRate,     i.ItemDiscountAvailable,
            i.ItemDiscountPercentage, i.UOMCode,   i.StockRequired,   i.ItemBatchSerial,
            i.ExpDateRequired, i.MinimumStock,     i.MaximumStock,    i.UOMSubCode,
            i.SubQuantity,    i.FormatDigits,      i.MasterPriceYN,   i.ProfitPercentage,
            i.BaseUOMCode,    i.BaseUOMQuantity,   i.VATTaxCode,      i.CSTTaxCode,
            i.CEDTaxCode,     i.ReOrderLevel,      i.ReOrderQuantity, i.InputWeight,
            i.OutPutWeight};
}

} // namespace

bool ItemIdTaken(db::Connection& c, const QString& itemRefNo, int exceptCode) {
    return c.query(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ? AND ItemCode <> ?"),
                   {itemRefNo.trimmed(), exceptCode})
               .RecordCount() > 0;
}

bool Lock_ItemStock(db::Connection& c, int itemCode) {
    // Marking the free rows first holds them for this transaction; a row that stayed unmarked
    // is held by another window.
    const qint64 marked =
        c.execute(QStringLiteral("UPDATE ITEMSTOCK SET Selected = 1 WHERE ItemCode = ? AND Selected <> 1"), {itemCode});
    const qint64 rows = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ITEMSTOCK WHERE ItemCode = ?"), {itemCode})
                            .toLongLong();
    return marked == rows;
}

void Release_ItemStock(db::Connection& c, int itemCode) {
    c.execute(QStringLiteral("UPDATE ITEMSTOCK SET Selected = 0 WHERE ItemCode = ?"), {itemCode});
}

int Insert_Item(db::Connection& c, const ItemRecord& item, int userCode, bool approvalRequired) {
    const int code = modGenCoding::ItemCode_Add(c);
    if (code < 1)
        throw db::DbError(0, QStringLiteral("No item code could be drawn"), QStringLiteral("Insert_Item"));
    QStringList columns = itemColumns();
    db::Params values = itemValues(item);
    const QDateTime at = quillora::nowToTheSecond();
    columns << QStringLiteral("ItemCode") << QStringLiteral("CreatedUserCode") << QStringLiteral("CreatedDateTime")
            << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved")
            << QStringLiteral("ApprovedBy") << QStringLiteral("ActiveStatus") << QStringLiteral("StatusDoneBy");
    values << code << userCode << at << 0 << at << (approvalRequired ? 0 : 1) << userCode << 1 << userCode;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO ITEM (%1) VALUES (%2)")
                  .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
              values);
    return code;
}

bool Update_Item(db::Connection& c, const ItemRecord& item, int userCode, bool approvalRequired) {
    QStringList columns = itemColumns();
    db::Params values = itemValues(item);
    columns << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved")
            << QStringLiteral("ActiveStatus");
    values << userCode << quillora::nowToTheSecond() << (approvalRequired ? 0 : 1) << item.ActiveStatus << item.ItemCode;
    return c.execute(QStringLiteral("UPDATE ITEM SET %1 = ? WHERE ItemCode = ?").arg(columns.join(QStringLiteral(" = ?, "))),
                     values) > 0;
}

bool Item_InUse(db::Connection& c, int itemCode) {
    return IsInUse(c,
                   {{"SALESITEMS", "ItemCode"},
                    {"SALESRETURNITEMS", "ItemCode"},
                    {"PURCHASEITEMS", "ItemCode"},
                    {"PURCHASERETURNITEMS", "ItemCode"},
                    {"DCITEMS", "ItemCode"}},
                   itemCode);
}

void Delete_Item(db::Connection& c, int itemCode) {
    c.execute(QStringLiteral("DELETE FROM ITEMSTOCK WHERE ItemCode = ?"), {itemCode});
    c.execute(QStringLiteral("DELETE FROM ITEM WHERE ItemCode = ?"), {itemCode});
}

std::optional<ItemRecord> Read_Item(db::Connection& c, int itemCode) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT * FROM ITEM WHERE ItemCode = ?"), {itemCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    ItemRecord i;
    i.ItemCode = rs.getInt("ItemCode");
    i.ItemGrCode = rs.getInt("ItemGrCode");
    i.ItemName = rs.getString("ItemName");
    i.ItemPrintName = rs.getString("ItemPrintName");
    i.TariffNumber = rs.getString("TariffNumber");
    i.BarCodeID = rs.getString("BarCodeID");
    i.ItemRefNo = rs.getString("ItemRefNo");
    i.CommodityCode = rs.getDouble("CommodityCode");
    i.LocationCode = rs.getInt("LocationCode");
    i.ItemMakeCode = rs.getInt("ItemMakeCode");
    i.ItemUnitPrice = rs.getDouble("ItemUnitPrice");
    i.SaleRate = rs.getDouble("SaleRate");
    i.DealerSaleRate = rs.getDouble("DealerSaleRate");
    i.MRPSaleRate = rs.getDouble("MRPSaleRate");
    i.ItemDiscountAvailable = rs.getInt("ItemDiscountAvailable");
    i.ItemDiscountPercentage = rs.getDouble("ItemDiscountPercentage");
    i.UOMCode = rs.getInt("UOMCode");
    i.StockRequired = rs.getInt("StockRequired");
    i.ItemBatchSerial = rs.getInt("ItemBatchSerial");
    i.ExpDateRequired = rs.getInt("ExpDateRequired");
    i.MinimumStock = rs.getDouble("MinimumStock");
    i.MaximumStock = rs.getDouble("MaximumStock");
    i.UOMSubCode = rs.getInt("UOMSubCode");
    i.SubQuantity = rs.getDouble("SubQuantity");
    i.FormatDigits = rs.getInt("FormatDigits");
    i.MasterPriceYN = rs.getInt("MasterPriceYN");
    i.ProfitPercentage = rs.getDouble("ProfitPercentage");
    i.BaseUOMCode = rs.getInt("BaseUOMCode");
    i.BaseUOMQuantity = rs.getDouble("BaseUOMQuantity");
    i.VATTaxCode = rs.getInt("VATTaxCode");
    i.CSTTaxCode = rs.getInt("CSTTaxCode");
    i.CEDTaxCode = rs.getInt("CEDTaxCode");
    i.ReOrderLevel = rs.getDouble("ReOrderLevel");
    i.ReOrderQuantity = rs.getDouble("ReOrderQuantity");
    i.InputWeight = rs.getDouble("InputWeight");
    i.OutPutWeight = rs.getDouble("OutPutWeight");
    i.ActiveStatus = rs.getInt("ActiveStatus");
    return i;
}

bool Update_ItemRates(int itemCode, std::initializer_list<std::pair<const char*, double>> rates, const QString& title) {
    using namespace Public_Dec;
    const QString itemMaster = QStringLiteral("frmProductNormal");
    if (!Get_UserRights(itemMaster, 3)) {
        ui::MsgBox(RightDeniedMessage(3), ui::Buttons::OK, ui::Icon::Critical, title);
        return false;
    }
    return guarded(QStringLiteral("ItemStore"), QStringLiteral("Update_ItemRates"), [&] {
        QStringList assignments;
        db::Params values;
        for (const auto& [column, rate] : rates) {
            assignments << QLatin1String(column) + QStringLiteral(" = ?");
            values << rate;
        }
        values << itemCode;
        db::Transaction t(gADOConnection);
        if (gADOConnection.execute(QStringLiteral("UPDATE ITEM SET ") + assignments.join(QStringLiteral(", ")) +
                                       QStringLiteral(" WHERE ItemCode = ?"),
                                   values) != 1)
            return false;
        User_Action(gUserCode, itemMaster, itemCode, gBranchCode, gFinYearCode, 3);
        t.commit();
        return true;
    }, false);
}

} // namespace quillora::masters

// Eight counters adding items, customers and suppliers at the same moment: every save commits at
// its first try, with codes distinct and without gaps.
#include "masters/CustomerStore.h"
#include "masters/ItemStore.h"
#include "masters/SupplierStore.h"
#include "support/ConcurrentAdds.h"
#include "support/TestDb.h"

#include <cstdio>

using namespace quillora;

namespace {

constexpr int kCounters = 8;
constexpr int kAddsEach = 150;

class CodesUnderLoadTest : public test::DbTest {
protected:
    void report(const char* what, const test::ConcurrentAdds& adds) {
        std::printf("%s: %d saves from %d counters in %.1f s on %s\n", what, adds.committed, kCounters, adds.seconds,
                    test::usingPostgres() ? "PostgreSQL" : "SQLite");
    }
};

TEST_F(CodesUnderLoadTest, ItemsAddedAtOnceByEightCounters) {
    const auto adds = test::AddAtOnce(settings, kCounters, kAddsEach, [](db::Connection& c, int index) {
        masters::ItemRecord item;
        item.ItemRefNo = QStringLiteral("LOAD%1").arg(index);
        item.ItemName = QStringLiteral("LOAD ITEM %1").arg(index);
        return masters::Insert_Item(c, item, 1, false);
    });
    report("items", adds);
    test::ExpectEveryAddCommittedWithCodesFrom(adds, 1, kCounters * kAddsEach);
}

TEST_F(CodesUnderLoadTest, CustomersAddedAtOnceByEightCounters) {
    // Above the customers the new database holds.
    const int first = db().scalar("SELECT MAX(CustCode) FROM CUSTOMER").toInt() + 1;
    const auto adds = test::AddAtOnce(settings, kCounters, kAddsEach, [](db::Connection& c, int index) {
        masters::CustomerRecord customer;
        customer.CustRefName = QStringLiteral("LOAD%1").arg(index);
        customer.CustName = QStringLiteral("LOAD CUSTOMER %1").arg(index);
        masters::Customer_Save(c, customer, 1, false);
        return customer.CustCode;
    });
    report("customers", adds);
    test::ExpectEveryAddCommittedWithCodesFrom(adds, first, kCounters * kAddsEach);
}

TEST_F(CodesUnderLoadTest, SuppliersAddedAtOnceByEightCountersEachWithItsOwnAccount) {
    const auto adds = test::AddAtOnce(settings, kCounters, kAddsEach, [](db::Connection& c, int index) {
        masters::SupplierRecord supplier;
        supplier.SuppRefName = QStringLiteral("LOAD%1").arg(index);
        supplier.SuppName = QStringLiteral("LOAD SUPPLIER %1").arg(index);
        masters::Supplier_Save(c, supplier, {1, false});
        return supplier.SuppCode;
    });
    report("suppliers", adds);
    test::ExpectEveryAddCommittedWithCodesFrom(adds, masters::kFirstSupplierCode, kCounters * kAddsEach);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SUPPLIER S JOIN ACCMASTER A ON A.AcCode = S.SuppCode "
                          "WHERE S.SupplierAccountCode = S.SuppCode AND A.AcRefName = S.SuppRefName")
                  .toInt(),
              kCounters * kAddsEach);
}

} // namespace

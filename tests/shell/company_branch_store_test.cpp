// The company row and the branch records with their lists, as the set-up windows store them.
#include "shell/BranchStore.h"
#include "shell/CompanyStore.h"
#include "support/ConcurrentAdds.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::shell;
using namespace Public_Dec;

namespace {

class CompanyBranchStoreTest : public test::DbTest {
protected:
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    static BranchValues branch(const QString& id, const QString& name) {
        BranchValues b;
        b.texts.insert("BranchID", id);
        b.texts.insert("BranchName", name);
        b.StateCode = 3;
        return b;
    }
    static BranchLists lists() {
        return {{{"TILL 1", "10.0.0.1", "PC1", 1}}, {{1, "ADMIN", "ADMIN"}}, {{5, "", "", 1}}};
    }
    // The branch's three lists, saved as the window saves them.
    void saveLists(int code, const BranchLists& l) {
        Save_BranchComputer(db(), code, l.computers);
        Save_BranchUsers(db(), code, l.users);
        Save_BranchGodowns(db(), code, l.godowns);
    }
};

TEST_F(CompanyBranchStoreTest, CompanySaveWritesItsOneRowOrInsertsIt) {
    CompanyValues values;
    values.texts.insert("CoName", "NEW NAME");
    values.texts.insert("CoGST", "29AAA");
    values.StateCode = 4;
    values.approved = false;
    Save_Company(db(), values);
    EXPECT_EQ(count("SELECT COUNT(*) FROM COMPANY"), 1);
    auto row = Read_Company(db());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("coname").toString(), "NEW NAME");
    EXPECT_EQ(row->value("statecode").toInt(), 4);
    EXPECT_EQ(row->value("approved").toInt(), 0);
    EXPECT_EQ(row->value("dataupdated").toInt(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCompany' AND UserAction = 3 AND RefNumber = '1'"), 1);

    db().execute("DELETE FROM COMPANY");
    Save_Company(db(), values);
    EXPECT_EQ(count("SELECT COUNT(*) FROM COMPANY WHERE CoName = 'NEW NAME'"), 1) << "an empty table gets its row";
    EXPECT_THROW(db().execute("INSERT INTO COMPANY (CoName) VALUES ('SECOND')"), db::DbError) << "one row only";
}

TEST_F(CompanyBranchStoreTest, BranchWithItsListsIsOneSave) {
    int code = 0;
    {
        db::Transaction tx(db());
        code = INSERT_DATA(db(), branch("B2", "ANNEX"));
        saveLists(code, lists());
        tx.commit();
    }
    EXPECT_EQ(code, 2) << "the next code after the main branch";
    auto row = Read_Branch(db(), code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("branchgreeting").toString(), "0");
    EXPECT_EQ(row->value("activestatus").toInt(), 1);
    const QList<BranchComputer> computers = Read_BranchComputers(db(), code);
    ASSERT_EQ(computers.size(), 1);
    EXPECT_EQ(computers[0].ComputerIP, "10.0.0.1");
    const QList<BranchUser> users = Read_BranchUsers(db(), code);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].LoginName, "ADMIN");
    const QList<BranchListGodown> godowns = Read_BranchGodowns(db(), code);
    ASSERT_EQ(godowns.size(), 1);
    EXPECT_EQ(godowns[0].GodownID, "") << "a godown no longer in the master shows empty";

    // A list that fails half-way leaves the branch as it was.
    BranchLists twice = lists();
    twice.users.append(twice.users.first());
    {
        db::Transaction tx(db());
        EXPECT_TRUE(UPDATE_DATA(db(), code, branch("B2", "RENAMED")));
        EXPECT_THROW(saveLists(code, twice), db::DbError);
    }
    EXPECT_EQ(Read_Branch(db(), code)->value("branchname").toString(), "ANNEX");
    EXPECT_EQ(Read_BranchComputers(db(), code).size(), 1);
}

TEST_F(CompanyBranchStoreTest, BranchInUseOrSignedInStays) {
    int code = 0;
    {
        db::Transaction tx(db());
        code = INSERT_DATA(db(), branch("B2", "ANNEX"));
        saveLists(code, lists());
        tx.commit();
    }
    EXPECT_EQ(Remove_Branch(db(), 1), BranchRemoval::SignedIn);
    EXPECT_EQ(Remove_Branch(db(), 99), BranchRemoval::NotFound);
    db().execute("INSERT INTO SALESTYPENUMBER (SalesTypeCode, BranchCode, FinYearCode) VALUES (1, ?, 1)", {code});
    EXPECT_EQ(Remove_Branch(db(), code), BranchRemoval::InUse);
    db().execute("DELETE FROM SALESTYPENUMBER");
    db().execute("INSERT INTO FORMAUTHORISEMASTER (FormCode, FormName, RequiredAuthorise, BranchCode) VALUES (1, 'frmX', 1, ?)",
                 {code});
    EXPECT_EQ(Remove_Branch(db(), code), BranchRemoval::Removed);
    for (const char* table : {"BRANCHMASTER", "BRANCHCOMPUTERS", "BRANCHUSERS", "BRANCHGODOWNS", "FORMAUTHORISEMASTER"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BranchCode = ?").arg(QLatin1String(table)), {code}), 0)
            << table;
}

// Eight computers adding branches at the same moment: each save commits at its first try under
// a code of its own.
TEST_F(CompanyBranchStoreTest, BranchesAddedAtOnceByEightComputers) {
    const auto adds = test::AddAtOnce(settings, 8, 20, [](db::Connection& c, int index) {
        const int code = INSERT_DATA(c, branch(QStringLiteral("B%1").arg(index), QStringLiteral("BRANCH %1").arg(index)));
        Save_BranchComputer(c, code, {{"TILL", "10.0.0.1", QStringLiteral("PC%1").arg(index), 0}});
        return code;
    });
    test::ExpectEveryAddCommittedWithCodesFrom(adds, 2, 160);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHCOMPUTERS WHERE BranchCode > 1"), 160);
}

} // namespace

// The company row and the branch records with their lists, as the set-up windows store them.
#include "shell/BranchStore.h"
#include "shell/CompanyStore.h"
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
        code = Insert_Branch(db(), branch("B2", "ANNEX"));
        Save_BranchLists(db(), code, lists());
        tx.commit();
    }
    EXPECT_EQ(code, 2) << "the next code after the main branch";
    auto row = Read_Branch(db(), code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("branchgreeting").toString(), "0");
    EXPECT_EQ(row->value("activestatus").toInt(), 1);
    BranchLists read = Read_BranchLists(db(), code);
    ASSERT_EQ(read.computers.size(), 1);
    EXPECT_EQ(read.computers[0].ComputerIP, "10.0.0.1");
    ASSERT_EQ(read.users.size(), 1);
    EXPECT_EQ(read.users[0].LoginName, "ADMIN");
    ASSERT_EQ(read.godowns.size(), 1);
    EXPECT_EQ(read.godowns[0].GodownID, "") << "a godown no longer in the master shows empty";

    // A list that fails half-way leaves the branch as it was.
    BranchLists twice = lists();
    twice.users.append(twice.users.first());
    {
        db::Transaction tx(db());
        EXPECT_TRUE(Update_Branch(db(), code, branch("B2", "RENAMED")));
        EXPECT_THROW(Save_BranchLists(db(), code, twice), db::DbError);
    }
    EXPECT_EQ(Read_Branch(db(), code)->value("branchname").toString(), "ANNEX");
    EXPECT_EQ(Read_BranchLists(db(), code).computers.size(), 1);
}

TEST_F(CompanyBranchStoreTest, BranchInUseOrSignedInStays) {
    int code = 0;
    {
        db::Transaction tx(db());
        code = Insert_Branch(db(), branch("B2", "ANNEX"));
        Save_BranchLists(db(), code, lists());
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

} // namespace

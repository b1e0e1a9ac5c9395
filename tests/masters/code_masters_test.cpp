// The small masters (units, groups, makes, locations, customer groups, salesmen, sales
// executives, godowns, loadmen): codes drawn inside the save, IDs that stay unique on a change,
// removals refused while anything names the row, and the windows driven as the operator does.
#include "core/Installer.h"
#include "masters/CodeMasterStore.h"
#include "masters/ItemClassMasters.h"
#include "masters/frmUOM.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <future>
#include <thread>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace quillora::masters;
using namespace Public_Dec;
using ui::Answer;
using ui::Icon;

namespace {

class CodeMastersTest : public test::DbTest {
protected:
    void TearDown() override {
        for (const char* name : {"frmLocation", "frmUOM", "frmItemMakeMaster", "frmProductGroup"})
            if (QWidget* open = ui::WindowRegistry::find(QLatin1String(name))) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    // Adds a row through the store as a save does: in its own transaction.
    Result add(const CodeTable& t, const QString& id, const QString& name) {
        db::Transaction tx(db());
        const Result r = AddRow(db(), t, id, name, {}, {gUserCode, false});
        tx.commit();
        return r;
    }
};

// Every master whose rows carry a typed ID or name that must name one row.
const QList<const CodeTable*> kTables{&kLocationTable, &kUnitTable,   &kMakeTable,           &kItemGroupTable,
                                      &kCustomerGroupTable, &kSalesManTable, &kSalesExecutiveTable, &kGodownTable,
                                      &kLoadManTable};

TEST_F(CodeMastersTest, AnIdNamesOneRowOnAChangeAsOnAnAdd) {
    for (const CodeTable* t : kTables) {
        SCOPED_TRACE(t->table);
        const Result first = add(*t, "A1", "FIRST");
        const Result second = add(*t, "B1", "SECOND");
        ASSERT_EQ(first.outcome, Outcome::Done);
        ASSERT_EQ(second.outcome, Outcome::Done);
        EXPECT_NE(first.code, second.code);

        // What the ID is where the table has one, and the name where the name alone names a row.
        const bool byName = t->idColumn == nullptr;
        EXPECT_EQ(add(*t, byName ? "X" : " a1 ", byName ? " first " : "OTHER").outcome, Outcome::IdTaken)
            << "the same ID, in other case and with blanks, is refused on an add";

        db::Transaction tx(db());
        const Result changed = UpdateRow(db(), *t, second.code, byName ? "B1" : "a1", byName ? "FIRST" : "SECOND", {},
                                         {gUserCode, false});
        EXPECT_EQ(changed.outcome, Outcome::IdTaken) << "and on a change to another row's ID";
        EXPECT_EQ(UpdateRow(db(), *t, second.code, "B1", "SECOND", {}, {gUserCode, false}).outcome, Outcome::Done)
            << "a row keeps its own ID";
        EXPECT_EQ(UpdateRow(db(), *t, 999, "C1", "THIRD", {}, {gUserCode, false}).outcome, Outcome::NotFound)
            << "a row removed meanwhile is not reported as changed";
        tx.commit();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t->table))), 2);
    }
}

TEST_F(CodeMastersTest, CounterCodesAreTakenInsideTheSave) {
    struct Case {
        const CodeTable* table;
        const char* counter;
    };
    for (const Case& c : {Case{&kLocationTable, "Location"}, Case{&kSalesManTable, "SalesMan"},
                          Case{&kLoadManTable, "LoadMan"}}) {
        SCOPED_TRACE(c.counter);
        db().execute(QStringLiteral("UPDATE CODING SET %1 = 41").arg(QLatin1String(c.counter)));
        EXPECT_EQ(add(*c.table, "A1", "FIRST").code, 42) << "the counter's next code";
        // A save that fails after drawing its code gives the code back with everything else.
        {
            db::Transaction tx(db());
            EXPECT_EQ(AddRow(db(), *c.table, "B1", "SECOND", {}, {gUserCode, false}).code, 43);
        }
        EXPECT_EQ(count(QStringLiteral("SELECT %1 FROM CODING").arg(QLatin1String(c.counter))), 42);
        EXPECT_EQ(add(*c.table, "B1", "SECOND").code, 43);
        // Removing the highest does not give its code again: documents may still remember it.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = 43")
                         .arg(QLatin1String(c.table->table), QLatin1String(c.table->codeColumn)));
        EXPECT_EQ(add(*c.table, "C1", "THIRD").code, 44);
    }
    db().execute("UPDATE CODING SET Location = NULL");
    db().execute("DELETE FROM LOCATION");
    EXPECT_EQ(add(kLocationTable, "N1", "NULL COUNTER").code, 1) << "a counter never used counts as none";
}

TEST_F(CodeMastersTest, HighestPlusOneCodesStartAtOne) {
    for (const CodeTable* t : {&kUnitTable, &kMakeTable, &kItemGroupTable, &kCustomerGroupTable,
                               &kSalesExecutiveTable, &kGodownTable}) {
        SCOPED_TRACE(t->table);
        EXPECT_EQ(add(*t, "A1", "FIRST").code, 1);
        EXPECT_EQ(add(*t, "B1", "SECOND").code, 2);
    }
}

// The columns a row of `table` must be given (NOT NULL without a default) with a value of
// their type, read from the installed schema, so that any referring table takes a row.
QList<std::pair<QString, QVariant>> required(const QString& table) {
    QList<std::pair<QString, QVariant>> columns;
    const QDir dir(install::defaultSchemaDir() + QStringLiteral("/tables"));
    const QRegularExpression create(QStringLiteral("CREATE TABLE %1 \\((.*?)\\n\\);").arg(table),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (const QString& file : dir.entryList({QStringLiteral("*.sql")})) {
        QFile f(dir.filePath(file));
        f.open(QIODevice::ReadOnly);
        const QRegularExpressionMatch m = create.match(QString::fromUtf8(f.readAll()));
        if (!m.hasMatch())
            continue;
        for (const QString& line : m.captured(1).split(QLatin1Char('\n'))) {
            const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.size() < 2 || !line.contains(QLatin1String("NOT NULL")) || line.contains(QLatin1String("DEFAULT")) ||
                words.first() == QLatin1String("PRIMARY"))
                continue;
            const QString type = words.at(1);
            columns.append({words.first(), type == QLatin1String("DATE")      ? QVariant(QDate(2026, 4, 1))
                                           : type.startsWith(QLatin1String("INT")) ? QVariant(900)
                                                                                   : QVariant(QStringLiteral("X"))});
        }
    }
    return columns;
}

// One row of another table that names the code in `r.column`.
void refer(db::Connection& c, const Reference& r, int code) {
    const QString table = QLatin1String(r.table), column = QLatin1String(r.column);
    if (table == QLatin1String("BRANCHMASTER")) {
        c.execute(QStringLiteral("UPDATE BRANCHMASTER SET %1 = ?").arg(column), {code});
        return;
    }
    QStringList names{column};
    db::Params values{code};
    for (const auto& [name, value] : required(table))
        if (name.compare(column, Qt::CaseInsensitive) != 0) {
            names << name;
            values << value;
        }
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')), values);
}

void unrefer(db::Connection& c, const Reference& r) {
    const QString table = QLatin1String(r.table), column = QLatin1String(r.column);
    if (table == QLatin1String("BRANCHMASTER"))
        c.execute(QStringLiteral("UPDATE BRANCHMASTER SET %1 = 0").arg(column));
    else
        c.execute(QStringLiteral("DELETE FROM %1").arg(table));
}

TEST_F(CodeMastersTest, ARowStaysWhileAnythingNamesIt) {
    for (const CodeTable* t : kTables) {
        const int code = add(*t, "A1", "FIRST").code;
        for (const Reference& r : t->uses) {
            SCOPED_TRACE(QStringLiteral("%1 named by %2.%3").arg(QLatin1String(t->table), QLatin1String(r.table), QLatin1String(r.column)).toStdString());
            refer(db(), r, code);
            EXPECT_EQ(CheckRemoval(db(), *t, code), Removal::InUse);
            EXPECT_EQ(RemoveRow(db(), *t, code), Removal::InUse);
            unrefer(db(), r);
        }
        SCOPED_TRACE(t->table);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t->table))), 1);
        EXPECT_EQ(RemoveRow(db(), *t, code), Removal::Allowed);
        EXPECT_EQ(RemoveRow(db(), *t, code), Removal::NotFound);
    }
}

TEST_F(CodeMastersTest, AUnitAnyItemCountsInStays) {
    db().execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BOX'), (3, 'KG'), (4, 'DOZEN')");
    db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, UOMSubCode, BaseUOMCode) "
                 "VALUES (1, 'SOAP', 'SP', 2, 1, 3)");
    auto& w = ui::WindowRegistry::single<frmUOM>();
    EXPECT_EQ(w.cmbUOM->count(), 4);
    struct Case {
        const char* unit;
        bool used;
    };
    for (const Case& c : {Case{"BOX", true}, Case{"NOS", true}, Case{"KG", true}, Case{"DOZEN", false}}) {
        SCOPED_TRACE(c.unit);
        const int at = w.cmbUOM->findText(QLatin1String(c.unit));
        w.cmbUOM->setCurrentIndex(at);
        w.cmbUOM_Click(at);
        if (!c.used)
            prompts.answerNext(Answer::Yes);
        w.btnRemove_Click();
        EXPECT_EQ(lastMessage(), c.used ? "This UOM Already Used in Item " : "Removed successfully");
        EXPECT_EQ(count("SELECT COUNT(*) FROM UOM WHERE UOMName=?", {QLatin1String(c.unit)}), c.used ? 1 : 0);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmUOM' AND UserAction=4"), 1);
}

TEST_F(CodeMastersTest, AUnitAddedIsHandedBackAndTheWindowCloses) {
    auto& w = ui::WindowRegistry::single<frmUOM>();
    gbooMasterAdded = false;
    w.cmbUOM->setEditText(" pcs ");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Unit of Measurement Added!");
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(gstrNewMasterName, "PCS");
    EXPECT_EQ(glngNewMasterCode, 1);
    EXPECT_FALSE(ui::WindowRegistry::isOpen("frmUOM"));

    auto& again = ui::WindowRegistry::single<frmUOM>();
    again.cmbUOM->setEditText("Pcs");
    again.btnSave_Click();
    EXPECT_EQ(lastMessage(), "UOM Already Exist!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM UOM"), 1);
}

TEST_F(CodeMastersTest, LocationWindowAddsChangesAndRefuses) {
    auto& w = ui::WindowRegistry::single<frmLocation>();
    EXPECT_EQ(w.windowTitle(), "Location Master");
    EXPECT_EQ(w.idBox->objectName(), "txtLocationCode");
    w.idBox->setText(" r1 ");
    w.nameBox->setText("RACK ONE");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Successfully Saved");
    w.idBox->setText("R2");
    w.nameBox->setText("RACK TWO");
    w.btnSave_Click();
    ASSERT_EQ(w.list->count(), 2);
    EXPECT_EQ(db().scalar("SELECT LocationRef FROM LOCATION WHERE LocationCode=1").toString(), "r1");
    EXPECT_EQ(count("SELECT Location FROM CODING"), 2);

    // R2 loaded by its ID and given R1's ID: refused, nothing changes.
    w.idBox->setText("R2");
    w.idBox_LostFocus();
    EXPECT_EQ(w.currentCode(), 2);
    EXPECT_EQ(w.btnSave->text(), "&Update");
    w.idBox->setText("R1");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "ID already exist");
    EXPECT_EQ(db().scalar("SELECT LocationRef FROM LOCATION WHERE LocationCode=2").toString(), "R2");

    // Removed by another computer while loaded: the change says so and stores nothing.
    w.idBox->setText("R3");
    db().execute("DELETE FROM LOCATION WHERE LocationCode=2");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "This entry is no longer stored (another user removed it); nothing is saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOCATION"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmLocation' AND UserAction=3"), 0);

    // A location an item keeps its goods at stays.
    db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, LocationCode) VALUES (1, 'SOAP', 'SP', 1)");
    w.list->setSelectedItem(w.list->ListItems(1));
    w.list_Click();
    EXPECT_EQ(w.currentCode(), 1);
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Location. Because it contains one or more of your Entries!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOCATION"), 1);
}

TEST_F(CodeMastersTest, UpdatesAndDeletesAreForAdministrators) {
    add(kMakeTable, "AC", "ACME");
    auto& w = ui::WindowRegistry::single<frmItemMakeMaster>();
    w.idBox->setText("AC");
    w.idBox_LostFocus();
    gUserType = 2;
    w.nameBox->setText("ACME LTD");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Access denied") << "the master base's refusal of a removal";
    EXPECT_EQ(prompts.messages.last().title, "Warning");
    gUserType = 1;
    EXPECT_EQ(db().scalar("SELECT ItemMakeName FROM ITEMMAKEMASTER").toString(), "ACME");

    // The group master asks the group name before its ID.
    auto& g = ui::WindowRegistry::single<frmProductGroup>();
    g.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Enter the Group Name");
}

// Another computer adds a row and has not committed yet when this window saves one: the save
// waits for it and takes the next code, never the same; the same ID typed on both is refused
// to the later one.
TEST_F(CodeMastersTest, TwoComputersAddingAtTheSameMomentGetDifferentCodes) {
    struct Case {
        const CodeTable* table;
        const char* otherId;
        const char* thisId;
        QString message;
        int thisCode; // 0: refused
    };
    const QList<Case> cases{{&kLocationTable, "X1", "W1", "Successfully Saved", 2},
                            {&kMakeTable, "X1", "W1", "New ItemMake Name Added!", 2},
                            {&kLocationTable, "Y1", "y1", "ID already exist", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.table->table), QLatin1String(c.thisId)).toStdString());
        std::promise<void> inserted;
        std::thread other([&] {
            db::Connection second;
            second.open(settings);
            db::Transaction tx(second);
            AddRow(second, *c.table, QLatin1String(c.otherId), "OTHER", {}, {1, false});
            inserted.set_value();
            QThread::msleep(700);
            tx.commit();
        });
        inserted.get_future().wait();
        CodeMasterWindow* w = c.table == &kMakeTable
                                  ? static_cast<CodeMasterWindow*>(&ui::WindowRegistry::single<frmItemMakeMaster>())
                                  : &ui::WindowRegistry::single<frmLocation>();
        w->btnNew_Click();
        w->idBox->setText(QLatin1String(c.thisId));
        w->nameBox->setText("THIS");
        w->btnSave_Click();
        other.join();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(count(QStringLiteral("SELECT COALESCE(MAX(%1),0) FROM %2 WHERE %3='THIS'")
                            .arg(QLatin1String(c.table->codeColumn), QLatin1String(c.table->table),
                                 QLatin1String(c.table->nameColumn))),
                  c.thisCode);
        db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table->table)));
        db().execute("UPDATE CODING SET Location = 0");
    }
}

} // namespace

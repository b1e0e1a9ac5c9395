// The counter master driven as the operator does: add, refuse, change, remove, and two
// computers adding counters at the same moment.
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "purchase/CounterStore.h"
#include "purchase/frmCounterMaster.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <functional>
#include <future>
#include <thread>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;
using ui::Icon;

namespace {

class CounterMasterTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        w = &ui::WindowRegistry::single<frmCounterMaster>();
    }
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find("frmCounterMaster")) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }
    void type(const QString& id, const QString& name, const QString& computer = {}, const QString& cash = {}) {
        w->txtCounterID->setText(id);
        w->txtCounterName->setText(name);
        w->txtComputerName->setText(computer);
        w->txtCashLimit->setText(cash);
    }
    int add(const QString& id, const QString& name) {
        w->btnNew_Click();
        type(id, name);
        w->btnSave_Click();
        return w->counterCode();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    // The list as the operator sees it: serial, hidden code, ID, name, computer name per row.
    QStringList listRows() const {
        QStringList rows;
        for (int i = 1; i <= w->lvwCounter->count(); ++i) {
            const ui::ListItem* row = w->lvwCounter->ListItems(i);
            QStringList cells{row->Text()};
            for (int s = 1; s <= 4; ++s)
                cells << row->SubItems(s);
            rows << cells.join('|');
        }
        return rows;
    }

    frmCounterMaster* w = nullptr;
};

TEST_F(CounterMasterTest, AddingStoresTheTypedCounterUnderTheNextCode) {
    EXPECT_EQ(w->windowTitle(), "Counter Master");
    EXPECT_FALSE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtCashLimit->text(), "") << "the cash limit starts empty";

    type("  c1 ", " front desk ", "  till-pc  ", "12.5.3");
    w->chkCounterWiseSalesNo->setChecked(true);
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Counter Name Added!");
    EXPECT_EQ(w->counterCode(), 1) << "the first counter of an empty table";
    EXPECT_EQ(gNextNumber, 1);
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 1);
    auto rs = db().query("SELECT * FROM COUNTERMASTER WHERE CounterCode = 1");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("CounterID"), "c1");
    EXPECT_EQ(rs.getString("CounterName"), "front desk");
    EXPECT_EQ(rs.getString("ComputerName"), "till-pc") << "saved from inside the box: trimmed, as typed";
    EXPECT_DOUBLE_EQ(rs.getDouble("CashLimit"), 12.5) << "the number up to the second point";
    EXPECT_EQ(rs.getInt("CounterWiseNoYN"), 1);
    EXPECT_EQ(rs.getInt("Sales"), 0) << "the counter's own series starts at the defaults";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCounterMaster' AND UserAction=2 AND "
                    "RefNumber='1'"),
              1);
    EXPECT_EQ(listRows(), QStringList{"1|1|c1|front desk|till-pc"});

    // Saved again as it stands: the window is still in new mode and the name exists now.
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Counter Name Already Exist");
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERMASTER"), 1);

    // An ID of blanks passes and is stored empty; an empty cash limit is 0. The new counter is
    // appended to the list whatever its name.
    w->btnNew_Click();
    EXPECT_EQ(w->txtCashLimit->text(), "0");
    type("   ", "ANNEX", {}, {});
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Counter Name Added!");
    rs = db().query("SELECT CounterID, CashLimit FROM COUNTERMASTER WHERE CounterCode = 2");
    EXPECT_EQ(rs.getString("CounterID"), "");
    EXPECT_DOUBLE_EQ(rs.getDouble("CashLimit"), 0);
    EXPECT_EQ(listRows().last(), "2|2||ANNEX|");
}

TEST_F(CounterMasterTest, SaveRefusesMissingTextsAndNamesThatExist) {
    add("C1", "FRONT");
    struct Case {
        const char* name;
        QString id, counterName;
        QString message;
    };
    const QList<Case> cases{
        {"no ID", "", "BACK", "Counter ID Should not be Empty !!"},
        {"no name", "C2", "  ", "Counter Name Should not be Empty !!"},
        {"name of another counter, in other case", "C2", " front ", "Counter Name Already Exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->btnNew_Click();
        type(c.id, c.counterName);
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(prompts.messages.last().icon, Icon::Information);
        EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERMASTER"), 1);
    }
}

TEST_F(CounterMasterTest, UpdateIsForAdministratorsAndMayTakeAnotherCountersName) {
    add("C1", "FRONT");
    add("C2", "BACK");
    w->Load_ValuesInList();

    // Leaving the ID box with an existing ID loads that counter over what was typed.
    w->btnNew_Click();
    type("c2", "SOMETHING", "ELSEWHERE", "9");
    w->txtCounterID_LostFocus();
    EXPECT_EQ(w->counterCode(), 2);
    EXPECT_EQ(w->txtCounterName->text(), "BACK");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    ASSERT_TRUE(w->lvwCounter->SelectedItem());
    EXPECT_EQ(w->lvwCounter->SelectedItem()->SubItems(1), "2");

    struct Case {
        const char* name;
        int userCode;
        short userType;
        QString message, title;
    };
    const QList<Case> refused{
        {"no update right", 5, 1, "Access Deneid For Update", "Counter Master"},
        {"not of type 1", 1, 2, "Access denied", "Warning"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        gUserCode = c.userCode;
        gUserType = c.userType;
        w->txtCounterName->setText("FRONT");
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(prompts.messages.last().title, c.title);
        EXPECT_EQ(prompts.messages.last().icon, Icon::Critical);
        EXPECT_EQ(db().scalar("SELECT CounterName FROM COUNTERMASTER WHERE CounterCode=2").toString(), "BACK");
    }
    gUserCode = 1;
    gUserType = 1;

    // Chosen from the list this time; the name of the other counter is no obstacle.
    w->lvwCounter->setSelectedItem(w->lvwCounter->ListItems(1)); // BACK, the list is by name
    w->lvwCounter_Click();
    EXPECT_EQ(w->counterCode(), 2);
    w->txtCounterName->setText(" front ");
    w->txtComputerName->setText("till 2");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Counter Details Modified!!");
    EXPECT_EQ(db().scalar("SELECT CounterName FROM COUNTERMASTER WHERE CounterCode=2").toString(), "front");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCounterMaster' AND UserAction=3 AND "
                    "RefNumber='2'"),
              1);
    EXPECT_EQ(listRows().first(), "1|2|C2|front|till 2");
    EXPECT_EQ(w->mode(), frmCounterMaster::Mode::New) << "opened on its own, the window resets";
    EXPECT_EQ(w->counterCode(), 0);

    // A counter removed meanwhile by another computer is not reported as modified.
    w->lvwCounter_Click();
    db().execute("DELETE FROM COUNTERMASTER WHERE CounterCode=2");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "The Counter is not Found; Nothing is Saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=3"), 1);
}

// The operator, who answers Yes to the removal while another computer bills a sale at the counter.
class SaleWhileAsked : public ui::ScriptedPrompts {
public:
    std::function<void()> sale;
    ui::Answer message(const QString& text, ui::Buttons buttons, Icon icon, const QString& title) override {
        if (buttons == ui::Buttons::YesNo) {
            sale();
            answerNext(Answer::Yes);
        }
        return ScriptedPrompts::message(text, buttons, icon, title);
    }
};

TEST_F(CounterMasterTest, RemoveIsRefusedForACounterThatASaleNames) {
    const int used = add("C1", "FRONT");
    const int other = add("C2", "BACK");
    const auto saleAt = [this](int counter) {
        db().execute("INSERT INTO SALES (SalesNo, SalesDate, FinYearCode, BranchCode, Counter) VALUES (?,?,9,4,?)",
                     {QString::number(counter), QDate::currentDate(), counter});
    };
    saleAt(used); // of another year and branch

    w->Restore_CounterValues(used);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Its Exists In Some Other Entries..!");
    EXPECT_EQ(prompts.messages.last().icon, Icon::Critical);

    // The sale is stored after the check, while the question is open: the delete still sees it.
    SaleWhileAsked operatorAndOther;
    operatorAndOther.sale = [&] { saleAt(other); };
    w->Restore_CounterValues(other);
    w->btnRemove_Click();
    ASSERT_EQ(operatorAndOther.messages.size(), 2);
    EXPECT_EQ(operatorAndOther.messages[0].text, "Are you sure to Remove this Counter!!");
    EXPECT_EQ(operatorAndOther.messages[1].text, "Cann't Be Removed Since Its Exists In Some Other Entries..!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERMASTER"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=4"), 0);
}

TEST_F(CounterMasterTest, RemoveRenumbersTheListAndFreesTheHighestCode) {
    add("A1", "ALPHA");
    add("B1", "BRAVO");
    const int highest = add("C1", "CHARLIE");
    w->Load_ValuesInList();

    w->btnNew_Click();
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Nothing To Remove!!");
    EXPECT_EQ(prompts.messages.last().icon, Icon::None);

    // The highest removed, its code is given to the next new counter.
    w->Restore_CounterValues(highest);
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, "Are you sure to Remove this Counter!!");
    EXPECT_EQ(lastMessage(), "Counter Removed!!");
    EXPECT_EQ(prompts.messages.last().icon, Icon::Critical);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=4 AND RefNumber=?", {QString::number(highest)}),
              1);
    EXPECT_EQ(w->mode(), frmCounterMaster::Mode::New);
    EXPECT_EQ(w->txtCounterName->text(), "");
    EXPECT_EQ(add("D1", "DELTA"), highest);
    EXPECT_EQ(listRows(), (QStringList{"1|1|A1|ALPHA|", "2|2|B1|BRAVO|", "3|3|D1|DELTA|"}));

    w->Restore_CounterValues(2);
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Deletion Ignored!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERMASTER"), 3);

    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Counter Removed!!");
    EXPECT_EQ(listRows(), (QStringList{"1|1|A1|ALPHA|", "2|3|D1|DELTA|"})) << "numbered again without a gap";

    // A code that names no counter any more.
    w->Restore_CounterValues(1);
    db().execute("DELETE FROM COUNTERMASTER WHERE CounterCode=1");
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Nothing To Remove");
}

TEST_F(CounterMasterTest, ColumnClicksSortAscendingThenToggle) {
    add("B1", "BRAVO");
    add("A1", "ALPHA");
    add("C1", "CHARLIE");
    w->Load_ValuesInList();
    const auto ids = [this] {
        QStringList shown;
        for (int i = 1; i <= w->lvwCounter->count(); ++i)
            shown << w->lvwCounter->ListItems(i)->SubItems(2);
        return shown;
    };
    EXPECT_EQ(ids(), (QStringList{"A1", "B1", "C1"})) << "listed by name";
    w->lvwCounter_ColumnClick(1); // the hidden code
    EXPECT_EQ(ids(), (QStringList{"B1", "A1", "C1"}));
    w->lvwCounter_ColumnClick(2);
    EXPECT_EQ(ids(), (QStringList{"C1", "B1", "A1"}));
    w->lvwCounter_ColumnClick(2);
    EXPECT_EQ(ids(), (QStringList{"A1", "B1", "C1"}));
}

TEST_F(CounterMasterTest, ComputerNameLeavesTheBoxTrimmedInCapitals) {
    w->txtComputerName->setText("  till-pc 2  ");
    w->txtComputerName_LostFocus();
    EXPECT_EQ(w->txtComputerName->text(), "TILL-PC 2");
}

// Another computer adds a counter and has not committed yet when this window saves one: the
// window's insert waits for it and takes the next code, never the same.
TEST_F(CounterMasterTest, TwoComputersAddingAtTheSameMomentGetDifferentCodes) {
    std::promise<void> inserted;
    std::promise<int> otherCode;
    std::thread other([&] {
        db::Connection c;
        c.open(settings);
        db::Transaction tx(c);
        const int code = purchase::Insert_Counter(c, {0, "X1", "OTHER", "", 0, 0});
        inserted.set_value();
        QThread::msleep(700);
        tx.commit();
        otherCode.set_value(code);
    });
    inserted.get_future().wait();
    type("W1", "THIS");
    w->btnSave_Click();
    other.join();

    EXPECT_EQ(lastMessage(), "New Counter Name Added!");
    EXPECT_EQ(otherCode.get_future().get(), 1);
    EXPECT_EQ(w->counterCode(), 2);
    auto rs = db().query("SELECT CounterCode, CounterName FROM COUNTERMASTER ORDER BY CounterCode");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.getString("CounterName"), "OTHER");
    rs.moveNext();
    EXPECT_EQ(rs.getString("CounterName"), "THIS");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCounterMaster' AND UserAction=2"), 1)
        << "the action row shares the transaction of the row it logs";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE RefNumber='2' AND UserAction=2"), 1);
}

} // namespace

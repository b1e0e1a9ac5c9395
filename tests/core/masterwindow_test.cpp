#include "core/MasterStore.h"
#include "core/MasterWindow.h"

#include "support/TestDb.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

bool press(QWidget* control, QKeyCombination key, const QString& text = {},
           QEvent::Type type = QEvent::KeyPress) {
    QKeyEvent event(type, key.key(), key.keyboardModifiers(), text);
    event.setAccepted(false);
    QCoreApplication::sendEvent(control, &event);
    return event.isAccepted();
}

void type(QWidget* control, const QString& chars) {
    for (QChar c : chars)
        press(control, Qt::Key(c.toUpper().unicode()), QString(c));
}

// The smallest master: a code box with a search and an add key, a name box and the buttons.
class TestMaster : public MasterWindow {
public:
    explicit TestMaster(bool escapeAsks)
        : MasterWindow(QStringLiteral("frmTestMaster"), QStringLiteral("Test Master"),
                       {.escapeAsks = escapeAsks, .captionShowsMode = true}) {
        txtCode = new QLineEdit(this);
        txtName = new QLineEdit(this);
        btnNew = makeButton("btnNew", QStringLiteral("&New"), {});
        btnSave = makeButton("btnSave", QStringLiteral("&Save"), {});
        btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), {});
        setModeButtons(btnNew, btnSave, btnRemove);
        bindKey(txtCode, Qt::Key_F2, [this] { ++searches; });
        bindKey(txtCode, Qt::Key_Insert, [this] { ++adds; });
        bindKey(nullptr, Qt::ALT | Qt::Key_F10, [this] { ++keptSaves; });
        installKeys([this] { ++news; }, [this] { ++saves; });
    }
    using MasterWindow::Saved;
    using MasterWindow::saveInTransaction;
    using MasterWindow::setMode;

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QPushButton *btnNew, *btnSave, *btnRemove;
    int news = 0, saves = 0, keptSaves = 0, searches = 0, adds = 0;
};

class MasterWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().executeScript(QStringLiteral("CREATE TABLE TESTMASTER (Code INTEGER NOT NULL PRIMARY KEY, "
                                          "Name CITEXT NOT NULL UNIQUE);"));
    }
    int rows(const QString& sql) { return db().scalar(sql).toInt(); }
    int addNamed(const QString& name) {
        return masters::InsertWithNextCode(db(), QStringLiteral("TESTMASTER"), QStringLiteral("Code"),
                                           {QStringLiteral("Name")}, {name});
    }
};

TEST_F(MasterWindowTest, TheWindowSeesItsKeysBeforeTheControls) {
    TestMaster w(true);
    w.show();
    w.btnNew->setEnabled(false); // an opener may disable New; F3 still runs it
    press(w.txtName, Qt::Key_F3);
    press(w.btnSave, Qt::Key_F10);
    press(w.txtName, Qt::ALT | Qt::Key_F10);
    press(w.txtName, Qt::Key_F2); // the search key belongs to the code box alone
    press(w.txtCode, Qt::Key_F2);
    press(w.txtCode, Qt::Key_Insert);
    EXPECT_EQ(w.news, 1);
    EXPECT_EQ(w.saves, 1);
    EXPECT_EQ(w.keptSaves, 1);
    EXPECT_EQ(w.searches, 1);
    EXPECT_EQ(w.adds, 1);
    // A shortcut of the main window on the same key does not take it away.
    EXPECT_TRUE(press(w.txtName, Qt::Key_F10, {}, QEvent::ShortcutOverride));
    EXPECT_FALSE(press(w.txtName, Qt::Key_F7, {}, QEvent::ShortcutOverride));

    // The apostrophe is refused in every box.
    type(w.txtName, QStringLiteral("o'neil\"s"));
    type(w.txtCode, QStringLiteral("a'b"));
    EXPECT_EQ(w.txtName->text(), "oneil\"s");
    EXPECT_EQ(w.txtCode->text(), "ab");
}

TEST_F(MasterWindowTest, EscapeAsksWhereTheWindowSaysSoF4NeverAsks) {
    for (bool asks : {true, false}) {
        SCOPED_TRACE(asks);
        prompts.messages.clear();
        QPointer<TestMaster> w = new TestMaster(asks);
        w->show();
        if (asks) {
            prompts.answerNext(Answer::No);
            press(w->txtName, Qt::Key_Escape);
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_EQ(prompts.messages[0].text, "Are you sure to Exit ?");
            EXPECT_EQ(prompts.messages[0].title, "Test Master");
            EXPECT_TRUE(w->isVisible());
            press(w->txtName, Qt::Key_F4);
        } else {
            press(w->txtName, Qt::Key_Escape);
        }
        EXPECT_EQ(prompts.messages.size(), asks ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

TEST_F(MasterWindowTest, TheModeSwitchesTheButtonsAndTheCaption) {
    TestMaster w(true);
    EXPECT_EQ(w.windowTitle(), "Test Master");
    w.btnNew->setEnabled(false);
    w.setMode(MasterWindow::Mode::Edit);
    EXPECT_EQ(w.windowTitle(), "Test Master-Edit Mode");
    EXPECT_EQ(w.btnSave->text(), "&Update");
    EXPECT_TRUE(w.btnRemove->isEnabled());
    EXPECT_TRUE(w.btnNew->isEnabled());
    w.setMode(MasterWindow::Mode::New);
    EXPECT_EQ(w.windowTitle(), "Test Master-New Mode");
    EXPECT_EQ(w.btnSave->text(), "&Save");
    EXPECT_FALSE(w.btnRemove->isEnabled());
}

TEST_F(MasterWindowTest, ASaveCommitsOnceReportsTheNewEntryAndUndoesEverythingOnFailure) {
    TestMaster w(true);
    w.show();
    const auto save = [&](const QString& name, bool halfFirst = false) {
        return w.saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<TestMaster::Saved> {
                if (halfFirst)
                    addNamed(QStringLiteral("HALF"));
                const int code = addNamed(name);
                return TestMaster::Saved{code, name, true};
            },
            QStringLiteral("Name Already Exists"), w.txtName);
    };

    EXPECT_TRUE(save(QStringLiteral("FIRST")));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TESTMASTER"), 1);
    EXPECT_EQ(rows("SELECT Code FROM TESTMASTER WHERE Name='FIRST'"), 1);
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 1);
    EXPECT_EQ(gstrNewMasterName, "FIRST");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmTestMaster' AND UserAction=2 AND "
                   "RefNumber='1'"),
              1);
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A name another row has: the window's own message, the focus in the box, nothing stored.
    gbooMasterAdded = false;
    EXPECT_FALSE(save(QStringLiteral("first"), true));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Name Already Exists");
    EXPECT_EQ(w.focusWidget(), w.txtName);
    EXPECT_FALSE(gbooMasterAdded);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TESTMASTER"), 1) << "the row written before the duplicate is undone";

    // Nothing to write: undone, not logged.
    EXPECT_FALSE(w.saveInTransaction(
        QStringLiteral("btnSave_Click"),
        [&]() -> std::optional<TestMaster::Saved> {
            addNamed(QStringLiteral("HALF"));
            return std::nullopt;
        },
        {}, nullptr));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TESTMASTER"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmTestMaster'"), 1);
}

TEST_F(MasterWindowTest, CodesFollowTheHighestAndARowInUseIsFound) {
    EXPECT_EQ(addNamed(QStringLiteral("A")), 1);
    db().execute(QStringLiteral("INSERT INTO TESTMASTER (Code, Name) VALUES (7, 'B')"));
    EXPECT_EQ(addNamed(QStringLiteral("C")), 8);

    db().executeScript(QStringLiteral("CREATE TABLE TESTDOC (DocNo INTEGER NOT NULL, MasterCode INTEGER NOT NULL);"));
    db().execute(QStringLiteral("INSERT INTO TESTDOC (DocNo, MasterCode) VALUES (1, 7)"));
    const auto inUse = [&](int code) {
        return masters::IsInUse(db(), {{"FORMRIGHTS", "FormCode"}, {"TESTDOC", "MasterCode"}}, code);
    };
    EXPECT_TRUE(inUse(7));
    EXPECT_FALSE(inUse(8));
}

TEST(Typing, NumericBoxesTakeDigitsAndThePointAndNamesTakeCapitals) {
    struct Case {
        short key;
        short result;
    };
    const Case cases[] = {{'0', '0'}, {'9', '9'}, {'.', '.'}, {8, 8},   {'-', 0},
                          {',', 0},   {'a', 0},   {' ', 0},   {13, 0}, {'\'', 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Check_Numeric(c.key), c.result) << c.key;

    QLineEdit rate, name;
    setTyping(&rate, Typing::Numeric);
    setTyping(&name, Typing::NoQuotes | Typing::UpperCase);
    name.setMaxLength(4);
    type(&rate, QStringLiteral("1a2.-5"));
    type(&name, QStringLiteral("a'b\"cde"));
    EXPECT_EQ(rate.text(), "12.5");
    EXPECT_EQ(name.text(), "ABCD");
    // Control keys are not characters: Backspace still edits a numeric box.
    press(&rate, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(rate.text(), "12.");
}

} // namespace

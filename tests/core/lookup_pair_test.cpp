// The look-up pair and the remove confirmation of the master base, on a small master of areas
// that another small master refers to.
#include "core/MasterHost.h"
#include "core/MasterStore.h"
#include "core/MasterWindow.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

void press(QWidget* control, QKeyCombination key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    QCoreApplication::sendEvent(control, &event);
}

// A master of areas: it adds an area and, opened for another window (New disabled), hands it
// back and hides.
class frmTestArea : public MasterWindow {
    Q_OBJECT
public:
    explicit frmTestArea(QWidget* parent = nullptr)
        : MasterWindow(QStringLiteral("frmTestArea"), QStringLiteral("Area"), {}, parent) {
        txtId = new QLineEdit(this);
        txtName = new QLineEdit(this);
        btnNew = makeButton("btnNew", QStringLiteral("&New"), {});
        btnSave = makeButton("btnSave", QStringLiteral("&Save"), {});
        installKeys([] {}, [this] { save(); });
    }
    void save() {
        bool added = false;
        saveInTransaction(
            "btnSave_Click",
            [&]() -> std::optional<Saved> {
                const int code = masters::InsertWithNextCode(gADOConnection, "AREAMASTER", "AreaCode",
                                                             {"AreaID", "AreaName"}, {txtId->text(), txtName->text()});
                added = !btnNew->isEnabled();
                return Saved{code, txtName->text(), added, txtId->text()};
            },
            "Area exists", txtId);
        if (added)
            hide();
    }
    QLineEdit *txtId, *txtName;
    QPushButton *btnNew, *btnSave;
};

// A master that refers to an area through a pair, and removes its own rows.
class frmTestShop : public MasterWindow {
public:
    frmTestShop() : MasterWindow(QStringLiteral("frmTestShop"), QStringLiteral("Shop"), {}) {
        txtAreaID = new QLineEdit(this);
        txtAreaID->setObjectName("txtAreaID");
        txtAreaName = new QLineEdit(this);
        txtAreaName->setObjectName("txtAreaName");
        txtOther = new QLineEdit(this);
        btnAddArea = makeButton("btnAddArea", "+", {});
        btnClearArea = makeButton("btnClearArea", "X", {});
        installKeys([] {}, [] {});
    }
    const LookupPair& pair(LookupPair p) {
        p.idBox = txtAreaID;
        p.nameBox = txtAreaName;
        p.code = &areaCode;
        p.lookup = {"AREAMASTER", "AreaCode", "AreaID", "AreaName", {}};
        p.add = btnAddArea;
        p.clear = btnClearArea;
        return addLookupPair(std::move(p));
    }
    using MasterWindow::Refusal;
    using MasterWindow::removeEntry;

    QLineEdit *txtAreaID, *txtAreaName, *txtOther;
    QPushButton *btnAddArea, *btnClearArea;
    int areaCode = 0;
};

class LookupPairTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (4, 'TOWN HALL', 'TWN')");
        db().executeScript("CREATE TABLE TESTSHOP (ShopCode INTEGER NOT NULL PRIMARY KEY, AreaCode INTEGER);");
    }
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find("frmTestArea")) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }
    void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
    QStringList texts() const {
        QStringList all;
        for (const auto& m : prompts.messages)
            all << m.text;
        return all;
    }
};

TEST_F(LookupPairTest, TypingOpensTheSearchWithTheCharacterAndLeavingResolvesTheId) {
    frmTestShop w;
    w.pair({.leave = MasterWindow::LookupPair::Leave::Warn, .missing = "No such area", .title = "Warning"});
    QString started;
    prompts.onNextDialog([&](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        started = search.txtId->text();
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    press(w.txtAreaID, Qt::Key_T, "t");
    EXPECT_EQ(started, "T");
    EXPECT_EQ(w.txtAreaID->text(), "TWN");
    EXPECT_EQ(w.txtAreaName->text(), "TOWN HALL");
    EXPECT_EQ(w.areaCode, 4);

    press(w.txtAreaName, Qt::Key_QuoteDbl, "\""); // dropped, no search
    EXPECT_EQ(w.txtAreaName->text(), "TOWN HALL");

    w.txtAreaID->setText("nowhere");
    leave(w.txtAreaID);
    EXPECT_EQ(prompts.messages.last().text, "No such area");
    EXPECT_EQ(prompts.messages.last().title, "Warning");
    EXPECT_EQ(w.areaCode, 0);

    w.txtAreaID->setText("twn");
    leave(w.txtAreaID);
    EXPECT_EQ(w.areaCode, 4);
    EXPECT_EQ(w.txtAreaID->text(), "TWN");

    w.btnClearArea->click();
    EXPECT_TRUE(w.txtAreaID->text().isEmpty());
    EXPECT_EQ(w.areaCode, 0);
}

TEST_F(LookupPairTest, AddOpensTheMasterModallyAndTheAddedEntryComesBackIntoThePair) {
    frmTestShop w;
    w.pair({.addWindow = [] { return &ui::WindowRegistry::single<frmTestArea>(); }});
    EXPECT_TRUE(w.btnAddArea->isEnabled());
    prompts.onNextDialog([](QDialog& d) {
        auto* area = d.findChild<frmTestArea*>();
        EXPECT_TRUE(area && area->isVisible());
        EXPECT_FALSE(area->btnNew->isEnabled()) << "opened to add: New has no part";
        area->txtId->setText("BCH");
        area->txtName->setText("BEACH ROAD");
        area->save();
        return d.result();
    });
    press(w.txtAreaID, Qt::Key_Insert);
    EXPECT_EQ(w.areaCode, 5);
    EXPECT_EQ(w.txtAreaID->text(), "BCH");
    EXPECT_EQ(w.txtAreaName->text(), "BEACH ROAD");
    EXPECT_EQ(gstrNewMasterID, "BCH");

    // Closed without adding: the pair keeps what it had.
    prompts.onNextDialog([](QDialog& d) {
        d.findChild<frmTestArea*>()->close();
        return d.result();
    });
    w.btnAddArea->click();
    EXPECT_EQ(w.areaCode, 5);
    EXPECT_TRUE(prompts.allAnswered());

    frmTestShop noMaster;
    noMaster.pair({});
    EXPECT_FALSE(noMaster.btnAddArea->isEnabled()) << "a master not built yet: nothing to add with";
}

TEST_F(LookupPairTest, AMasterTheUserMayNotOpenIsRefusedWhicheverWindowOpensIt) {
    db().execute("INSERT INTO USERMASTER (UserCode, LoginName, UserName, UserType) VALUES (77, 'clerk', 'Clerk', 2)");
    gUserCode = 77;
    frmTestShop w;
    w.pair({.addWindow = [] { return &ui::WindowRegistry::single<frmTestArea>(); }});
    w.btnAddArea->click();
    EXPECT_EQ(texts(), QStringList{"Access Deneid For Access"});
    EXPECT_EQ(prompts.messages.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(prompts.dialogs.isEmpty()) << "the master was not shown";
    EXPECT_EQ(w.areaCode, 0);
}

TEST_F(LookupPairTest, RemoveRefusesFixedRowsAndRowsInUseBeforeAskingAndChecksAgainInsideTheDelete) {
    frmTestShop w;
    db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (1, 'MAIN', 'MN'), (9, 'FAR', 'FR')");
    db().execute("INSERT INTO TESTSHOP (ShopCode, AreaCode) VALUES (1, 4)");
    int inUseChecks = 0;
    bool shopAddedMeanwhile = false;
    const auto removal = [&](int code) {
        return MasterWindow::Removal{
            .code = code,
            .nothing = {"Nothing To Remove!!"},
            .fixed = [](int c) -> std::optional<frmTestShop::Refusal> {
                return c == 1 ? std::optional(frmTestShop::Refusal{"The main area stays"}) : std::nullopt;
            },
            .inUse = [&](db::Connection& c, int area) -> std::optional<frmTestShop::Refusal> {
                ++inUseChecks;
                const bool used = masters::IsInUse(c, {{"TESTSHOP", "AreaCode"}}, area);
                // Another counter saves a shop of this area between the question and the delete.
                if (shopAddedMeanwhile && inUseChecks == 1)
                    gADOConnection.execute("INSERT INTO TESTSHOP (ShopCode, AreaCode) VALUES (2, 9)");
                return used ? std::optional(frmTestShop::Refusal{"In use"}) : std::nullopt;
            },
            .question = "Remove?",
            .ignored = {"Ignored"},
            .remove = [](db::Connection& c, int area) {
                c.execute("DELETE FROM AREAMASTER WHERE AreaCode = ?", {area});
            },
            .done = {"Removed"}};
    };
    EXPECT_FALSE(w.removeEntry(removal(0)));
    EXPECT_FALSE(w.removeEntry(removal(1)));
    EXPECT_FALSE(w.removeEntry(removal(4)));
    prompts.answerNext(ui::Answer::No);
    EXPECT_FALSE(w.removeEntry(removal(9)));
    EXPECT_EQ(texts(), (QStringList{"Nothing To Remove!!", "The main area stays", "In use", "Remove?", "Ignored"}));

    prompts.messages.clear();
    inUseChecks = 0;
    shopAddedMeanwhile = true;
    prompts.answerNext(ui::Answer::Yes);
    EXPECT_FALSE(w.removeEntry(removal(9)));
    EXPECT_EQ(texts(), (QStringList{"Remove?", "In use"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AREAMASTER WHERE AreaCode = 9"), 1);

    prompts.messages.clear();
    db().execute("DELETE FROM TESTSHOP WHERE ShopCode = 2");
    shopAddedMeanwhile = false;
    prompts.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(w.removeEntry(removal(9)));
    EXPECT_EQ(texts(), (QStringList{"Remove?", "Removed"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AREAMASTER WHERE AreaCode = 9"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmTestShop' AND UserAction = 4 "
                    "AND RefNumber = '9'"),
              1);
}

} // namespace

#include "lookup_pair_test.moc"

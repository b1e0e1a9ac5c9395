#include "shell/frmSearch.h"
#include "shell/frmSearchVar.h"
#include "shell/modSearch.h"

#include "platform/ui/FlexGrid.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <functional>

using namespace quillora;
using namespace Public_Dec;
using modSearch::Method;

namespace {

void press(QWidget* control, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &event);
}

// A small item table: codes, hyphenated references, names (two alike), makes, document sort numbers.
class SearchTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().executeScript(QStringLiteral("CREATE TABLE SEARCHITEM (ItemCode INTEGER NOT NULL, ItemRef CITEXT NOT NULL,"
                                          " ItemName CITEXT, Make CITEXT, SortNo INTEGER NOT NULL,"
                                          " Active INTEGER NOT NULL DEFAULT 1);"));
        const QVariantList rows[] = {{1, "PEN-01", "Blue Pen", "Acme", 30, 1},
                                     {2, "PAD-02", "Note Pad", "Acme", 10, 1},
                                     {3, "INK-03", "Blue Ink", "Zeta", 20, 1},
                                     {4, "PEN-04", "Red Pen", QVariant(), 40, 0},
                                     {5, "PEN-05", "Blue Pen", "Zeta", 50, 1}};
        for (const QVariantList& row : rows)
            db().execute(QStringLiteral("INSERT INTO SEARCHITEM (ItemCode, ItemRef, ItemName, Make, SortNo, Active) "
                                        "VALUES (?,?,?,?,?,?)"),
                         row);
        gstrSearchTable = QStringLiteral("SEARCHITEM");
        gstrSearchCodeField = QStringLiteral("ItemCode");
        gstrSearchIDField = QStringLiteral("ItemRef");
        gstrSearchNameField = QStringLiteral("ItemName");
        gstrSearchWhere.clear();
        gstrSearchSortField.clear();
        gbooSearchDocMode = false;
        gbooSearchCodeText = false;
    }

    // Stale results of an earlier look-up, which a look-up without a choice must not leave behind.
    static void staleResults() {
        glngSearchCode = 99;
        gstrSearchCodeText = QStringLiteral("OLD");
        gstrSearchID = QStringLiteral("OLD-ID");
        gstrSearchName = QStringLiteral("Old Name");
        gstrSearchVarResult = QStringLiteral("OLD-REF");
    }

    static void expectNothingChosen() {
        EXPECT_EQ(glngSearchCode, 0);
        EXPECT_EQ(gstrSearchCodeText, "");
        EXPECT_EQ(gstrSearchID, "");
        EXPECT_EQ(gstrSearchName, "");
    }

    static QStringList column(const quillora::ui::FlexGrid& grid, int col) {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts;
    }

    // Shows a new dialog as a calling window does; `play` acts the operator.
    template <class Dialog>
    void lookUp(const std::function<void(Dialog&)>& play, const QString& id = {}, const QString& name = {}) {
        prompts.onNextDialog([&](QDialog& d) {
            play(static_cast<Dialog&>(d));
            return int(QDialog::Rejected);
        });
        Dialog dialog;
        if constexpr (std::is_same_v<Dialog, frmSearch>) {
            dialog.txtId->setText(id);
            dialog.txtName->setText(name);
        }
        ui::ShowModal(dialog);
    }

    QStringList errorsLogged(const QString& form) {
        QStringList procedures;
        for (auto rs = db().query(QStringLiteral("SELECT ModuleName FROM ERRENTRY WHERE FormName=?"), {form});
             !rs.eof(); rs.moveNext())
            procedures << rs.getString(0);
        return procedures;
    }
};

// ---- The statement of a search ----

TEST_F(SearchTest, TypedTextFiltersAsABoundCaseInsensitivePattern) {
    struct Case {
        const char* what;
        QString field; // the column searched
        QString text;
        Method method;
        QStringList ids;
        std::function<void(modSearch::Lookup&)> adjust;
    };
    const QString id = QStringLiteral("ItemRef"), name = QStringLiteral("ItemName");
    const Case cases[] = {
        {"blank text lists every row", id, "  ", Method::Standard, {"INK-03", "PAD-02", "PEN-01", "PEN-04", "PEN-05"}},
        {"standard: starts with, any case", id, " pen ", Method::Standard, {"PEN-01", "PEN-04", "PEN-05"}},
        {"advanced: contains", id, "n-0", Method::Advanced, {"PEN-01", "PEN-04", "PEN-05"}},
        {"standard does not match inside", id, "n-0", Method::Standard, {}},
        {"a typed percent sign is a wildcard", name, "%pen", Method::Standard, {"PEN-01", "PEN-04", "PEN-05"}},
        {"hostile text is only a value", name, "x' OR '1'='1", Method::Advanced, {}},
        {"hostile text that would list every row if spliced", id, "%' OR 'a'='a", Method::Standard, {}},
        {"an expression column ignores case too", "ItemName || ' / ' || COALESCE(Make, '')", "acme", Method::Advanced,
         {"PAD-02", "PEN-01"}, [](modSearch::Lookup& l) { l.nameField = "ItemName || ' / ' || COALESCE(Make, '')"; }},
        {"a number column is searched as text", "SortNo", "3", Method::Standard, {"30"},
         [](modSearch::Lookup& l) { l.idField = "SortNo"; }},
        {"the caller's condition keeps its OR inside", id, "pen", Method::Standard, {"PEN-01", "PEN-05"},
         [](modSearch::Lookup& l) { l.where = "Active = 1 OR Make = 'Zeta'"; }},
        {"the caller's condition takes its values bound, before the typed text", id, "pen", Method::Standard,
         {"PEN-01"}, [](modSearch::Lookup& l) {
             l.where = "Make = ?";
             l.whereParams = {QStringLiteral("Acme")};
         }},
        {"a hostile value of the caller's condition is only a value", id, "", Method::Standard, {},
         [](modSearch::Lookup& l) {
             l.where = "Make = ?";
             l.whereParams = {QStringLiteral("Acme' OR 'a'='a")};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modSearch::Lookup lookup{"SEARCHITEM", "ItemCode", "ItemRef", "ItemName", "", "", false};
        if (c.adjust)
            c.adjust(lookup);
        const auto query =
            modSearch::Make_SearchQry(lookup, {c.field, c.text, c.method, false, c.text.trimmed().isEmpty()});
        ASSERT_TRUE(query);
        QStringList ids;
        for (auto rs = modSearch::FetchRows(db(), *query, 0, 100); !rs.eof(); rs.moveNext())
            ids << rs.getString(1);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(SearchTest, OrderFollowsIdNameOrDocumentSortColumn) {
    struct Case {
        const char* what;
        bool docMode;
        QString sortField;
        bool nameOrdered;
        QString nameText;
        QStringList ids;
    };
    const QStringList idOrder{"INK-03", "PAD-02", "PEN-01", "PEN-04", "PEN-05"};
    const QStringList nameOrder{"INK-03", "PEN-01", "PEN-05", "PAD-02", "PEN-04"};
    const Case cases[] = {
        {"ID order, even for text in the name box", false, "", false, "%", idOrder},
        {"name order for F2 in the name box", false, "", true, "%", nameOrder},
        {"document mode, blank boxes: sort column descending", true, "SortNo", false, "",
         {"PEN-05", "PEN-04", "PEN-01", "INK-03", "PAD-02"}},
        {"document mode with text: name, then sort column descending", true, "SortNo", false, "blue",
         {"INK-03", "PEN-05", "PEN-01"}},
        {"document mode without a sort column: name order", true, "", false, "", nameOrder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const modSearch::Lookup lookup{"SEARCHITEM", "ItemCode", "ItemRef", "ItemName", "", c.sortField, c.docMode};
        const auto query = modSearch::Make_SearchQry(
            lookup, {"ItemName", c.nameText, Method::Standard, c.nameOrdered, c.nameText.isEmpty()});
        ASSERT_TRUE(query);
        QStringList ids;
        for (auto rs = modSearch::FetchRows(db(), *query, 0, 100); !rs.eof(); rs.moveNext())
            ids << rs.getString(1);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(SearchTest, LookUpWithABlankTableOrColumnBuildsNothing) {
    for (QString modSearch::Lookup::*field : {&modSearch::Lookup::table, &modSearch::Lookup::codeField,
                                              &modSearch::Lookup::idField, &modSearch::Lookup::nameField}) {
        modSearch::Lookup lookup{"SEARCHITEM", "ItemCode", "ItemRef", "ItemName", "", "", false};
        lookup.*field = QStringLiteral("  ");
        EXPECT_FALSE(modSearch::Make_SearchQry(lookup, {"ItemRef", "P", Method::Standard, false, false}));
    }
}

TEST(SearchCodeValue, LeadingWholeNumberOrZero) {
    const std::pair<QString, int> cases[] = {{"12", 12},  {" 7 ", 7}, {"12AB", 12}, {"-3", -3},
                                             {"AB12", 0}, {"", 0},    {"00042", 42}};
    for (const auto& [cell, value] : cases)
        EXPECT_EQ(modSearch::CodeValue(cell), value) << cell.toStdString();
    EXPECT_THROW(modSearch::CodeValue("99999999999"), std::out_of_range);
}

// ---- The search dialog ----

TEST_F(SearchTest, OpeningTextSearchesAtOnceAndTheChosenRowIsReturned) {
    struct Way {
        const char* what;
        std::function<void(frmSearch&)> choose;
    };
    const Way ways[] = {
        {"Enter", [](frmSearch& d) { press(d.txtId, Qt::Key_Return); }},
        {"OK", [](frmSearch& d) { d.cmdOk->click(); }},
        {"double click", [](frmSearch& d) { emit d.grdSearch->cellDoubleClicked(1, 1); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        staleResults();
        lookUp<frmSearch>(
            [&](frmSearch& d) {
                EXPECT_EQ(column(*d.grdSearch, 1), QStringList({"PEN-01", "PEN-04", "PEN-05"}));
                EXPECT_EQ(d.grdSearch->Row(), 0);
                EXPECT_EQ(d.focusWidget(), d.txtId);
                EXPECT_EQ(d.grdSearch->ColWidth(0), 0) << "the code column is hidden";
                press(d.txtId, Qt::Key_Down);
                way.choose(d);
                EXPECT_FALSE(d.isVisible());
            },
            QStringLiteral("pen"));
        EXPECT_EQ(glngSearchCode, 4);
        EXPECT_EQ(gstrSearchCodeText, "");
        EXPECT_EQ(gstrSearchID, "PEN-04");
        EXPECT_EQ(gstrSearchName, "Red Pen");
    }
}

TEST_F(SearchTest, DocumentLookUpReturnsItsCodeAsText) {
    gstrSearchCodeField = QStringLiteral("ItemRef");
    gstrSearchSortField = QStringLiteral("SortNo");
    gbooSearchDocMode = true;
    gbooSearchCodeText = true;
    staleResults();
    lookUp<frmSearch>([](frmSearch& d) {
        EXPECT_EQ(d.grdSearch->Rows(), 0) << "blank boxes: no search until F2";
        EXPECT_EQ(d.focusWidget(), d.txtId);
        press(d.txtId, Qt::Key_F2);
        EXPECT_EQ(column(*d.grdSearch, 1), QStringList({"PEN-05", "PEN-04", "PEN-01", "INK-03", "PAD-02"}));
        press(d.txtId, Qt::Key_Return);
    });
    EXPECT_EQ(gstrSearchCodeText, "PEN-05");
    EXPECT_EQ(glngSearchCode, 0) << "stays 0 with a text code";
    EXPECT_EQ(gstrSearchID, "PEN-05");

    gbooSearchCodeText = false; // a code that is no number reads as nothing chosen
    lookUp<frmSearch>([](frmSearch& d) { press(d.txtName, Qt::Key_Return); }, QStringLiteral("PAD"));
    EXPECT_EQ(glngSearchCode, 0);
    EXPECT_EQ(gstrSearchID, "PAD-02");
}

TEST_F(SearchTest, EveryCloseWithoutAChoiceEmptiesTheResults) {
    struct Way {
        const char* what;
        QString opening;
        std::function<void(frmSearch&)> close;
    };
    const Way ways[] = {
        {"Cancel", "pen", [](frmSearch& d) { d.cmdCancel->click(); }},
        {"Escape", "pen", [](frmSearch& d) { press(d.grdSearch, Qt::Key_Escape); }},
        {"close box", "pen", [](frmSearch& d) { d.close(); }},
        {"left open by the operator", "pen", [](frmSearch&) {}},
        {"OK with an empty grid", "", [](frmSearch& d) { d.cmdOk->click(); }},
        {"Enter after a search that found nothing", "x' OR '1'='1",
         [](frmSearch& d) { press(d.txtId, Qt::Key_Enter); }},
    };
    for (bool codeText : {false, true}) {
        gbooSearchCodeText = codeText;
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.what) + (codeText ? ", text code" : ", number code"));
            staleResults();
            lookUp<frmSearch>(way.close, way.opening);
            expectNothingChosen();
        }
    }
}

TEST_F(SearchTest, EnterTakesTheRowOfTheLastSearchNotTheNewText) {
    lookUp<frmSearch>(
        [](frmSearch& d) {
            d.txtId->setText(QStringLiteral("INK"));
            press(d.txtId, Qt::Key_Return);
        },
        QStringLiteral("PAD"));
    EXPECT_EQ(gstrSearchID, "PAD-02");

    // Clear empties the boxes and keeps the rows.
    lookUp<frmSearch>(
        [](frmSearch& d) {
            d.cmdClear->click();
            EXPECT_EQ(d.txtId->text(), "");
            EXPECT_EQ(d.txtName->text(), "");
            EXPECT_EQ(d.focusWidget(), d.txtId);
            EXPECT_EQ(d.grdSearch->Rows(), 1);
            d.cmdOk->click();
        },
        QStringLiteral("INK"));
    EXPECT_EQ(gstrSearchID, "INK-03");
}

TEST_F(SearchTest, NameBoxAndMethodDecideColumnPatternAndOrder) {
    lookUp<frmSearch>(
        [](frmSearch& d) {
            EXPECT_EQ(d.focusWidget(), d.txtName);
            EXPECT_EQ(column(*d.grdSearch, 1), QStringList({"INK-03", "PAD-02", "PEN-01", "PEN-04", "PEN-05"}))
                << "the opening search is in ID order";
            press(d.txtName, Qt::Key_F2);
            EXPECT_EQ(column(*d.grdSearch, 1), QStringList({"INK-03", "PEN-01", "PEN-05", "PAD-02", "PEN-04"}));

            d.txtName->clear();
            d.txtId->setText(QStringLiteral("n-0"));
            press(d.txtId, Qt::Key_F2);
            EXPECT_EQ(d.grdSearch->Rows(), 0) << "Standard: the ID starts with the text";
            d.optAdvanced->click();
            EXPECT_EQ(column(*d.grdSearch, 1), QStringList({"PEN-01", "PEN-04", "PEN-05"}));
            EXPECT_EQ(d.focusWidget(), d.txtId);
            d.optStandard->click();
            EXPECT_EQ(d.grdSearch->Rows(), 0);
        },
        {}, QStringLiteral("%"));
}

TEST_F(SearchTest, BoxesThrowAwayQuotesAndPassOtherKeys) {
    lookUp<frmSearch>([](frmSearch& d) {
        for (QLineEdit* box : {d.txtId, d.txtName}) {
            press(box, Qt::Key_Apostrophe, "'");
            press(box, Qt::Key_QuoteDbl, "\"");
            press(box, Qt::Key_A, "a");
            EXPECT_EQ(box->text(), "a");
        }
    });
}

TEST_F(SearchTest, ArrowAndPageKeysMoveTheHighlightAndWrap) {
    for (int i = 6; i <= 30; ++i)
        db().execute(QStringLiteral("INSERT INTO SEARCHITEM (ItemCode, ItemRef, ItemName, SortNo) VALUES (?,?,?,?)"),
                     {i, QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Q"), i});
    lookUp<frmSearch>([](frmSearch& d) {
        press(d.txtId, Qt::Key_F2);
        const int last = d.grdSearch->Rows() - 1;
        ASSERT_EQ(last, 29);
        const std::pair<int, int> moves[] = {
            {Qt::Key_Up, last},     {Qt::Key_Down, 0},  {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 20},
            {Qt::Key_PageUp, 20},   {Qt::Key_Down, 21}, {Qt::Key_PageUp, 1}, {Qt::Key_PageDown, 21},
            {Qt::Key_PageDown, 21}, {Qt::Key_Up, 20},
        };
        for (const auto& [key, row] : moves) {
            press(d.txtName, key);
            EXPECT_EQ(d.grdSearch->Row(), row) << "key " << key;
        }
        d.txtName->setText(QStringLiteral("abc"));
        d.txtName->setFocus();
        d.txtName->setCursorPosition(0);
        press(d.txtName, Qt::Key_Down);
        EXPECT_EQ(d.txtName->cursorPosition(), 3) << "the caret goes to the end";
    });
}

TEST_F(SearchTest, ALargeLookUpOpensWithOnePageAndReadsOnAsTheOperatorMoves) {
    db().execute(QStringLiteral("INSERT INTO SEARCHITEM (ItemCode, ItemRef, ItemName, SortNo) "
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
                                "SELECT 100 + i, 'R' || (100000 + i), 'ITEM ' || i, i FROM n"));
    gstrSearchWhere = QStringLiteral("ItemRef LIKE 'R%'");
    const int page = modSearch::kSearchPageRows;
    lookUp<frmSearch>([&](frmSearch& d) {
        press(d.txtId, Qt::Key_F2);
        EXPECT_EQ(d.grdSearch->Rows(), page);
        EXPECT_TRUE(d.MoreRows());
        d.grdSearch->setRow(page - 1);
        press(d.txtId,
              Qt::Key_Down); // past the rows read: the next page follows, in order
        EXPECT_EQ(d.grdSearch->Row(), page);
        EXPECT_EQ(d.grdSearch->Rows(), 2 * page);
        EXPECT_EQ(d.grdSearch->TextMatrix(page, 1), QStringLiteral("R%1").arg(100001 + page));

        d.grdSearch->setRow(0);
        press(d.txtId, Qt::Key_Up); // wraps to the very last row
        EXPECT_EQ(d.grdSearch->Rows(), 10000);
        EXPECT_FALSE(d.MoreRows());
        EXPECT_EQ(d.grdSearch->Row(), 9999);
        EXPECT_EQ(d.grdSearch->TextMatrix(9999, 1), "R110000");
        const QStringList ids = column(*d.grdSearch, 1);
        EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 10000) << "no row read twice";
        press(d.txtId, Qt::Key_Down);
        EXPECT_EQ(d.grdSearch->Row(), 0);
    });
}

TEST_F(SearchTest, IncompleteOrRejectedLookUpsLeaveTheGridAndSaySoOrLog) {
    lookUp<frmSearch>(
        [](frmSearch& d) {
            gstrSearchNameField = QStringLiteral(" ");
            press(d.txtId, Qt::Key_F2);
            EXPECT_EQ(d.grdSearch->Rows(), 1) << "the rows of the opening search stay";
        },
        QStringLiteral("INK"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, " Error from Search Qry ");
    EXPECT_EQ(prompts.messages[0].title, "Search");
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Information);

    // A sort column left behind by a document look-up of another table.
    gstrSearchNameField = QStringLiteral("ItemName");
    gbooSearchDocMode = true;
    gstrSearchSortField = QStringLiteral("SALES.SortSalesNo");
    lookUp<frmSearch>([](frmSearch& d) {
        press(d.txtId, Qt::Key_F2);
        EXPECT_EQ(d.grdSearch->Rows(), 0);
        press(d.txtId, Qt::Key_Return);
    });
    expectNothingChosen();
    EXPECT_EQ(prompts.messages.size(), 1) << "the operator sees no message";
    EXPECT_EQ(errorsLogged("frmSearch"), QStringList({"Fill_Grid"}));
}

// ---- The list search dialog ----

TEST(SearchListLine, ReferencePaddedToFifteenThenHyphenAndDescription) {
    const auto line = modSearch::MakeSearchLine(QStringLiteral("  AB12 "), QStringLiteral("Cash Account"));
    EXPECT_EQ(line.text, "AB12           - Cash Account");
    EXPECT_EQ(line.text.indexOf('-'), 15);
    EXPECT_EQ(line.descriptionAt, 16);
    EXPECT_EQ(line.reference, "AB12");
    EXPECT_EQ(modSearch::MakeSearchLine("AB12", {}).text, "AB12           - ");
    const auto longRef = modSearch::MakeSearchLine(QStringLiteral("REFERENCE-17CHARS"), QStringLiteral("X"));
    EXPECT_EQ(longRef.text, "REFERENCE-17CHARS- X") << "a long reference is kept whole";

    EXPECT_TRUE(modSearch::DescriptionMatches(line, "cash"));
    EXPECT_TRUE(modSearch::DescriptionMatches(line, ""));
    EXPECT_FALSE(modSearch::DescriptionMatches(line, "AB12")) << "the reference is not the description";
    EXPECT_FALSE(modSearch::DescriptionMatches(longRef, "CHARS"));
    EXPECT_TRUE(modSearch::ReferenceMatches(line, "ab1"));
    EXPECT_TRUE(modSearch::ReferenceMatches(modSearch::MakeSearchLine("ab12", "x"), "AB"));
    EXPECT_TRUE(modSearch::ReferenceMatches(line, "AB12 ")) << "a trailing blank asks for the whole reference";
    EXPECT_FALSE(modSearch::ReferenceMatches(modSearch::MakeSearchLine("AB123", "x"), "AB12 "));
    EXPECT_FALSE(modSearch::ReferenceMatches(line, "B1"));
}

class SearchVarTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO SEARCHITEM (ItemCode, ItemRef, ItemName, SortNo) VALUES (?,?,?,?)"),
                     {6, QStringLiteral("JV 12"), QVariant(), 5});
        gstrSearchVarQuery = QStringLiteral("SELECT ItemRef, ItemName, ItemCode FROM SEARCHITEM WHERE Active = 1 "
                                            "ORDER BY SortNo DESC");
    }
    static QStringList lines(const frmSearchVar& d) {
        QStringList texts;
        for (int i = 0; i < d.lstSearch->count(); ++i)
            texts << d.lstSearch->item(i)->text();
        return texts;
    }
};

TEST_F(SearchVarTest, ListsOnceThenNarrowsByDescriptionAndSelectsByReference) {
    lookUp<frmSearchVar>([](frmSearchVar& d) {
        EXPECT_EQ(lines(d),
                  QStringList({"PEN-05         - Blue Pen", "PEN-01         - Blue Pen", "INK-03         - Blue Ink",
                               "PAD-02         - Note Pad", "JV 12          - "}));
        EXPECT_EQ(d.SelectedLine(), -1);
        EXPECT_EQ(d.focusWidget(), d.txtRef);

        d.txtRef->setText(QStringLiteral("pen-01"));
        EXPECT_EQ(d.SelectedLine(), 1) << "typing a reference selects without filtering";
        EXPECT_EQ(d.lstSearch->count(), 5);
        d.txtRef->setText(QStringLiteral("ZZ"));
        EXPECT_EQ(d.SelectedLine(), -1);
        d.txtRef->clear();
        EXPECT_EQ(d.SelectedLine(), 0) << "an empty reference selects the first line";

        d.txtName->setText(QStringLiteral("BLUE p"));
        EXPECT_EQ(lines(d), QStringList({"PEN-05         - Blue Pen", "PEN-01         - Blue Pen"}));
        EXPECT_EQ(d.txtRef->text(), "") << "the description empties the reference box";
        EXPECT_EQ(d.SelectedLine(), -1);
        d.txtRef->setText(QStringLiteral("PEN-01"));
        EXPECT_EQ(d.SelectedLine(), 1);
        d.txtName->clear();
        EXPECT_EQ(d.lstSearch->count(), 5);
        EXPECT_EQ(d.txtRef->text(), "");

        press(d.txtRef, Qt::Key_Apostrophe, "'");
        EXPECT_EQ(d.txtRef->text(), "") << "the apostrophe is thrown away";
        press(d.txtRef, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.txtName);
        press(d.txtName, Qt::Key_Down);
        EXPECT_EQ(d.SelectedLine(), 0);
        EXPECT_EQ(d.focusWidget(), d.lstSearch);
    });
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(SearchVarTest, EveryWayOfTakingALineReturnsItsWholeReference) {
    struct Way {
        const char* what;
        std::function<void(frmSearchVar&)> take;
    };
    const Way ways[] = {
        {"OK", [](frmSearchVar& d) { d.cmdOk->click(); }},
        {"double click", [](frmSearchVar& d) { emit d.lstSearch->itemDoubleClicked(d.lstSearch->currentItem()); }},
        {"Enter in the list", [](frmSearchVar& d) { press(d.lstSearch, Qt::Key_Return); }},
    };
    for (const Way& way : ways) {
        for (const QString& reference : {QStringLiteral("PEN-01"), QStringLiteral("JV 12")}) {
            SCOPED_TRACE(std::string(way.what) + " " + reference.toStdString());
            staleResults();
            lookUp<frmSearchVar>([&](frmSearchVar& d) {
                d.txtRef->setText(reference);
                way.take(d);
                EXPECT_FALSE(d.isVisible());
            });
            EXPECT_EQ(gstrSearchVarResult, reference);
            EXPECT_EQ(glngSearchCode, 99) << "the search dialog's results are not this dialog's";
            EXPECT_EQ(gstrSearchID, "OLD-ID");
        }
    }
}

TEST_F(SearchVarTest, ClosingWithoutAChoiceLeavesNoEarlierReference) {
    struct Way {
        const char* what;
        std::function<void(frmSearchVar&)> close;
    };
    const Way ways[] = {
        {"Cancel", [](frmSearchVar& d) { d.cmdCancel->click(); }},
        {"Escape", [](frmSearchVar& d) { press(d.lstSearch, Qt::Key_Escape); }},
        {"F4", [](frmSearchVar& d) { press(d.txtName, Qt::Key_F4); }},
        {"close box", [](frmSearchVar& d) { d.close(); }},
        {"OK with no line selected stays open",
         [](frmSearchVar& d) {
             d.cmdOk->click();
             EXPECT_TRUE(d.isVisible());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        staleResults();
        lookUp<frmSearchVar>(way.close);
        EXPECT_EQ(gstrSearchVarResult, "");
    }
}

TEST_F(SearchVarTest, EmptyOrRejectedListSaysNotSelectedAndLogs) {
    gstrSearchVarQuery = QStringLiteral("SELECT ItemRef, ItemName FROM NOSUCHTABLE");
    lookUp<frmSearchVar>([](frmSearchVar& d) {
        EXPECT_EQ(d.lstSearch->count(), 0);
        press(d.txtRef, Qt::Key_Down);
        EXPECT_EQ(d.focusWidget(), d.txtRef);
    });
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Not Selected");
    EXPECT_EQ(prompts.messages[0].buttons, ui::Buttons::OK);
    EXPECT_EQ(errorsLogged("frmSearchVar"), QStringList({"Form_Load"}));
}

} // namespace

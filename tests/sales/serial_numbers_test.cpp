// Serial numbers of document lines: the serial-number dialog driven as the operator uses it, and the save
// of a document's serials, which checks them again so that two counters never sell one piece twice.
//
// Phones (item 105) of purchase P5 at 700, branch 1: SN1 and SN2 in godown 1, SN3 in godown 1 sold on
// bill S9, SN4 in godown 2, SN5 in godown 2 sold on S8 and brought back on return R8. Branch 2 bought
// SN9 on its own P5.
#include "SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"
#include "sales/common/frmSerialno.h"
#include "sales/common/modGodown.h"
#include "shell/frmSearch.h"
#include "support/ConcurrentAdds.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <mutex>

using namespace salestest;
using namespace Public_Dec;
namespace serials = quillora::serials;

namespace {

constexpr int kPhone = 105;

class SerialNumbers : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gGodownYN = true;
        gDefaultGodownCode = 0;
        gintCallingScreen = serials::SalesScreen;
        for (int g : {1, 2})
            insert("BRANCHGODOWNS", {{"BranchCode", 1}, {"GodownCode", g}, {"IsActive", 1}});
        item(kPhone, "PHONE", 1, 0, 2, 900);
        purchaseLine("P5", 1, QDate(2025, 4, 20), kPhone, 700, 900, 1);
        for (auto [serial, godown] : {std::pair{"SN1", 1}, {"SN2", 1}, {"SN3", 1}, {"SN4", 2}, {"SN5", 2}})
            bought(serial, godown);
        insert("PURCHASEITEMSDETAILS", {{"PurchaseNo", "P5"}, {"ItemCode", kPhone}, {"SerialNumber", "SN9"},
                                        {"GodownCode", 3}, {"PurchaseRate", 700}, {"BranchCode", 2},
                                        {"FinYearCode", 1}});
        for (auto [bill, serial] : {std::pair{"S9", "SN3"}, {"S8", "SN5"}})
            insert("SALESITEMSDETAILS", {{"SalesNo", bill}, {"ItemCode", kPhone}, {"SerialNumber", serial},
                                         {"GodownCode", serial[2] == '3' ? 1 : 2}, {"ItemRate", 900},
                                         {"PurchaseNo", "P5"}, {"PurchaseRate", 700}, {"PurchaseFinYearCode", 1},
                                         {"BranchCode", 1}, {"FinYearCode", 1}});
        insert("SALESRETURNITEMSDETAILS", {{"SalesReturnNo", "R8"}, {"ItemCode", kPhone}, {"SerialNumber", "SN5"},
                                           {"GodownCode", 2}, {"ItemRate", 900}, {"PurchaseNo", "P5"},
                                           {"BranchCode", 1}, {"FinYearCode", 1}});
        for (int c = 0; c <= 9; ++c)
            list.addColumnHeader(QString::number(c), 600);
    }
    void TearDown() override {
        gintCallingScreen = 0;
        gDefaultGodownCode = 0;
        gGodownYN = false;
        SalesShop::TearDown();
    }
    void bought(const char* serial, int godown) {
        insert("PURCHASEITEMSDETAILS", {{"PurchaseNo", "P5"}, {"ItemCode", kPhone}, {"SerialNumber", serial},
                                        {"GodownCode", godown}, {"PurchaseRate", 700}, {"BranchCode", 1},
                                        {"FinYearCode", 1}});
    }

    // Opens the dialog for a line of bill B1 and plays the operator in it.
    bool open(const QString& quantity, const std::function<void(frmSerialno&)>& operate, const QString& tag = {},
              const QString& documentNo = "B1", double rate = 900) {
        prompts.onNextDialog([&](QDialog& d) {
            operate(static_cast<frmSerialno&>(d));
            return d.result();
        });
        frmSerialno dialog;
        return dialog.Show_Me(list, documentNo, kPhone, rate, quantity, {}, {tag});
    }
    // The godown chosen with the look-up, as F2 in the godown box does.
    void chooseGodown(frmSerialno& d, const char* id) {
        prompts.onNextDialog([id](QDialog& s) {
            auto& search = static_cast<frmSearch&>(s);
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return s.result();
        });
        d.txtGodownID_KeyDown();
    }
    static QStringList serialsOf(const quillora::ui::FlexGrid& grid, bool markedOnly = false) {
        QStringList found;
        for (int r = 1; r < grid.Rows(); ++r)
            if (!markedOnly || grid.TextMatrix(r, frmSerialno::ColSelected) == "1")
                found << grid.TextMatrix(r, frmSerialno::ColSerial);
        return found;
    }
    static void mark(frmSerialno& d, const QString& serial) {
        for (int r = 1; r < d.grdSlNo->Rows(); ++r)
            if (d.grdSlNo->TextMatrix(r, frmSerialno::ColSerial) == serial) {
                d.grdSlNo->setRow(r);
                d.grdSlNo_DblClick();
            }
    }
    QStringList listed(int cell) const {
        QStringList cells;
        for (int r = 1; r <= list.count(); ++r)
            cells << list.ListItems(r)->SubItems(cell);
        return cells;
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }

    quillora::ui::ListView list;
};

TEST_F(SerialNumbers, ADefaultGodownListsItsSerialsInStockAndOkHandsBackTheMarkedOnes) {
    gDefaultGodownCode = 1;
    QStringList seen;
    ASSERT_TRUE(open("2", [&](frmSerialno& d) {
        seen << serialsOf(*d.grdSlNo).join(',') << serialsOf(*d.grdSlNo, true).join(',') << d.txtGodownID->text();
        EXPECT_FALSE(d.txtGodownID->isEnabled()) << "every serial of the line goes to the default godown";
        EXPECT_TRUE(d.width() <= 1366 && d.height() <= 700 && d.minimumSizeHint().height() <= 700);
        EXPECT_EQ(d.focusWidget(), d.txtSerialNo);
        mark(d, "SN1");
        d.cmdOK_Click();
        seen << lastMessage();
        mark(d, "SN2");
        d.cmdOK_Click();
    }, "L1"));
    EXPECT_EQ(seen, (QStringList{"SN1,SN2", "", "G1", " Quantity not matched  "}));
    EXPECT_EQ(listed(serials::SerialNumber), (QStringList{"SN1", "SN2"}));
    const auto* row = list.ListItems(1);
    QStringList cells;
    for (int c = 1; c <= 9; ++c)
        cells << row->SubItems(c);
    EXPECT_EQ(cells.join('|').toStdString(), "B1|105|SN1|1|900|P5|700|1|") << "sub-item 9 is the window's own mark";
    EXPECT_EQ(row->Tag(), "L1");
}

TEST_F(SerialNumbers, TheKeyboardTypesASerialAndAddsItWithEnter) {
    gGodownYN = false;
    const auto press = [](QWidget* control, int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(control, &event);
    };
    ASSERT_TRUE(open("1", [&](frmSerialno& d) {
        d.activateWindow();
        d.txtSerialNo->setFocus();
        press(d.txtSerialNo, Qt::Key_Apostrophe, "'");
        d.txtSerialNo->insert("SN8'");
        EXPECT_EQ(d.txtSerialNo->text(), "") << "quotes are refused";
        d.grdSlNo->setRow(1);
        d.grdSlNo_Click(); // SN1 picked for change: the serial box is locked, Remove offered
        EXPECT_TRUE(d.cmdItemremove->isEnabled());
        d.Clear_SerialDetails();
        d.txtSerialNo->setText("SN2");
        press(d.txtSerialNo, Qt::Key_Return);
        EXPECT_EQ(lastMessage(), QString()) << "Enter with a serial only moves on";
        EXPECT_EQ(d.focusWidget(), d.txtGodownID);
        press(d.txtGodownID, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.cmdItemAdd);
        d.txtGodownName->setFocus();
        press(d.txtGodownName, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.cmdItemAdd);
        EXPECT_EQ(prompts.messages.size(), 0);
        d.cmdItemAdd->click();
        EXPECT_EQ(lastMessage(), "Already Exist In List ");
        mark(d, "SN2");
        d.txtSerialNo->clear();
        press(d.txtSerialNo, Qt::Key_Return); // Enter in the empty box confirms
    }));
    EXPECT_EQ(listed(serials::SerialNumber), QStringList{"SN2"});
}

TEST_F(SerialNumbers, OneLineTakesItsSerialsFromSeveralGodowns) {
    QStringList seen;
    ASSERT_TRUE(open("3", [&](frmSerialno& d) {
        seen << serialsOf(*d.grdSlNo).join(','); // only pieces kept without a godown: none
        d.cmdMultipGodownItemsAdd_Click();
        seen << lastMessage();
        chooseGodown(d, "G1");
        seen << serialsOf(*d.grdSlNo).join(',');
        mark(d, "SN1");
        mark(d, "SN2");
        d.cmdMultipGodownItemsAdd_Click();
        chooseGodown(d, "G2");
        seen << serialsOf(*d.grdSlNo).join(','); // SN5 came back on a return
        mark(d, "SN4");
        d.cmdMultipGodownItemsAdd_Click();
        seen << serialsOf(*d.grdMultipleGodown).join(',');
        // Moving godown 1's serials again replaces its rows and keeps godown 2's.
        chooseGodown(d, "G1");
        mark(d, "SN1");
        d.cmdMultipGodownItemsAdd_Click();
        seen << serialsOf(*d.grdMultipleGodown).join(',') << d.grdMultipleGodown->TextMatrix(1, frmSerialno::ColGodownName);
        d.cmdOK_Click();
        seen << lastMessage();
        chooseGodown(d, "G1");
        mark(d, "SN1");
        mark(d, "SN2");
        d.cmdMultipGodownItemsAdd_Click();
        d.cmdOK_Click();
    }));
    EXPECT_EQ(seen.join('|').toStdString(), "| Godown Name Is Required|SN1,SN2|SN4,SN5|SN1,SN2,SN4|SN4,SN1|BACK|"
                                            " Quantity not matched  ");
    EXPECT_EQ(listed(serials::SerialNumber), (QStringList{"SN4", "SN1", "SN2"}));
    EXPECT_EQ(listed(serials::GodownCode), (QStringList{"2", "1", "1"}));
}

TEST_F(SerialNumbers, ATypedSerialIsCheckedAgainstTheListTheBillsAndTheStock) {
    gDefaultGodownCode = 1;
    struct Case {
        const char* typed;
        const char* message;
    };
    QStringList failures;
    ASSERT_FALSE(open("1", [&](frmSerialno& d) {
        for (const Case& c : {Case{"  ", " Serial No should not be Empty "},
                              Case{" sn1 ", "Already Exist In List "},
                              Case{"SN3", "This Serial Number *SN3*   Already Exist Sales "}, // sold on S9
                              Case{"SN4", " Stock does not exist "},                          // in godown 2
                              Case{"SN9", "This Serial Number Already Exist For This Item"},  // branch 2's
                              Case{"SN7", " Stock does not exist "}}) {
            d.txtSerialNo->setText(c.typed);
            d.cmdItemAdd_Click();
            if (lastMessage() != c.message)
                failures << QString("%1: %2").arg(c.typed, lastMessage());
        }
        EXPECT_EQ(d.grdSlNo->Rows(), 3) << "nothing added";
        d.cmdCancel_Click();
    }));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_EQ(list.count(), 0);
}

TEST_F(SerialNumbers, APieceSoldAndBroughtBackMaySellAgain) {
    gGodownYN = false;
    ASSERT_TRUE(open("1", [&](frmSerialno& d) {
        EXPECT_EQ(serialsOf(*d.grdSlNo).join(','), "SN1,SN2,SN4,SN5");
        // SN5 is listed; take it out and type it instead.
        d.grdSlNo->setRow(4);
        d.grdSlNo_Click();
        EXPECT_EQ(d.txtSerialNo->text(), "SN5");
        EXPECT_FALSE(d.txtSerialNo->isEnabled());
        d.cmdItemremove_Click();
        EXPECT_EQ(serialsOf(*d.grdSlNo).join(','), "SN1,SN2,SN4");
        d.txtSerialNo->setText("sn5");
        EXPECT_TRUE(d.grdSlSearch->isVisible()) << "the search list shows what the stock holds";
        EXPECT_EQ(serialsOf(*d.grdSlSearch).join(','), "SN5");
        d.cmdItemAdd_Click();
        EXPECT_EQ(lastMessage(), QString());
        EXPECT_EQ(serialsOf(*d.grdSlNo, true).join(','), "sn5");
        EXPECT_EQ(d.grdSlNo->TextMatrix(4, frmSerialno::ColPurchaseNo), "P5");
        d.txtSerialNo_KeyDown(); // Enter in the empty serial box confirms
    }));
    EXPECT_EQ(listed(serials::SerialNumber), QStringList{"sn5"});
}

TEST_F(SerialNumbers, TwoLinesOfOneItemAndRateKeepTheirOwnSerials) {
    gGodownYN = false;
    ASSERT_TRUE(open("1", [&](frmSerialno& d) {
        mark(d, "SN1");
        d.cmdOK_Click();
    }, "1"));
    QStringList secondLine;
    ASSERT_TRUE(open("1", [&](frmSerialno& d) {
        secondLine << serialsOf(*d.grdSlNo, true).join(',');
        mark(d, "SN2");
        d.cmdOK_Click();
    }, "2"));
    EXPECT_EQ(secondLine, QStringList{""}) << "the first line's serial is not the second line's";
    EXPECT_EQ(listed(serials::SerialNumber), (QStringList{"SN1", "SN2"}));
    QStringList firstLine;
    EXPECT_FALSE(open("1", [&](frmSerialno& d) {
        firstLine << serialsOf(*d.grdSlNo).join(',') << serialsOf(*d.grdSlNo, true).join(',');
        mark(d, "SN1");
        d.cmdCancel_Click();
    }, "1"));
    EXPECT_EQ(firstLine, (QStringList{"SN1", "SN1"}));
    EXPECT_EQ(listed(serials::SerialNumber), (QStringList{"SN1", "SN2"})) << "Cancel leaves the list alone";
    // Removing the second line takes its serial only.
    modGodown::Remove_SerialItems(kPhone, 900, list, "2");
    EXPECT_EQ(listed(serials::SerialNumber), QStringList{"SN1"});
}

TEST_F(SerialNumbers, TheChallanTheReturnAndThePurchaseCheckWhereThePieceIs) {
    gGodownYN = false;
    struct Case {
        short screen;
        const char* typed;
        const char* message;
    };
    QStringList failures;
    for (const Case& c : {Case{serials::ChallanScreen, "SN3", " Stock does not exist "},
                          Case{serials::ChallanScreen, "SN7", " Stock does not exist "},
                          Case{serials::SalesReturnScreen, "SN1", "This Serial Number *SN1*   Is Already In Stock "},
                          Case{serials::SalesReturnScreen, "SN7", " Stock does not exist "},
                          Case{serials::SalesReturnScreen, "SN3", ""},
                          Case{serials::PurchaseScreen, "SN2", "This Serial Number Already Exist For This Item"},
                          Case{serials::PurchaseScreen, "SN8", ""}}) {
        gintCallingScreen = c.screen;
        prompts.messages.clear();
        open("1", [&](frmSerialno& d) {
            if (c.screen == serials::ChallanScreen)
                mark(d, "SN1"); // the challan lists the stock; typing SN1 would be a duplicate
            d.txtSerialNo->setText(c.typed);
            d.cmdItemAdd_Click();
            if (lastMessage() != c.message)
                failures << QString("screen %1, %2: %3").arg(c.screen).arg(c.typed, lastMessage());
            d.cmdCancel_Click();
        }, {}, c.screen == serials::PurchaseScreen ? "P6" : "B1");
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_F(SerialNumbers, APurchaseSerialThatHasBeenSoldCannotBeRemoved) {
    gGodownYN = false;
    gintCallingScreen = serials::PurchaseScreen;
    for (const char* serial : {"SN1", "SN3"}) {
        auto* it = list.addListItem(QString::number(list.count() + 1));
        const QStringList cells{"P5", "105", serial, "1", "700", "P5", "700", "1", ""};
        for (int c = 1; c <= 9; ++c)
            it->setSubItems(c, cells[c - 1]);
    }
    // Branch 2's own P5 sold SN1: that is not this bill's serial.
    insert("SALESITEMSDETAILS", {{"SalesNo", "T1"}, {"ItemCode", kPhone}, {"SerialNumber", "SN1"}, {"PurchaseNo", "P5"},
                                 {"PurchaseFinYearCode", 1}, {"BranchCode", 2}, {"FinYearCode", 1}});
    QStringList seen;
    ASSERT_TRUE(open("1", [&](frmSerialno& d) {
        seen << serialsOf(*d.grdSlNo, true).join(',');
        d.grdSlNo->setRow(2);
        d.grdSlNo_Click();
        d.cmdItemremove_Click();
        seen << lastMessage() << serialsOf(*d.grdSlNo, true).join(',');
        d.grdSlNo->setRow(1);
        d.grdSlNo_Click();
        d.cmdItemremove_Click();
        seen << serialsOf(*d.grdSlNo).join(',');
        d.cmdOK_Click();
    }, {}, "P5", 700));
    EXPECT_EQ(seen, (QStringList{"SN1,SN3", "Can't Remove,This Transaction Used In Purchase Return/Sales", "SN1,SN3",
                                 "SN3"}));
    EXPECT_EQ(listed(serials::SerialNumber), QStringList{"SN3"});
}

// ---- The save ----

QList<serials::SerialRow> sale(const QString& bill, std::initializer_list<const char*> sold) {
    QList<serials::SerialRow> rows;
    for (const char* serial : sold)
        rows << serials::SerialRow{bill, kPhone, serial, 1, 900, "P5", 700, 1};
    return rows;
}

TEST_F(SerialNumbers, ASaveChecksItsSerialsAgainInsideItsTransaction) {
    const auto save = [&](int screen, const QString& bill, std::initializer_list<const char*> sold, int draft = 0) {
        quillora::db::Transaction tx(db());
        const auto saved = serials::Save_SerialRows(db(), screen, bill, sale(bill, sold), draft);
        if (saved.done)
            tx.commit();
        return saved.done ? QStringLiteral("saved") : saved.refusal;
    };
    EXPECT_EQ(save(serials::SalesScreen, "B2", {"SN1", "SN2"}), "saved");
    EXPECT_EQ(save(serials::SalesScreen, "B3", {"SN4", "SN1"}), "Serial No SN1 is no longer in stock");
    EXPECT_EQ(save(serials::SalesScreen, "B2", {"SN1", "SN4"}), "saved") << "the bill's own serials, edited";
    EXPECT_EQ(save(serials::SalesScreen, "B3", {"SN2", "sn2"}), "Serial No sn2 is given twice");
    EXPECT_EQ(save(serials::SalesScreen, "B3", {"SN9"}), "Serial No SN9 is no longer in stock") << "branch 2's";
    EXPECT_EQ(save(serials::SalesScreen, "B3", {"SN1"}, 1), "saved") << "a draft holds no stock";
    EXPECT_EQ(save(serials::PurchaseScreen, "P7", {"SN2"}), "Serial No SN2 is already in stock");
    EXPECT_EQ(save(serials::SalesReturnScreen, "R9", {"SN1"}), "saved") << "sold on B2";
    EXPECT_EQ(save(serials::ChallanScreen, "D1", {"SN3"}), "Serial No SN3 is no longer in stock");

    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SalesNo = 'B2'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SalesNo = 'B3'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSDETAILSDRAFT").toInt(), 1);

    // The window's list goes through the same save.
    gGodownYN = false;
    open("1", [&](frmSerialno& d) {
        mark(d, "SN2");
        d.cmdOK_Click();
    }, {}, "B4");
    quillora::db::Transaction tx(db());
    EXPECT_TRUE(modGodown::Save_ItemDetails(db(), "B4", list, 0).done);
}

TEST_F(SerialNumbers, EightCountersSellingTheSameSerialsAtOnceNeverSellOneTwice) {
    constexpr int kCounters = 8;
    for (int n = 1; n <= kCounters; ++n)
        bought(qPrintable(QString("Q%1").arg(n)), 1);
    // Counter n wants Qn and the next one: each serial is wanted by two counters.
    std::mutex guard;
    QStringList refusals;
    const auto adds = quillora::test::AddAtOnce(settings, kCounters, 1, [&](quillora::db::Connection& c, int n) {
        const QString bill = QString("C%1").arg(n);
        const QByteArray first = QString("Q%1").arg(n + 1).toUtf8(), second = QString("Q%1").arg((n + 1) % kCounters + 1).toUtf8();
        const auto saved = serials::Save_SerialRows(c, serials::SalesScreen, bill,
                                                    sale(bill, {first.constData(), second.constData()}), 0);
        if (!saved.done) {
            const std::lock_guard lock(guard);
            refusals << saved.refusal;
            throw std::runtime_error(saved.refusal.toStdString());
        }
        return n;
    });
    EXPECT_GE(adds.committed, 1);
    EXPECT_EQ(adds.committed + adds.failed, kCounters);
    for (const QString& refusal : refusals)
        EXPECT_TRUE(QRegularExpression("^Serial No Q[1-8] is no longer in stock$").match(refusal).hasMatch())
            << refusal.toStdString();
    EXPECT_EQ(refusals.size(), adds.failed) << "no failure but the told shortfall";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM (SELECT SerialNumber FROM SALESITEMSDETAILS"
                          " WHERE SerialNumber LIKE 'Q%' GROUP BY SerialNumber HAVING COUNT(*) > 1) X")
                  .toInt(),
              0)
        << "no serial sold twice";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SerialNumber LIKE 'Q%'").toInt(),
              2 * adds.committed);
}

} // namespace

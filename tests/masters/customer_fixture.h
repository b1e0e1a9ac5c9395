#pragma once
// The customer window on a database with a state, a group, areas, a country and items, and
// the operator's moves: picking in the search dialog, typing, leaving a box.
#include "masters/frmCustomer.h"
#include "masters/frmCustomerMoreAddress.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quillora::test {

class CustomerWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (33, 'TAMIL NADU', 'TN')");
        db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (29, 'KARNATAKA', 'KA')");
        db().execute("UPDATE COMPANY SET StateCode = 33");
        db().execute("INSERT INTO CUSTOMERGROUPMASTER (CustomerGroupCode, CustomerGroupID, CustomerGroupName) "
                     "VALUES (1, 'RETAIL', 'RETAIL CUSTOMERS')");
        db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (4, 'TOWN HALL', 'TWN')");
        db().execute("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (9, 'BEACH ROAD', 'BCH')");
        db().execute("INSERT INTO COUNTRYMASTER (CountryCode, CountryID, CountryName) VALUES (1, 'IN', 'INDIA')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo) VALUES (101, 'SOAP 100G', 'SP100')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo) VALUES (102, 'OIL 1L', 'OIL1')");
        w = &ui::WindowRegistry::single<frmCustomer>();
    }
    void TearDown() override {
        for (const char* name : {"frmCustomerMoreAddress", "frmCustomer"})
            if (QWidget* open = ui::WindowRegistry::find(name)) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }

    // The operator picks the row of this ID in the search dialog that the next action opens.
    void pickInSearch(const QString& id) {
        prompts.onNextDialog([id](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            search.txtName->clear();
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
    }
    // The operator closes the next search dialog without a choice; returns what it opened with.
    void cancelSearch(QString* idText = nullptr, QString* nameText = nullptr) {
        prompts.onNextDialog([idText, nameText](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            if (idText)
                *idText = search.txtId->text();
            if (nameText)
                *nameText = search.txtName->text();
            search.cmdCancel_Click();
            return d.result();
        });
    }
    static void type(QWidget* box, const QString& text) {
        for (QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &key);
        }
    }
    static void press(QWidget* box, Qt::Key k) {
        QKeyEvent key(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &key);
    }
    // Tab out of the box.
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }

    // A customer with the company's state and the retail group, ready to save.
    void fill(const QString& id) {
        pickInSearch("RETAIL");
        w->referenceSearch("txtCustGrID");
        w->txtRefName->setText(" " + id.toLower() + " ");
        w->txtName->setText(id + " traders");
        w->box("txtAdd1")->setText("1 MAIN ROAD");
        w->txtCustCreditLimit->setText("12500.50");
    }
    // Loads the saved customer of this ID as the operator does: types it and leaves the box.
    void load(const QString& id) {
        w->txtRefName->setText(id);
        leave(w->txtRefName);
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }

    frmCustomer* w = nullptr;
};

} // namespace quillora::test

// The customer window's frame: new, load, save and delete of a customer and its extra addresses.
#include "masters/frmCustomer.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/frmCustomerMoreAddress.h"
#include "platform/db/DbError.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

namespace {
constexpr int kDefaultCustomer = 20001;
constexpr int kCashCustomer = 4000000;
} // namespace

void frmCustomer::Form_Load() {
    run("Form_Load", [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(formName());
        gbooSubFormOpen = false;
        mstrMode = "A";
        setMode(Mode::New);
        Company_State();
        mlngCustCode = Customer_Add(gADOConnection);
        for (QComboBox* l : m_lists)
            l->setCurrentIndex(0);
        txtCustGrID->setFocus();
    });
}

void frmCustomer::Company_State() {
    run("Company_State", [this] {
        glngStateCode = Get_CoStateCode(gADOConnection);
        if (GetData("STATEMASTER", "StateCode", glngStateCode)) {
            txtStateID->setText(gstrSearchID);
            txtStateName->setText(gstrSearchName);
        }
    });
}

void frmCustomer::Clear_Fields() {
    run("Clear_Fields", [this] {
        for (QLineEdit* b : m_boxes)
            b->clear();
        txtCustCreditDays->setText("0");
        txtCustCreditLimit->setText("0");
        for (int frmCustomer::*code : {&frmCustomer::mlngCustGrCode, &frmCustomer::mlngAreaCode,
                                       &frmCustomer::mlngCountryCode, &frmCustomer::mlngTaxFormCode,
                                       &frmCustomer::mlngPriceListCode, &frmCustomer::mlngDiscountCode,
                                       &frmCustomer::mlngSalesTypeCode, &frmCustomer::mlngLogisticCode,
                                       &frmCustomer::mlngSalesManCode, &frmCustomer::mlngSalesAccountCode,
                                       &frmCustomer::mlngCustomerAccountCode, &frmCustomer::mlngItemCode})
            this->*code = 0;
        for (QCheckBox* c : m_checks)
            c->setChecked(false);
        for (QComboBox* l : m_lists)
            l->setCurrentIndex(0);
        lvwCustomerProducts->Clear();
        // A row taken into the entry boxes is gone with the list.
        mbooProductEdit = false;
        cmdItemAdd->setText(QString());
    });
}

void frmCustomer::btnNew_Click() {
    run("btnNew_Click", [this] {
        mstrMode = "A";
        txtName->clear();
        Clear_Fields();
        Company_State();
        if (isActiveWindow())
            txtRefName->setFocus();
        setMode(Mode::New);
        mPendingAddresses.clear();
        m_customerStored = false;
        mlngCustCode = 0;
        mlngCustCode = Customer_Add(gADOConnection);
    });
}

void frmCustomer::btnExit_Click() {
    run("btnExit_Click", [this] { closeAsking(); });
}

// ---- load ----

void frmCustomer::txtRefName_KeyDown() {
    run("txtRefName_KeyDown", [this] {
        const Found found = search({"CUSTOMER", "CustCode", "CustRefName", "CustName", ""}, txtRefName->text().trimmed(),
                                   txtName->text().trimmed());
        if (found.code == 0)
            return;
        mlngCustCode = found.code;
        txtName->setFocus();
        if (GetData("CUSTOMER", "CustCode", mlngCustCode)) {
            enterLoadedState();
        } else {
            txtRefName->clear();
            txtName->clear();
            mlngCustCode = 0;
        }
        gbooSubFormOpen = false;
    });
}

void frmCustomer::txtRefName_LostFocus() {
    run("txtRefName_LostFocus", [this] {
        const QString id = txtRefName->text().trimmed();
        if (id.isEmpty() || gbooSubFormOpen || gbooSearchOpen)
            return;
        if (GetData("CUSTOMER", "CustRefName", 0, id))
            enterLoadedState();
    });
}

void frmCustomer::enterLoadedState() {
    txtRefName->setText(gstrSearchID.trimmed());
    txtName->setText(gstrSearchName.trimmed());
    mlngCustCode = glngSearchCode;
    Restore_Item();
    Load_ValuesInList();
    mstrMode = "C";
    const bool newEnabled = btnNew->isEnabled();
    setMode(Mode::Edit);
    btnNew->setEnabled(newEnabled); // an opener that waits for a new customer keeps New off
    mPendingAddresses.clear();
    m_customerStored = true;
}

void frmCustomer::Restore_Item() {
    run("Restore_Item", [this] {
        const db::Recordset row = masters::Restore_Item(gADOConnection, mlngCustCode);
        if (row.RecordCount() > 0)
            showCustomer(row);
    });
}

// ---- save ----

void frmCustomer::btnSave_Click() {
    run("btnSave_Click", [this] {
        const QString title = windowTitle();
        // A state or group ID that named no row leaves its code 0: that is no choice either.
        auto chosen = [&](int code, QLineEdit* idBox, const QString& message) {
            if (code != 0)
                return true;
            Tell(message, ui::Icon::Information, title);
            idBox->setFocus();
            return false;
        };
        if (!checkFilled(txtRefName, "Enter the Customer ID to Save", title) ||
            !checkFilled(txtName, "Enter the Customer Name to Save", title) ||
            !checkFilled(txtStateID, "Enter the State ID to Save", title) ||
            !checkFilled(txtStateName, "Enter the State Name to Save", title) ||
            !chosen(glngStateCode, txtStateID, "Enter the State ID to Save") ||
            !checkFilled(txtCustGrID, " Enter the Customer Group Id/Name to Save", title) ||
            !chosen(mlngCustGrCode, txtCustGrID, " Enter the Customer Group Id/Name to Save"))
            return;
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());
        // A save that failed says so, unless the ID turned out to be another party's, which the
        // save has told already. The window keeps what was typed.
        auto notSaved = [&](int custCode) {
            if (!PartyIdExists(gADOConnection, txtRefName->text(), custCode))
                Tell("Customer information not saved", ui::Icon::Critical, title);
        };

        if (mstrMode == "A") {
            if (!checkRight(2))
                return;
            if (PartyIdExists(gADOConnection, txtRefName->text())) {
                Tell(" Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!",
                     ui::Icon::Critical, title);
                txtRefName->setFocus();
                txtRefName->selectAll();
                return;
            }
            if (!Value_Assign(true))
                return notSaved(0);
            Tell("Customer information Added", ui::Icon::Information, title);
            if (!btnNew->isEnabled())
                hide(); // the opener that waits reads the new customer from here
        } else if (mstrMode == "C") {
            if (!checkRight(3) || !checkAdminType("Accesss Denied", title))
                return;
            if (!btnNew->isEnabled()) {
                btnRemove->setEnabled(false);
                return;
            }
            if (!Value_Assign(false))
                return notSaved(mlngCustCode);
            Tell("Customer Details are Updated!!", ui::Icon::Information, title);
            btnNew_Click();
        }
    });
}

// The customer row, its ledger account, its products list and, for a new customer, the extra
// addresses kept for it are written in one transaction: all or nothing. A duplicate ID (a
// customer saved at the same moment at another counter) has been told by then; false also then.
bool frmCustomer::Value_Assign(bool insert) {
    const CustomerRecord entered = record();
    CustomerRecord stored = entered;
    const QList<CustomerProduct> list = products();
    const bool saved = saveInTransaction(
        "Value_Assign",
        [&]() -> std::optional<Saved> {
            stored = entered; // a second attempt starts again from what the window holds
            if (insert)
                Customer_Save(gADOConnection, stored, gUserCode, mbooApprovalRequired);
            else if (!Customer_Update(gADOConnection, stored, gUserCode, mbooApprovalRequired))
                return std::nullopt;
            Save_CustomerProducts(gADOConnection, stored.CustCode, list, gBranchCode);
            if (insert)
                SaveCustomerAddresses(gADOConnection, stored.CustCode, mPendingAddresses);
            return Saved{stored.CustCode, stored.CustName, insert && !btnNew->isEnabled(), stored.CustRefName};
        },
        " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!", txtRefName,
        windowTitle());
    if (!saved)
        return false;
    mlngCustCode = stored.CustCode;
    mlngCustomerAccountCode = stored.CustomerAccountCode;
    if (insert) {
        mPendingAddresses.clear();
        m_customerStored = true;
    }
    return true;
}

// ---- delete ----

// The refusal of a customer that a document or account still names; the message names the
// kind of document that holds it where there is one.
static std::optional<MasterWindow::Refusal> customerInUse(db::Connection& c, int custCode, const QString& title) {
    const char* table = DocumentNamingCustomer(c, custCode);
    QString text;
    if (table)
        text = QString(QLatin1String(table) == QLatin1String("DC")           ? "The Customer Already Exist in Delivery Chellan "
                       : QLatin1String(table) == QLatin1String("ORDERENTRY") ? "The Customer Already Exist in Sales Order "
                                                                             : "The Customer Already Exist in Sales Entry ") +
               "\r\n" + " Cannot be Delete ";
    else if (CustomerInUse(c, custCode))
        text = QStringLiteral("Cannot Remove This Customer. Because it contains one or more of your Entries!");
    if (text.isEmpty())
        return std::nullopt;
    return MasterWindow::Refusal{text, ui::Icon::Information, title};
}

void frmCustomer::btnRemove_Click() {
    run("btnRemove_Click", [this] {
        const QString title = windowTitle();
        const bool idEmpty = txtRefName->text().trimmed().isEmpty();
        const bool loaded = !idEmpty && !txtName->text().trimmed().isEmpty();
        if (removeEntry(
            {.code = loaded ? mlngCustCode : 0,
             .adminOnly = true,
             .nothing = {idEmpty ? "Please Select the Customer Id " : "Please Select the Customer Name ",
                         ui::Icon::Information, title, idEmpty ? txtRefName : txtName},
             .fixed = [this, title](int code) -> std::optional<Refusal> {
                 if (code == kDefaultCustomer)
                     return Refusal{"This Is Default Customer And Cannot be Remove", ui::Icon::Information, title, txtName};
                 if (code == kCashCustomer)
                     return Refusal{"Customer Name Cannot be Deleted!!!\rThis Name is Default to the Setting!!!!",
                                    ui::Icon::Critical, "Warning...."};
                 return std::nullopt;
             },
             .inUse = [title](db::Connection& c, int code) { return customerInUse(c, code, title); },
             .question = "Are you sure to Remove the Customer? ",
             .questionTitle = title,
             .ignored = {"Deletion of Customer Ignored!", ui::Icon::Information, title},
             .remove = [](db::Connection& c, int code) { Customer_Delete(c, code); },
             .done = {"Existing Customer Removed!", ui::Icon::Information, title}}))
            btnNew_Click();
    });
}

// ---- extra addresses ----

void frmCustomer::cmdMoreAddress_Click() {
    run("cmdMoreAddress_Click", [this] {
        auto& dialog = ui::WindowRegistry::single<frmCustomerMoreAddress>();
        if (m_customerStored)
            dialog.CustomerAddress(mlngCustCode);
        else
            dialog.CustomerAddress(mlngCustCode, mPendingAddresses);
        dialog.lblCustomerName->setText(txtName->text().trimmed());
        dialog.Form_Load();
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    });
}

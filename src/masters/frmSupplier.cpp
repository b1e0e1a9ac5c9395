#include "masters/frmSupplier.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/AccountStore.h"
#include "masters/CustomerStore.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;
using quillora::ui::Icon;

namespace {
const QString kSupplierForm = QStringLiteral("frmSupplier");
const QString kIdTaken =
    QStringLiteral(" * Given Supplier Id Already Exists in Account Master . Please Choose Another Supplier ID!!");
const QString kInEntries = QStringLiteral("Cannot Remove This Supplier. Because it contains one or more of your Entries!");
} // namespace

frmSupplier::frmSupplier(QWidget* parent) : MasterWindow(kSupplierForm, QStringLiteral("Supplier"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmSupplier::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmSupplier::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmSupplier::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmSupplier::btnExit_Click);
    connect(btnSearchSupplier, &QPushButton::clicked, this, &frmSupplier::btnSearchSupplier_Click);
    connect(btnSupplierID, &QPushButton::clicked, this, &frmSupplier::btnSupplierID_Click);
    bindKey(txtRefName, Qt::Key_F2, [this] { txtRefName_KeyDown(); });
    whenLeft(txtRefName, [this] { txtRefName_LostFocus(); });
    for (QLineEdit* b : {txtRefName, txtName})
        setTyping(b, Typing::NoQuotes | Typing::UpperCase);
    setTyping(box(QStringLiteral("txtCreditDays")), Typing::Numeric);
    for (const char* line : {"txtAdd1", "txtAdd2", "txtAdd3", "txtAdd4"}) {
        QLineEdit* b = box(QLatin1String(line));
        whenLeft(b, [b] { b->setText(b->text().toUpper()); });
    }
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmSupplier::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(kSupplierForm);
        Company_State();
        Purchase_Account();
        resetLists();
        box(QStringLiteral("txtCreditDays"))->setText(QStringLiteral("0"));
        box(QStringLiteral("txtCreditLimit"))->setText(QStringLiteral("0"));
        setMode(Mode::New);
    });
}

// A new supplier is proposed the company's state.
void frmSupplier::Company_State() {
    mlngStateCode = Get_CoStateCode(gADOConnection);
    if (GetData(QStringLiteral("STATEMASTER"), QStringLiteral("StateCode"), mlngStateCode)) {
        txtStateID->setText(gstrSearchID.trimmed());
        txtStateName->setText(gstrSearchName.trimmed());
    }
}

// ... and the purchase account that comes with the database.
void frmSupplier::Purchase_Account() {
    mlngPurchaseAccountCode = kPurchaseAccount;
    if (GetData(QStringLiteral("ACCMASTER"), QStringLiteral("AcCode"), kPurchaseAccount)) {
        box(QStringLiteral("txtPurchaseAccountCodeID"))->setText(gstrSearchID.trimmed());
        box(QStringLiteral("txtPurchaseAccountName"))->setText(gstrSearchName.trimmed());
    }
}

void frmSupplier::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        Clear_Fields();
        Company_State();
        // A supplier saved without a purchase account would post its purchases nowhere.
        Purchase_Account();
        setMode(Mode::New);
        mlngSuppCode = 0;
        resetLists();
        txtRefName->setFocus();
    });
}

void frmSupplier::RestoreItem() {
    run(QStringLiteral("RestoreItem"), [this] {
        const db::Recordset row = masters::RestoreItem(gADOConnection, mlngSuppCode);
        if (row.RecordCount() < 1) {
            Clear_Fields();
            setMode(Mode::New);
            return;
        }
        showSupplier(row);
        setMode(Mode::Edit);
    });
}

void frmSupplier::enterLoadedState() {
    mlngSuppCode = glngSearchCode;
    RestoreItem();
}

void frmSupplier::refuseId() {
    Tell(kIdTaken, Icon::Critical, windowTitle());
    txtRefName->setFocus();
    txtRefName->selectAll();
}

void frmSupplier::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!adding && !checkAdminType(QStringLiteral("Access denied"), QStringLiteral("Warning")))
            return;
        if (!checkFilled(txtRefName, QStringLiteral("Enter the Supplier ID to Save"), kSupplierForm) ||
            !checkFilled(txtName, QStringLiteral("Enter the Supplier Name to Save"), kSupplierForm) ||
            !checkFilled(txtStateID, QStringLiteral("Enter the State ID to Save"), kSupplierForm) ||
            !checkFilled(txtStateName, QStringLiteral("Enter the State Name to Save"), kSupplierForm))
            return;
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!adding && mlngSuppCode == 0) {
            Tell(QStringLiteral("The Supplier is not Found; Nothing is Saved"), Icon::Information);
            return;
        }
        SupplierRecord supplier = record();
        if (SupplierId_Taken(gADOConnection, supplier.SuppRefName, adding ? 0 : mlngSuppCode)) {
            refuseId();
            return;
        }
        bool gone = false;
        const bool saved = saveInTransaction(
            QStringLiteral("Value_Assign"),
            [&]() -> std::optional<Saved> {
                const Author audit{gUserCode, mbooApprovalRequired};
                if (adding) {
                    supplier.SuppCode = 0;
                    supplier.SupplierAccountCode = mlngSupplierAccountCode;
                    Supplier_Save(gADOConnection, supplier, audit);
                    return Saved{supplier.SuppCode, supplier.SuppName, true};
                }
                if (!Supplier_Update(gADOConnection, supplier, audit)) {
                    gone = true;
                    return std::nullopt;
                }
                return Saved{supplier.SuppCode, supplier.SuppName, false};
            },
            kIdTaken, txtRefName, windowTitle());
        if (gone)
            Tell(QStringLiteral("The Supplier is not Found; Nothing is Saved"), Icon::Information);
        if (!saved)
            return;
        gNextNumber = supplier.SuppCode;
        Tell(adding ? QStringLiteral("Supplier Name Added!!") : QStringLiteral("Supplier Details are Updated!!"),
             Icon::Information);
        btnNew_Click();
    });
}

void frmSupplier::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString title = windowTitle();
        Removal removal;
        removal.code = Row_Exists(gADOConnection, "SUPPLIER", "SuppCode", mlngSuppCode) ? mlngSuppCode : 0;
        removal.adminOnly = true;
        removal.nothing = {QStringLiteral("Please Give Proper Supplier Name."), Icon::Information, {}, txtRefName};
        removal.inUse = [title](db::Connection& c, int code) -> std::optional<Refusal> {
            switch (Supplier_Use(c, code)) {
            case SupplierUse::None:
                return std::nullopt;
            case SupplierUse::PurchaseDocument:
                return Refusal{QStringLiteral("The Supplier Already Exist in Purchase Order...!\n Cannot be Delete ....!"),
                               Icon::Information, title};
            default:
                return Refusal{kInEntries, Icon::Information, title};
            }
        };
        removal.question = QStringLiteral("Are you sure to delete this Supplier?");
        removal.ignored = {QStringLiteral("Remove Process Ignored"), Icon::Information, title};
        // Only the supplier's own ledger account goes with it.
        removal.remove = [](db::Connection& c, int code) { Supplier_Delete(c, code); };
        removal.done = {QStringLiteral("Supplier Removed"), Icon::Information, title};
        if (removeEntry(removal))
            btnNew_Click();
    });
}

void frmSupplier::btnExit_Click() {
    closeAsking();
}

void frmSupplier::btnSearchSupplier_Click() {
    run(QStringLiteral("btnSearchSupplier_Click"), [this] {
        txtRefName_KeyDown();
        txtRefName->setFocus();
    });
}

void frmSupplier::btnSupplierID_Click() {
    btnNew_Click();
}

void frmSupplier::txtRefName_KeyDown() {
    run(QStringLiteral("txtRefName_KeyDown"), [this] {
        const Found found = search({QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), QStringLiteral("SuppRefName"),
                                    QStringLiteral("SuppName"), QString()},
                                   txtRefName->text().trimmed(), txtName->text().trimmed());
        if (found.code <= 0)
            return; // a loaded supplier stays loaded, under its code
        txtName->setFocus();
        if (GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), found.code)) {
            enterLoadedState();
            return;
        }
        txtRefName->clear();
        txtName->clear();
        mlngSuppCode = 0;
    });
}

// An ID that names a supplier loads it; an unknown ID is the ID of a new supplier (or the new
// ID of the supplier shown).
void frmSupplier::txtRefName_LostFocus() {
    run(QStringLiteral("txtRefName_LostFocus"), [this] {
        const QString id = txtRefName->text().trimmed();
        if (id.isEmpty() || gbooSubFormOpen || gbooSearchOpen)
            return;
        if (GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppRefName"), 0, id))
            enterLoadedState();
    });
}

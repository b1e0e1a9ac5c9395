#include "masters/frmCustomerMoreAddress.h"
#include "core/Formatting.h"
#include "core/Public_Dec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;

frmCustomerMoreAddress::frmCustomerMoreAddress(QWidget* parent)
    : MasterWindow(QStringLiteral("frmCustomerMoreAddress"), QStringLiteral("Customer More Address"),
                   Options{.refuseApostrophe = false}, parent) {
    auto* grid = new QGridLayout(this);
    lblCustomerName = new QLabel(QStringLiteral("CUSTOMER NAME"), this);
    lblCustomerName->setObjectName("lblCustomerName");
    grid->addWidget(lblCustomerName, 0, 0, 1, 2);
    cmbCustAddCode = new QComboBox(this);
    cmbCustAddCode->setObjectName("cmbCustAddCode");
    cmbCustAddCode->setEditable(true);
    grid->addWidget(new QLabel(QStringLiteral("Address Code"), this), 1, 0);
    grid->addWidget(cmbCustAddCode, 1, 1);
    whenLeft(cmbCustAddCode, [this] { cmbCustAddCode_LostFocus(); });
    for (int i = 0; i < 5; ++i) {
        txtAddress[i] = new QLineEdit(this);
        txtAddress[i]->setObjectName(QStringLiteral("txtAddress%1").arg(i + 1));
        selectOnEntry(txtAddress[i]);
        grid->addWidget(new QLabel(i == 0 ? QStringLiteral("Address") : QString(), this), i + 2, 0);
        grid->addWidget(txtAddress[i], i + 2, 1);
    }
    btnNew = makeButton("btnNew", "&New", "Click here to New");
    btnSave = makeButton("btnSave", "&Save", "Click here to Save/Update  Inforamation");
    btnDelete = makeButton("btnDelete", "&Delete", "Click here to Delete");
    btnClose = makeButton("btnClose", "&Close", "Click here to Close the Form");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnDelete, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 2);
    setModeButtons(btnNew, btnSave, btnDelete);
    setMode(Mode::New);

    connect(btnNew, &QPushButton::clicked, this, &frmCustomerMoreAddress::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomerMoreAddress::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmCustomerMoreAddress::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmCustomerMoreAddress::btnClose_Click);
    // An address line keeps its apostrophe.
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
}

void frmCustomerMoreAddress::CustomerAddress(int lngCustCode) {
    mlngCustCode = lngCustCode;
    m_book.emplace(gADOConnection, lngCustCode);
}

void frmCustomerMoreAddress::CustomerAddress(int lngCustCode, QList<masters::CustomerAddressRow>& pending) {
    mlngCustCode = lngCustCode;
    m_book.emplace(pending);
}

void frmCustomerMoreAddress::Form_Load() {
    run("Form_Load", [this] {
        cmbCustAddCode->clear();
        Load_cmbCustAddCode();
        btnNew_Click();
    });
}

void frmCustomerMoreAddress::Load_cmbCustAddCode() {
    run("Load_cmbCustAddCode", [this] {
        cmbCustAddCode->clear();
        for (int number : m_book->codes())
            cmbCustAddCode->addItem(QString::number(number));
        cmbCustAddCode->setCurrentIndex(-1);
    });
}

void frmCustomerMoreAddress::Clear_Fields() {
    for (QLineEdit* line : txtAddress)
        line->clear();
    setMode(Mode::New);
}

void frmCustomerMoreAddress::btnNew_Click() {
    run("btnNew_Click", [this] {
        cmbCustAddCode->clear();
        cmbCustAddCode->clearEditText();
        Clear_Fields();
        Load_cmbCustAddCode();
    });
}

void frmCustomerMoreAddress::cmbCustAddCode_LostFocus() {
    run("cmbCustAddCode_LostFocus", [this] {
        const int number = int(leadingNumber(cmbCustAddCode->currentText()));
        const std::optional<masters::AddressLines> found = m_book->find(number);
        if (!found)
            return;
        mlngAddressCode = number;
        for (int i = 0; i < 5; ++i)
            txtAddress[i]->setText((*found)[size_t(i)]);
        setMode(Mode::Edit);
    });
}

masters::AddressLines frmCustomerMoreAddress::lines() const {
    masters::AddressLines l;
    for (int i = 0; i < 5; ++i)
        l[size_t(i)] = txtAddress[i]->text();
    return l;
}

bool frmCustomerMoreAddress::linesEmpty() const {
    for (const QLineEdit* line : txtAddress)
        if (!line->text().trimmed().isEmpty())
            return false;
    return true;
}

bool frmCustomerMoreAddress::Save_Check() {
    const QString title = windowTitle();
    if (linesEmpty())
        Tell("Please Enter the Address !!", ui::Icon::Information, title);
    else if (mlngCustCode < 1)
        Tell("No Customer is Available", ui::Icon::Information, title);
    else if (lblCustomerName->text().trimmed().isEmpty())
        Tell("Invalid Customer Name", ui::Icon::Information, title);
    else
        return true;
    return false;
}

int frmCustomerMoreAddress::CustomerAddress_Add() {
    return m_book->add(lines());
}

void frmCustomerMoreAddress::btnSave_Click() {
    run("btnSave_Click", [this] {
        if (!Save_Check())
            return;
        if (mode() == Mode::New) {
            mlngAddressCode = CustomerAddress_Add();
            Tell("Save Successfully", ui::Icon::Information, windowTitle());
        } else if (!m_book->update(int(leadingNumber(cmbCustAddCode->currentText())), lines())) {
            Tell("Update Process Ignored", ui::Icon::Information);
            return;
        } else {
            Tell("Updated Successfully", ui::Icon::Information, windowTitle());
        }
        btnNew_Click();
        txtAddress[0]->setFocus();
    });
}

bool frmCustomerMoreAddress::Delete_Check() {
    const QString title = windowTitle();
    if (linesEmpty())
        Tell("No Address To Remove!!", ui::Icon::Information, title);
    else if (cmbCustAddCode->currentText().trimmed().isEmpty())
        Tell("Invalid Customer Address Code", ui::Icon::Information, title);
    else
        return true;
    return false;
}

void frmCustomerMoreAddress::btnDelete_Click() {
    run("btnDelete_Click", [this] {
        if (!Delete_Check())
            return;
        if (ui::MsgBox("Are You Sure To Remove ", ui::Buttons::YesNo, ui::Icon::Question, windowTitle()) !=
                ui::Answer::Yes ||
            !m_book->remove(mlngAddressCode)) {
            Tell("Remove Process Ignored", ui::Icon::Information);
            return;
        }
        Tell("Remove Successfully", ui::Icon::Information, windowTitle());
        btnNew_Click();
    });
}

void frmCustomerMoreAddress::btnClose_Click() {
    run("btnClose_Click", [this] { closeAsking(); });
}

#include "shell/frmCompany.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmStateMaster.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/CompanyStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

using namespace Public_Dec;
using namespace quillora::shell;
using quillora::Tell;
using quillora::ui::Icon;

namespace {

const QString kCompanyForm = QStringLiteral("frmCompany");

enum Handling { AsTyped, UpperOnLeave, LookupBox };

struct Field {
    const char* label; // nullptr: shares the label of the row above
    const char* box;
    const char* column; // nullptr: a look-up box, saved through its code
    int maxLength;      // 0: no limit
    const char* tip;
    Handling handling;
};

// The boxes in tab order.
constexpr Field kCompanyFields[] = {
    {"Company Name", "txtCoName", "CoName", 50, "Company Name", UpperOnLeave},
    {"Company Message", "txtCoMessage01", "CoMessage01", 50, "Company Message", AsTyped},
    {"Short Name", "txtCoShortName", "CoShortName", 50, "Short Name", UpperOnLeave},
    {"Authorised Designation", "txtAuthorisedDesignation", "AuthorisedDesignation", 50, "Authorised Designation",
     UpperOnLeave},
    {"Person Name", "txtAuthorisedPersonName", "AuthorisedPersonName", 50, "Person Name", AsTyped},
    {"Address", "txtCoAdd1", "CoAdd1", 50, "Address1", UpperOnLeave},
    {nullptr, "txtCoAdd2", "CoAdd2", 50, "Address2", UpperOnLeave},
    {nullptr, "txtCoAdd3", "CoAdd3", 50, "Address3", UpperOnLeave},
    {nullptr, "txtCoAdd4", "CoAdd4", 50, "Address4", UpperOnLeave},
    {nullptr, "txtCoAdd5", "CoAdd5", 50, "Address5", UpperOnLeave},
    {"Area ID/Name", "txtAreaID", nullptr, 10, "Enter or Select Area ID", LookupBox},
    {nullptr, "txtAreaName", nullptr, 50, "Enter Area Name", LookupBox},
    {"State ID/Name", "txtStateID", nullptr, 10, "Enter or Select State ID", LookupBox},
    {nullptr, "txtStateName", nullptr, 50, "Enter State Name", LookupBox},
    {"Phone No(s)", "txtCoPhone1", "CoPhone1", 0, "Phone Numbers", AsTyped},
    {nullptr, "txtCoPhone2", "CoPhone2", 0, "Phone Numbers", AsTyped},
    {"Email ID", "txtEmailID", "EMailID", 0, "Email ID", AsTyped},
    {"Fax No", "txtFaxNumber", "FaxNumber", 0, "Fax Number", AsTyped},
    {"Telegram", "txtTelegram", "TeleGram", 0, "Telegram", AsTyped},
    {"Web Address", "txtWebPage", "WebPage", 0, "Web Address", AsTyped},
    {"PAN", "txtCoPAN", "CoPAN", 0, "PAN", AsTyped},
    {"TIN NO", "txtCoGST", "CoGST", 0, "TIN Number", AsTyped},
    {"Central Excise No", "txtCoCEN", "CoCEN", 0, "Central Excise Number", AsTyped},
    {"License", "txtCoLicense", "CoLicense", 50, "License", AsTyped},
    {"CST", "txtCoCST", "CoCST", 0, "CST", AsTyped},
    {"Assessment Circle", "txtCoRange", "CoRange", 0, "Assessment Circle", AsTyped},
};

// Columns the operator does not see: carried from the load to the save.
constexpr std::pair<const char*, const char*> kHidden[] = {{"txtTelexNo1", "TelexNo1"},
                                                          {"txtTelexNo2", "TelexNo2"},
                                                          {"txtCoGreeting", "CoGreeting"},
                                                          {"txtAboutProducts", "AboutProducts"},
                                                          {"txtCoCollectorate", "CoCollectorate"}};

} // namespace

frmCompany::frmCompany(QWidget* parent) : MasterWindow(kCompanyForm, QStringLiteral("Company Details"), Options{}, parent) {
    buildControls();
    connect(btnSave, &QPushButton::clicked, this, &frmCompany::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCompany::btnExit_Click);
    const auto pair = [this](const char* id, const char* name, int* code, const char* table, const char* word,
                             QPushButton* search, QPushButton* clear, QPushButton* add,
                             std::function<QWidget*()> master) {
        const QString t = QLatin1String(table);
        const QString w = QLatin1String(word);
        return &addLookupPair({.idBox = box(QLatin1String(id)), .nameBox = box(QLatin1String(name)), .code = code,
                               .lookup = {t, w + QStringLiteral("Code"), w + QStringLiteral("ID"),
                                          w + QStringLiteral("Name"), {}},
                               .search = search, .clear = clear, .add = add, .typed = LookupPair::Typed::None,
                               .leave = LookupPair::Leave::Warn, .heldBySubForm = true,
                               .missing = QStringLiteral(" ID Not Available in %1Master ! \rPlease Insert the ID Info "
                                                         "in %1Master ")
                                              .arg(w),
                               .icon = Icon::Critical, .title = QStringLiteral("Warning"),
                               .addWindow = std::move(master)});
    };
    m_state = pair("txtStateID", "txtStateName", &glngStateCode, "STATEMASTER", "State", btnSearchState, btnStateID,
                   btnAddState, [] { return static_cast<QWidget*>(&quillora::ui::WindowRegistry::single<frmStateMaster>()); });
    m_area = pair("txtAreaID", "txtAreaName", &mlngAreaCode, "AREAMASTER", "Area", btnSearchArea, btnAreaID, btnAddArea,
                  [] { return static_cast<QWidget*>(&quillora::ui::WindowRegistry::single<frmAreaMaster>()); });
    for (const Field& f : kCompanyFields) {
        QLineEdit* edit = box(QLatin1String(f.box));
        if (f.handling == UpperOnLeave)
            whenLeft(edit, [edit] { edit->setText(edit->text().toUpper()); });
        if (f.handling == LookupBox)
            quillora::setTyping(edit, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    }
    installKeys([] {}, [this] { btnSave_Click(); });
    Form_Load();
}

void frmCompany::buildControls() {
    auto* grid = new QGridLayout;
    int row = -1;
    for (const Field& f : kCompanyFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(f.box));
        edit->setToolTip(QLatin1String(f.tip));
        if (f.maxLength)
            edit->setMaxLength(f.maxLength);
        m_boxes.insert(QLatin1String(f.box), edit);
        // A label starts a row; the boxes without one sit beside (pairs, phones) or below (address) it.
        const bool beside = !f.label && f.handling != UpperOnLeave;
        if (!beside)
            ++row;
        if (f.label)
            grid->addWidget(new QLabel(QLatin1String(f.label), this), row, 0);
        grid->addWidget(edit, row, beside ? 2 : 1);
    }
    auto picture = [this](const char* name, QStyle::StandardPixmap icon, const char* tip) {
        QPushButton* b = makeButton(name, QString(), QLatin1String(tip));
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    btnSearchArea = picture("btnSearchArea", QStyle::SP_FileDialogContentsView, "Search for Area ID and Name");
    btnAreaID = picture("btnAreaID", QStyle::SP_LineEditClearButton, "Clear ID & Name");
    btnAddArea = picture("btnAddArea", QStyle::SP_FileDialogNewFolder, "Click here to Add Area");
    btnSearchState = picture("btnSearchState", QStyle::SP_FileDialogContentsView, "Search for State ID and Name");
    btnStateID = picture("btnStateID", QStyle::SP_LineEditClearButton, "Clear ID & Name");
    btnAddState = picture("btnAddState", QStyle::SP_FileDialogNewFolder, "Click here to Add State");
    auto buttonsOf = [&](QPushButton* a, QPushButton* b, QPushButton* c) {
        auto* line = new QHBoxLayout;
        for (QPushButton* p : {a, b, c})
            line->addWidget(p);
        return line;
    };
    grid->addLayout(buttonsOf(btnSearchArea, btnAreaID, btnAddArea), 6, 3);
    grid->addLayout(buttonsOf(btnSearchState, btnStateID, btnAddState), 7, 3);

    // The boxes the operator does not see.
    auto* hidden = new QWidget(this);
    hidden->hide();
    for (const auto& [name, column] : kHidden) {
        auto* edit = new QLineEdit(hidden);
        edit->setObjectName(QLatin1String(name));
        m_boxes.insert(QLatin1String(name), edit);
    }

    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this Form"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);
    auto* status = new QStatusBar(this);
    for (const char* text : {"F1 - Help", "F4 - Exit", "F10 - Save"})
        status->addWidget(new QLabel(QLatin1String(text), status));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(status);
}

void frmCompany::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        mbooApprovalRequired = Check_ApprovalRequired(kCompanyForm);
        Load_Company();
        box("txtCoName")->setFocus();
        box("txtCoName")->selectAll();
    });
}

void frmCompany::Load_Company() {
    run(QStringLiteral("Load_Company"), [this] {
        const std::optional<QVariantMap> row = Read_Company(gADOConnection);
        if (!row)
            return;
        for (const Field& f : kCompanyFields)
            if (f.column)
                box(QLatin1String(f.box))->setText(row->value(QString::fromLatin1(f.column).toLower()).toString());
        for (const auto& [name, column] : kHidden)
            box(QLatin1String(name))->setText(row->value(QString::fromLatin1(column).toLower()).toString());
        glngStateCode = row->value(QStringLiteral("statecode")).toInt();
        mlngAreaCode = row->value(QStringLiteral("areacode")).toInt();
        for (const LookupPair* pair : {m_state, m_area}) {
            // A stored code whose master row is gone stays as it is: the save writes it back.
            const int stored = *pair->code;
            if (stored > 0 && !fetchPair(*pair, stored))
                *pair->code = stored;
        }
    });
}

bool frmCompany::Save_Check() {
    if (box("txtCoName")->text().trimmed().isEmpty()) {
        Tell(QStringLiteral("Please Enter the Company Name"), Icon::Information, windowTitle());
        return true;
    }
    return !checkFilled(box("txtStateID"), QStringLiteral("Enter the StateID")) ||
           !checkFilled(box("txtStateName"), QStringLiteral("Enter the StateName"));
}

void frmCompany::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (Save_Check() || !checkRight(3))
            return;
        CompanyValues values;
        for (const Field& f : kCompanyFields)
            if (f.column)
                values.texts.insert(QLatin1String(f.column), box(QLatin1String(f.box))->text().trimmed());
        for (const auto& [name, column] : kHidden)
            values.texts.insert(QLatin1String(column), box(QLatin1String(name))->text().trimmed());
        values.StateCode = glngStateCode;
        values.AreaCode = mlngAreaCode;
        values.approved = !mbooApprovalRequired;
        Save_Company(gADOConnection, values);
        Tell(QStringLiteral("Company details has been saved successfully"), Icon::Information, windowTitle());
    });
}

void frmCompany::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [this] { closeAsking(); });
}

#include "shell/frmFormRights.h"
#include "core/Public_Dec.h"
#include "platform/ui/FlexGrid.h"
#include "shell/modSearch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <array>

using namespace Public_Dec;
using quillora::Tell;
using quillora::ui::Icon;

namespace {

const QString kFormRightsForm = QStringLiteral("frmFormRights");
const QString kFormRightsCaption = QStringLiteral("User Form  Rights");

// The right columns of the grid, from column 5 on, and of FORMRIGHTS, in the same order.
constexpr int kFirstRight = 5;
constexpr std::array<const char*, 12> kRightColumns{"DataAccess", "DataSave",    "DataUpdate", "DataDelete",
                                                    "DataPreview", "DataPrint",  "DataProcess", "DataExport",
                                                    "DataSMS",     "DataEmail",  "DataCancel", "DataAuthorise"};
constexpr std::array<const char*, 12> kRightHeaders{"Access", "Save",   "Update", "Delete", "Preview", "Print",
                                                    "Process", "Export", "SMS",    "Email",  "Cancel",  "Authorise"};

const QColor kGranted(192, 255, 192);
const QColor kRefused(255, 128, 0);

} // namespace

frmFormRights::frmFormRights(QWidget* parent)
    : MasterWindow(kFormRightsForm, kFormRightsCaption, {.escapeAsks = true, .captionShowsMode = true}, parent) {
    buildControls();

    connect(cmdSearchUserID, &QPushButton::clicked, this, &frmFormRights::cmdSearchUserID_Click);
    connect(cmdClearUser, &QPushButton::clicked, this, &frmFormRights::cmdClearUser_Click);
    // A right flips as its cell becomes current; grdAllForms_Click itself does nothing more.
    connect(grdAllForms, &QTableWidget::currentCellChanged, this, &frmFormRights::grdAllForms_EnterCell);
    connect(grdAllForms, &QTableWidget::cellDoubleClicked, this, &frmFormRights::grdAllForms_DblClick);
    connect(cmdProcess, &QPushButton::clicked, this, &frmFormRights::cmdProcess_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmFormRights::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmFormRights::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmFormRights::cmdDelete_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmFormRights::btnCancel_Click);
    bindKey(txtUserId, Qt::Key_F2, [this] { txtUserId_KeyDown(); });
    for (auto enter : {Qt::Key_Return, Qt::Key_Enter}) {
        bindKey(txtUserId, Qt::CTRL | enter, [this] { txtUserName->setFocus(); txtUserName->selectAll(); });
        bindKey(txtUserName, Qt::CTRL | enter, [this] { txtUserId->setFocus(); txtUserId->selectAll(); });
    }
    txtUserId->installEventFilter(this);
    txtUserName->installEventFilter(this);
    installKeys([this] { cmdNew_Click(); }, [this] { cmdSave_Click(); });

    Form_Load();
}

void frmFormRights::buildControls() {
    auto box = [this](const char* name, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        return edit;
    };
    Label1 = new QLabel(QStringLiteral("User ID & Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtUserId = box("txtUserId", QStringLiteral("Select User Id"));
    txtUserName = box("txtUserName", QStringLiteral("Select User Name"));
    cmdSearchUserID = makeButton("cmdSearchUserID", QStringLiteral("..."), QStringLiteral("Enter Or Select User Id And Name"));
    cmdClearUser = makeButton("cmdClearUser", QStringLiteral("X"), QStringLiteral("Clear ID And Name"));
    grdAllForms = new quillora::ui::FlexGrid(this);
    grdAllForms->setObjectName(QStringLiteral("grdAllForms"));
    cmdProcess = makeButton("cmdProcess", QStringLiteral("P&rocess"), QStringLiteral("Click here to List Form Rights"));
    cmdNew = makeButton("cmdNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New"));
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    cmdDelete = makeButton("cmdDelete", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete Information"));
    btnCancel = makeButton("btnCancel", QStringLiteral("&Close"), QStringLiteral("Click here to Close the Form"));
    setModeButtons(cmdNew, cmdSave, cmdDelete);

    auto* layout = new QGridLayout(this);
    auto* user = new QHBoxLayout;
    user->addWidget(Label1);
    user->addWidget(txtUserId);
    user->addWidget(txtUserName);
    user->addWidget(cmdSearchUserID);
    user->addWidget(cmdClearUser);
    layout->addLayout(user, 0, 0);
    layout->addWidget(grdAllForms, 1, 0);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdProcess, cmdNew, cmdSave, cmdDelete, btnCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons, 2, 0);
}

void frmFormRights::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        User_Action(gUserCode, kFormRightsCaption, QStringLiteral(""), gBranchCode, gFinYearCode, 1);
        cmdDelete->setEnabled(false);
        Grid_AlignAllForm();
        ALL_AllForms();
        Clear_Fields();
    });
}

void frmFormRights::Grid_AlignAllForm() {
    run(QStringLiteral("Grid_AlignAllForm"), [this] {
        // Rebuilding the grid moves no right cell: only the operator's moves flip one.
        const QSignalBlocker quiet(grdAllForms);
        grdAllForms->setRows(1);
        grdAllForms->setCols(kFirstRight + int(kRightColumns.size()));
        grdAllForms->Clear();
        const std::array<std::pair<const char*, int>, kFirstRight> fixed{
            {{"", 500}, {"FormCode", 0}, {"FormType", 0}, {"Form Name", 0}, {"Screen Discription", 3400}}};
        for (int c = 0; c < kFirstRight; ++c) {
            grdAllForms->setTextMatrix(0, c, QLatin1String(fixed[c].first));
            grdAllForms->setColWidth(c, fixed[c].second);
        }
        grdAllForms->setColAlignment(0, Qt::AlignCenter);
        grdAllForms->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
        for (int i = 0; i < int(kRightHeaders.size()); ++i) {
            const int c = kFirstRight + i;
            grdAllForms->setTextMatrix(0, c, QLatin1String(kRightHeaders[i]));
            grdAllForms->setColWidth(c, c == 16 ? 900 : 800);
            grdAllForms->setColAlignment(c, Qt::AlignCenter);
        }
    });
}

void frmFormRights::ALL_AllForms() {
    run(QStringLiteral("ALL_AllForms"), [this] {
        const QSignalBlocker quiet(grdAllForms);
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT FormCode,FormName,FormDescription FROM FORMMASTER ORDER BY FormDescription"));
        for (; !rs.eof(); rs.moveNext())
            grdAllForms->AddItem(QStringList{QString(), rs.getString(QStringLiteral("FormCode")), QString(),
                                             rs.getString(QStringLiteral("FormName")),
                                             rs.getString(QStringLiteral("FormDescription"))}
                                     .join(QLatin1Char('\t')));
    });
}

void frmFormRights::setRight(int row, int col, bool granted) {
    grdAllForms->setTextMatrix(row, col, granted ? QStringLiteral("1") : QStringLiteral("0"));
    grdAllForms->item(row - grdAllForms->FixedRows(), col)->setBackground(granted ? kGranted : kRefused);
}

void frmFormRights::ReStore_Rights() {
    run(QStringLiteral("ReStore_Rights"), [this] {
        QStringList columns;
        for (const char* c : kRightColumns)
            columns << QStringLiteral("FORMRIGHTS.%1").arg(QLatin1String(c));
        auto rs = gADOConnection.query(QStringLiteral("SELECT FORMRIGHTS.FormCode,%1 FROM FORMRIGHTS INNER JOIN "
                                                      "FORMMASTER ON FORMMASTER.FormCode=FORMRIGHTS.FormCode "
                                                      "WHERE FORMRIGHTS.UserCode=?")
                                           .arg(columns.join(QLatin1Char(','))),
                                       {m_userCode});
        if (rs.RecordCount() == 0)
            return;
        m_loading = true;
        setMode(Mode::Edit);
        for (; !rs.eof(); rs.moveNext()) {
            const QString code = rs.getString(QStringLiteral("FormCode"));
            for (int row = 1; row < grdAllForms->Rows(); ++row) {
                if (grdAllForms->TextMatrix(row, 1) != code)
                    continue;
                for (int i = 0; i < int(kRightColumns.size()); ++i)
                    setRight(row, kFirstRight + i, rs.getLong(1 + i) == 1);
            }
        }
        m_loading = false;
    });
}

void frmFormRights::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [this] {
        txtUserId->clear();
        txtUserName->clear();
        m_userCode = 0;
        if (!txtUserId->isEnabled()) {
            txtUserId->setEnabled(true);
            txtUserId->setFocus();
        }
    });
}

void frmFormRights::txtUserId_KeyDown() {
    const Found found = search({QStringLiteral("USERMASTER"), QStringLiteral("UserCode"), QStringLiteral("UserName"),
                                QStringLiteral("LoginName"), QString()},
                               txtUserId->text().trimmed(), txtUserName->text().trimmed());
    m_userCode = found.code;
    txtUserId->setText(found.id);
    txtUserName->setText(found.name);
    Grid_AlignAllForm();
    ALL_AllForms();
    ReStore_Rights();
}

void frmFormRights::cmdSearchUserID_Click() {
    run(QStringLiteral("cmdSearchUserID_Click"), [this] { txtUserId_KeyDown(); });
}

void frmFormRights::cmdClearUser_Click() {
    run(QStringLiteral("cmdClearUser_Click"), [this] {
        txtUserId->clear();
        txtUserName->clear();
        m_userCode = 0;
        txtUserId->setFocus();
    });
}

void frmFormRights::grdAllForms_EnterCell() {
    run(QStringLiteral("grdAllForms_EnterCell"), [this] {
        const int row = grdAllForms->Row();
        const int col = grdAllForms->Col();
        if (m_loading || row < 1 || col < kFirstRight)
            return;
        setRight(row, col, modSearch::CodeValue(grdAllForms->TextMatrix(row, col)) == 0);
    });
}

void frmFormRights::grdAllForms_DblClick() {
    run(QStringLiteral("grdAllForms_DblClick"), [this] {
        const int col = grdAllForms->Col();
        if (grdAllForms->Row() != 1 || col < kFirstRight)
            return;
        // The whole column takes the opposite of the first window's right, colours included.
        const bool grant = modSearch::CodeValue(grdAllForms->TextMatrix(1, col)) != 1;
        for (int row = 1; row < grdAllForms->Rows(); ++row)
            setRight(row, col, grant);
    });
}

void frmFormRights::cmdProcess_Click() {
    run(QStringLiteral("cmdProcess_Click"), [this] {
        Grid_AlignAllForm();
        ALL_AllForms();
    });
}

void frmFormRights::cmdNew_Click() {
    run(QStringLiteral("cmdNew_Click"), [this] {
        setMode(Mode::New);
        Grid_AlignAllForm();
        ALL_AllForms();
        Clear_Fields();
        txtUserId->setFocus();
    });
}

// Rights are the administrator's to give: the menu shows this window to him alone, and the
// save and the delete check it again.
bool frmFormRights::checkAdministrator() {
    if (gUserCode == gAdminUserCode)
        return true;
    Tell(QStringLiteral("Only the Administrator can change User Rights"), Icon::Critical, windowTitle());
    return false;
}

void frmFormRights::cmdSave_Click() {
    run(QStringLiteral("btnUpdate_Click"), [this] {
        if (!checkAdministrator())
            return;
        if (txtUserId->text().isEmpty() || m_userCode < 1) {
            Tell(QStringLiteral("Enter the User Name to Save"), Icon::Information, windowTitle());
            txtUserId->setFocus();
            return;
        }
        const QString ignored = QStringLiteral("Save Process Ignored");
        // With no window registered there is nothing to grant; the user's rows stay.
        if (grdAllForms->Rows() <= 1) {
            Tell(ignored, Icon::Information, caption());
            return;
        }
        QStringList columns{QStringLiteral("UserCode"), QStringLiteral("FormCode"), QStringLiteral("DataFormName")};
        QStringList marks{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        for (const char* c : kRightColumns) {
            columns << QLatin1String(c);
            marks << QStringLiteral("?");
        }
        const QString insert = QStringLiteral("INSERT INTO FORMRIGHTS (%1) VALUES (%2)")
                                   .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        const bool saved = saveInTransaction(
            QStringLiteral("btnUpdate_Click"),
            [&]() -> std::optional<Saved> {
                gADOConnection.execute(QStringLiteral("DELETE FROM FORMRIGHTS WHERE UserCode=?"), {m_userCode});
                for (int row = 1; row < grdAllForms->Rows(); ++row) {
                    quillora::db::Params values{m_userCode, modSearch::CodeValue(grdAllForms->TextMatrix(row, 1)),
                                                grdAllForms->TextMatrix(row, 3)};
                    for (int i = 0; i < int(kRightColumns.size()); ++i)
                        values << (grdAllForms->TextMatrix(row, kFirstRight + i) == QLatin1String("1") ? 1 : 0);
                    gADOConnection.execute(insert, values);
                }
                return Saved{m_userCode, txtUserName->text(), false};
            },
            ignored, txtUserId, caption());
        if (!saved)
            return;
        Tell(QStringLiteral("Save Successfully"), Icon::Information, caption());
        cmdNew_Click();
    });
}

void frmFormRights::cmdDelete_Click() {
    run(QStringLiteral("cmdDelete_Click"), [this] {
        if (!checkAdministrator())
            return;
        if (m_userCode < 1) {
            Tell(QStringLiteral("Please select an user to delete"), Icon::Information, windowTitle());
            return;
        }
        if (quillora::ui::MsgBox(QStringLiteral("Are you sure to delete"), quillora::ui::Buttons::YesNo,
                                 Icon::Question) == quillora::ui::Answer::No)
            return;
        const int code = m_userCode;
        if (!deleteInTransaction(QStringLiteral("cmdDelete_Click"), code, [code] {
                gADOConnection.execute(QStringLiteral("DELETE FROM FORMRIGHTS WHERE UserCode=?"), {code});
            }))
            return;
        Tell(QStringLiteral("Delete sucessfully"), Icon::Information);
        cmdNew_Click();
    });
}

void frmFormRights::btnCancel_Click() {
    closeAsking();
}

bool frmFormRights::txtUserId_KeyPress(const QString& text) {
    return typedIntoUserBox(txtUserId, text);
}

bool frmFormRights::txtUserName_KeyPress(const QString& text) {
    return typedIntoUserBox(txtUserName, text);
}

bool frmFormRights::typedIntoUserBox(QLineEdit* box, const QString& text) {
    if (text.size() != 1 || !text.at(0).isPrint() || text == QLatin1String(" "))
        return false;
    if (text != QLatin1String("'") && text != QLatin1String("\"")) {
        box->setText(text);
        run(box->objectName() + QStringLiteral("_KeyPress"), [this] { txtUserId_KeyDown(); });
    }
    return true;
}

bool frmFormRights::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtUserId || watched == txtUserName)) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (watched == txtUserId ? txtUserId_KeyPress(text) : txtUserName_KeyPress(text)) {
            event->accept();
            return true;
        }
    }
    return MasterWindow::eventFilter(watched, event);
}

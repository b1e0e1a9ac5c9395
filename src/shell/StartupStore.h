#pragma once
// The statements of the start-up chain, on the shared connection: the current financial year,
// the company row, the sign-in check, the user's branches, the financial years, the branch's
// godowns and the billing counters.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace quillora::shell {

// An entry of a drop-down list: the text shown and the code it carries.
struct ListEntry {
    int code = 0;
    QString text;
};

// The FinYearCode of the first year marked current, if any.
std::optional<int> CurrentFinYearCode();

// Copies the first COMPANY row into the company fields of the sign-in record; without a row
// nothing changes.
void LoadCompanyDetails();

struct SignInCheck {
    enum Result { UnknownUser, WrongPassword, Accepted } result = UnknownUser;
    int userCode = 0;
    QString userName;
    short userType = 0;
};
// Finds the user by login name and checks the typed password against the stored hash. A
// stored value that is not a password hash (empty, NULL) never matches.
SignInCheck CheckSignIn(const QString& loginName, const QString& password);

// The BRANCHUSERS branch codes of the user, in the order the database returns them.
QList<int> UserBranchCodes(int userCode);
// The user's branches that exist in BRANCHMASTER, by name.
QList<ListEntry> UserBranches(int userCode);
// Every financial year's code, the current one first.
QList<int> FinYearCodes();

struct FinYear {
    QDate start;
    QDate end;
    bool closed = false;
};
std::optional<FinYear> FinYearOf(int finYearCode);

struct BranchGodown {
    int GodownCode = 0;
    QString GodownId;
    QString GodownName;
};
// The godowns attached to the branch, with their ID and name (empty when the godown is gone).
QList<BranchGodown> BranchGodowns(int branchCode);

// The first counter whose computer name is this computer's, whatever the letter case.
std::optional<int> CounterOfComputer(const QString& computerName);
// Every billing counter, by name.
QList<ListEntry> Counters();

} // namespace quillora::shell

#pragma once
// Statements of the branch master: the BRANCHMASTER row and the branch's computers, users and
// godowns. No widget in here.
#include "platform/db/Connection.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace quillora::shell {

// The text columns of a branch the window edits, in the order it writes them.
const QStringList& BranchTextColumns();

struct BranchValues {
    QVariantMap texts; // by the names of BranchTextColumns()
    int AreaCode = 0;
    int StateCode = 0;
    int DefaultGodownCode = 0;
    int GodownSelectionRequiredOnSales = 0;
    bool approved = true;
};

struct BranchComputer {
    QString ComputerName, ComputerIP, ComputerID;
    int AutoLoad = 0;
};
struct BranchUser {
    int UserCode = 0;
    QString UserName, LoginName;
};
struct BranchListGodown {
    int GodownCode = 0;
    QString GodownID, GodownName; // empty when the godown is gone
    int IsActive = 0;
};
struct BranchLists {
    QList<BranchComputer> computers;
    QList<BranchUser> users;
    QList<BranchListGodown> godowns;
};

// Every column of the branch by name (lower case); nullopt when there is none.
std::optional<QVariantMap> Read_Branch(db::Connection& c, int branchCode);
// The branch's computers, users (those still in USERMASTER) and godowns (ID and name empty
// for a godown that is gone).
QList<BranchComputer> Read_BranchComputers(db::Connection& c, int branchCode);
QList<BranchUser> Read_BranchUsers(db::Connection& c, int branchCode);
QList<BranchListGodown> Read_BranchGodowns(db::Connection& c, int branchCode);

// The code of a new branch: the highest plus 1. It must be drawn inside the transaction that
// inserts the branch: the drawing is serialised until that transaction ends.
int Gen_BranchCode(db::Connection& c);
// Adds the branch under a code drawn by Gen_BranchCode and returns the code (inside the
// caller's transaction).
int INSERT_DATA(db::Connection& c, const BranchValues& branch);
// Rewrites the branch; false when there is no such branch.
bool UPDATE_DATA(db::Connection& c, int branchCode, const BranchValues& branch);
// Each replaces one of the branch's lists (inside the caller's transaction, after the branch
// row is written).
void Save_BranchComputer(db::Connection& c, int branchCode, const QList<BranchComputer>& computers);
void Save_BranchUsers(db::Connection& c, int branchCode, const QList<BranchUser>& users);
void Save_BranchGodowns(db::Connection& c, int branchCode, const QList<BranchListGodown>& godowns);

enum class BranchRemoval { Removed, NotFound, SignedIn, InUse };
// Removes the branch with its lists and authorisation rows, unless it is the branch signed in
// or a document or number series names it (inside the caller's transaction).
BranchRemoval Remove_Branch(db::Connection& c, int branchCode);

} // namespace quillora::shell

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
// The branch's computers, users (those still in USERMASTER) and godowns.
BranchLists Read_BranchLists(db::Connection& c, int branchCode);

// Adds the branch under the next code (the highest plus 1), drawn by the insert itself inside
// the caller's transaction, and returns the code.
int Insert_Branch(db::Connection& c, const BranchValues& branch);
// Rewrites the branch; false when there is no such branch.
bool Update_Branch(db::Connection& c, int branchCode, const BranchValues& branch);
// Replaces the branch's three lists (inside the caller's transaction).
void Save_BranchLists(db::Connection& c, int branchCode, const BranchLists& lists);

enum class BranchRemoval { Removed, NotFound, SignedIn, InUse };
// Removes the branch with its lists and authorisation rows, unless it is the branch signed in
// or a document or number series names it (inside the caller's transaction).
BranchRemoval Remove_Branch(db::Connection& c, int branchCode);

} // namespace quillora::shell

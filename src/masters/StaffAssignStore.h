#pragma once
// The bulk assignments of the sales staff: customers to a salesman, salesmen to a sales
// executive. Table and column names come from the two fixed assignments below. No widget here.
#include "platform/db/Connection.h"

#include <QList>
#include <QString>

namespace quillora::masters {

// Members (the rows handed out) and their head (the one they are handed to).
struct Assignment {
    const char* memberTable; // CUSTOMER, SALESMAN
    const char* memberCode;
    const char* memberRef;
    const char* memberName;
    const char* memberHead; // the member's column that holds the head's code; 0 = none
    const char* headTable;  // SALESMAN, SALESEXECUTIVEMASTER
    const char* headCode;
    const char* headName;
};
extern const Assignment kCustomersToSalesman;
extern const Assignment kSalesmenToExecutive;

struct Member {
    int code = 0;
    QString ref;
    QString name;
    int headCode = 0;
    QString headName; // empty when the member has no head or its head is no longer stored
};

// The members in name order; `only`: those of `chosen`; `unassigned`: those without a head
// (both: both conditions). Every member is listed, whether or not any head is stored.
QList<Member> ListMembers(db::Connection& c, const Assignment& a, bool only, bool unassigned, int chosen);

struct Ticked {
    int code = 0;
    bool ticked = false;
};
// Inside the caller's transaction: every ticked member gets `chosen` as its head; a listed
// member left unticked that has `chosen` loses it. Members that were not listed keep their
// head. Returns the number of member rows changed.
int SaveAssignment(db::Connection& c, const Assignment& a, int chosen, const QList<Ticked>& rows);

} // namespace quillora::masters

#pragma once
// The extra delivery addresses of a customer, numbered from 1 within the customer. No widget here.
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace quillora::masters {

using AddressLines = std::array<QString, 5>;

struct CustomerAddressRow {
    int CustomerAddressCode = 0;
    AddressLines lines;
};

// The addresses of one customer as the addresses window edits them. Of a saved customer they
// are its stored rows, each change written at once in a transaction of its own. Of a customer
// still being entered they are kept in a list that the customer's save writes, inside its own
// transaction, under the code the customer gets then (SaveCustomerAddresses): an address
// stored under a code drawn in advance would go to whichever customer takes that code.
class CustomerAddressBook {
public:
    CustomerAddressBook(db::Connection& c, int custCode) : m_c(&c), m_custCode(custCode) {}
    explicit CustomerAddressBook(QList<CustomerAddressRow>& pending) : m_pending(&pending) {}

    // The numbers, in ascending order.
    QList<int> codes() const;
    std::optional<AddressLines> find(int number) const;
    // Adds the address (lines trimmed) under the next number and returns that number.
    int add(const AddressLines& lines);
    // False when there is no address of that number.
    bool update(int number, const AddressLines& lines);
    bool remove(int number);

private:
    db::Connection* m_c = nullptr;
    int m_custCode = 0;
    QList<CustomerAddressRow>* m_pending = nullptr;
};

// Stores the addresses kept for a new customer under its code. Run inside the save's transaction.
void SaveCustomerAddresses(db::Connection& c, int custCode, const QList<CustomerAddressRow>& rows);

} // namespace quillora::masters

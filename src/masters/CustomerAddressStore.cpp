#include "masters/CustomerAddressStore.h"
#include "core/MasterStore.h"

#include <algorithm>

namespace quillora::masters {

using db::TextValue;

namespace {

AddressLines trimmed(const AddressLines& lines) {
    AddressLines t;
    for (size_t i = 0; i < lines.size(); ++i)
        t[i] = lines[i].trimmed();
    return t;
}

db::Params lineValues(const AddressLines& lines) {
    db::Params values;
    for (const QString& line : trimmed(lines))
        values << TextValue(line);
    return values;
}

// The next number is drawn by the insert itself, so it is the highest of the customer's rows
// at that moment plus 1, drawn after any other counter adding an address at the same moment.
int insertNext(db::Connection& c, int custCode, const AddressLines& lines) {
    LockCodes(c, QStringLiteral("CUSTOMERADDRESSES"));
    return c.query(QStringLiteral("INSERT INTO CUSTOMERADDRESSES (CustomerCode, CustomerAddressCode, Address1, "
                                  "Address2, Address3, Address4, Address5) VALUES (?, (SELECT "
                                  "COALESCE(MAX(CustomerAddressCode), 0) + 1 FROM CUSTOMERADDRESSES WHERE "
                                  "CustomerCode = ?), ?, ?, ?, ?, ?) RETURNING CustomerAddressCode"),
                   db::Params{custCode, custCode} + lineValues(lines))
        .getInt(0);
}

} // namespace

QList<int> CustomerAddressBook::codes() const {
    QList<int> numbers;
    if (m_pending) {
        for (const CustomerAddressRow& row : *m_pending)
            numbers << row.CustomerAddressCode;
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    for (db::Recordset rs = m_c->query(QStringLiteral("SELECT CustomerAddressCode FROM CUSTOMERADDRESSES WHERE "
                                                      "CustomerCode = ? ORDER BY CustomerAddressCode"),
                                       {m_custCode});
         !rs.eof(); rs.moveNext())
        numbers << rs.getInt(0);
    return numbers;
}

std::optional<AddressLines> CustomerAddressBook::find(int number) const {
    if (m_pending) {
        for (const CustomerAddressRow& row : *m_pending)
            if (row.CustomerAddressCode == number)
                return row.lines;
        return std::nullopt;
    }
    const db::Recordset rs = m_c->query(QStringLiteral("SELECT Address1, Address2, Address3, Address4, Address5 FROM "
                                                       "CUSTOMERADDRESSES WHERE CustomerCode = ? AND "
                                                       "CustomerAddressCode = ?"),
                                        {m_custCode, number});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    AddressLines lines;
    for (int i = 0; i < 5; ++i)
        lines[size_t(i)] = rs.getString(i);
    return lines;
}

int CustomerAddressBook::add(const AddressLines& lines) {
    if (m_pending) {
        const QList<int> numbers = codes();
        const int next = numbers.isEmpty() ? 1 : numbers.last() + 1;
        m_pending->append({next, trimmed(lines)});
        return next;
    }
    db::Transaction tx(*m_c);
    const int number = insertNext(*m_c, m_custCode, lines);
    tx.commit();
    return number;
}

bool CustomerAddressBook::update(int number, const AddressLines& lines) {
    if (m_pending) {
        for (CustomerAddressRow& row : *m_pending)
            if (row.CustomerAddressCode == number) {
                row.lines = trimmed(lines);
                return true;
            }
        return false;
    }
    db::Transaction tx(*m_c);
    const qint64 n = m_c->execute(QStringLiteral("UPDATE CUSTOMERADDRESSES SET Address1 = ?, Address2 = ?, "
                                                 "Address3 = ?, Address4 = ?, Address5 = ? WHERE CustomerCode = ? "
                                                 "AND CustomerAddressCode = ?"),
                                  lineValues(lines) + db::Params{m_custCode, number});
    if (n == 0)
        return false; // rolled back
    tx.commit();
    return true;
}

bool CustomerAddressBook::remove(int number) {
    if (m_pending)
        return m_pending->removeIf([number](const CustomerAddressRow& r) { return r.CustomerAddressCode == number; }) > 0;
    db::Transaction tx(*m_c);
    if (m_c->execute(QStringLiteral("DELETE FROM CUSTOMERADDRESSES WHERE CustomerCode = ? AND CustomerAddressCode = ?"),
                     {m_custCode, number}) == 0)
        return false;
    tx.commit();
    return true;
}

void SaveCustomerAddresses(db::Connection& c, int custCode, const QList<CustomerAddressRow>& rows) {
    for (const CustomerAddressRow& row : rows)
        c.execute(QStringLiteral("INSERT INTO CUSTOMERADDRESSES (CustomerCode, CustomerAddressCode, Address1, "
                                 "Address2, Address3, Address4, Address5) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  db::Params{custCode, row.CustomerAddressCode} + lineValues(row.lines));
}

} // namespace quillora::masters

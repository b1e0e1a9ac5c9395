// Two counters saving new customers at the same moment: each gets a code and a ledger account
// of its own, and an ID taken meanwhile by the other counter is told as the window's duplicate.
#include "customer_fixture.h"

#include <QThread>
#include <future>
#include <thread>

using namespace quillora;
using namespace Public_Dec;
using test::CustomerWindowTest;

namespace {

class CustomerConcurrencyTest : public CustomerWindowTest {
protected:
    // The other counter: on a connection of its own it adds the customer `id` and keeps its
    // transaction open for a moment after `inserted` is set, while this counter saves.
    std::thread otherCounter(const QString& id, std::promise<int>& inserted) {
        return std::thread([this, id, &inserted] {
            db::Connection other;
            other.open(settings);
            masters::CustomerRecord c;
            c.CustRefName = id;
            c.CustName = id + " STORES";
            c.values = {{"CustGrCode", 1}, {"CustState", 33}};
            {
                db::Transaction tx(other);
                masters::Customer_Save(other, c, 1, false);
                inserted.set_value(c.CustCode);
                QThread::msleep(700);
                tx.commit();
            }
            other.close();
        });
    }
};

TEST_F(CustomerConcurrencyTest, TwoCountersGetDistinctCodesAndAccounts) {
    fill("RAVI");
    std::promise<int> inserted;
    std::thread other = otherCounter("ANAND", inserted);
    const int otherCode = inserted.get_future().get();
    w->btnSave_Click(); // waits for the other counter, then draws the next code
    other.join();
    EXPECT_EQ(lastMessage(), "Customer information Added");
    EXPECT_EQ(otherCode, 4000001);
    EXPECT_EQ(w->mlngCustCode, 4000002);
    auto accounts = db().query("SELECT AcCode, AcRefName FROM ACCMASTER WHERE AcMlCo = 20009 ORDER BY AcCode");
    ASSERT_EQ(accounts.RecordCount(), 2);
    EXPECT_EQ(accounts.getString(1), "ANAND");
    accounts.moveNext();
    EXPECT_EQ(accounts.getInt(0), 4000002);
    EXPECT_EQ(accounts.getString(1), "RAVI");
    EXPECT_EQ(db().scalar("SELECT CustomerAccountCode FROM CUSTOMER WHERE CustRefName = 'RAVI'").toInt(), 4000002);
}

TEST_F(CustomerConcurrencyTest, AnIdSavedMeanwhileAtTheOtherCounterIsADuplicate) {
    fill("RAVI");
    std::promise<int> inserted;
    std::thread other = otherCounter("RAVI", inserted);
    inserted.get_future().get();
    w->btnSave_Click();
    other.join();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(lastMessage(), " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMER WHERE CustRefName = 'RAVI'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0) << "no database error was logged";
}

} // namespace

// A counter killed (SIGKILL) while it saves bills in a loop leaves no part of a
// bill behind: a child process saves bills of the busy counter (PosBills.h) on
// a connection of its own until it is killed at a random moment, a few times
// over; every bill in the database is whole after each kill.
#include "PosBills.h"

#include "core/Public_Dec.h"

#include <QRandomGenerator>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace salestest {
namespace {

using namespace quillora::sales;

class PosKillTest : public PosBills {
protected:
  // Starts a counter saving bills from bill `first` on until it is killed.
  pid_t startCounter(int first) {
    const pid_t pid = fork();
    if (pid != 0)
      return pid;
    // The child: its own connection, never the parent's, and no way back into
    // the test.
    quillora::db::Connection c;
    c.open(settings);
    for (int i = first;; ++i)
      Save_SalesDocument(c, busyBill(i), QStringLiteral("frmSalesPOS"));
  }
};

TEST_F(PosKillTest, ACounterKilledWhileSavingLeavesNoPartOfABill) {
  teaShop();
  int bills = 0;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = startCounter(round * 1000);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(
        400 + QRandomGenerator::global()->bounded(600)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the counter stopped by itself";
    const int now = expectEveryBillWhole();
    EXPECT_GE(now, bills);
    bills = now;
  }
  EXPECT_GT(bills, 0) << "no bill was saved before the kills";
}

} // namespace
} // namespace salestest

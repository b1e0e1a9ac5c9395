// quillora-shopgen: a shop's two years of documents and vouchers in a new database, for the stock benchmarks.
//   quillora-shopgen --engine sqlite|postgres --database NAME [--scale 1.0] [--seed N]
// The database is dropped and made again first.
#include "BenchDb.h"
#include "ShopGenerator.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace quillora;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        const auto target = bench::targetFromArgs(args);
        const int i = int(args.indexOf(QStringLiteral("--scale")));
        const double scale = i > 0 && i + 1 < args.size() ? args.at(i + 1).toDouble() : 1.0;
        const int s = int(args.indexOf(QStringLiteral("--seed")));
        const unsigned seed = s > 0 && s + 1 < args.size() ? args.at(s + 1).toUInt() : 20240401;
        QElapsedTimer timer;
        timer.start();
        bench::recreate(target);
        db::Connection c;
        c.open(target);
        const auto n = bench::generateShop(c, bench::ShopSize::scaled(scale), seed);
        // A shop's server has vacuumed and analysed its tables long since; so does this one.
        if (!c.dialect().isSQLite())
            c.executeScript(QStringLiteral("VACUUM ANALYZE;"));
        std::printf("%s: %lld purchase lines (%lld godown rows), %lld sales lines, %lld sales return lines, "
                    "%lld purchase return lines, %lld serial rows, %lld vouchers (%lld rows) settling %lld bills "
                    "in %.1f s\n",
                    qPrintable(target.describe()), n.purchaseLines, n.purchaseGodownRows, n.salesLines,
                    n.salesReturnLines, n.purchaseReturnLines, n.serialNumbers, n.vouchers, n.voucherRows,
                    n.settledBills, timer.elapsed() / 1000.0);
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "quillora-shopgen: %s\n", qPrintable(e.description()));
        return 1;
    }
}

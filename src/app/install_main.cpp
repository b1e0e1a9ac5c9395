// quillora-install: applies the schema to an empty database and adds the rows a new shop
// needs, with the administrator's password typed at the terminal or read from a file.
#include "core/Installer.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

using namespace quillora;

namespace {

QString readHidden(const char* prompt) {
    std::fprintf(stderr, "%s", prompt);
    termios old{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~ECHO;
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    static QTextStream in(stdin); // one stream, so a piped answer's second line is not lost
    const QString line = in.readLine();
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &old);
        std::fprintf(stderr, "\n");
    }
    return line;
}

QString adminPassword(const QString& file) {
    if (!file.isEmpty())
        return db::ConnectionSettings::readPasswordFile(file);
    const QString first = readHidden("Password for the administrator (ADMIN): ");
    const QString again = readHidden("Type it again: ");
    if (first != again)
        throw db::DbError(5, QStringLiteral("The two passwords differ"));
    return first;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Creates the Quillora database: schema and first rows."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("config"), QStringLiteral("Connection settings file."), QStringLiteral("ini"),
                      db::ConnectionSettings::defaultIniPath()});
    parser.addOption({QStringLiteral("admin-password-file"),
                      QStringLiteral("File holding the administrator's password (owner-readable only)."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("schema"), QStringLiteral("Schema folder."), QStringLiteral("dir"),
                      install::defaultSchemaDir()});
    parser.process(app);

    try {
        const auto settings = db::ConnectionSettings::load(parser.value(QStringLiteral("config")));
        db::Connection c;
        c.open(settings);
        if (install::hasTables(c)) {
            std::fprintf(stderr, "%s already has tables: nothing installed.\n", qPrintable(settings.describe()));
            return 2;
        }
        install::Options options;
        options.schemaDir = parser.value(QStringLiteral("schema"));
        options.adminPassword = adminPassword(parser.value(QStringLiteral("admin-password-file")));
        install::installDatabase(c, options);
        std::printf("Installed the schema into %s.\n", qPrintable(settings.describe()));
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "quillora-install: %s\n", qPrintable(e.description()));
        return 1;
    }
}

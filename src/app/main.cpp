// Quillora_ZR: opens the shared connection, loads the settings and shows the main window.
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

using namespace Public_Dec;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillora_ZR"));

    Assign_memVariables();
    try {
        gADOConnection.open(gConnectionSettings);
        auto rs = gADOConnection.query(QStringLiteral("SELECT FinYearCode FROM FINYEARMASTER WHERE CurrentFinYear=1"));
        if (rs.RecordCount() > 0)
            gFinYearCode = rs.getInt(0);
    } catch (const quillora::db::DbError& e) {
        Log_Error(QStringLiteral("Quillora_ZR"), QStringLiteral("main"), e);
        quillora::ui::MsgBox(QStringLiteral("DataBase Not Found (or) Corrupted"), quillora::ui::Buttons::OK,
                             quillora::ui::Icon::Critical, QStringLiteral("Quillora_ZR"));
        return 1;
    }
    Initial_Settings();

    QMainWindow main;
    main.setObjectName(QStringLiteral("frmMainZR"));
    main.setWindowTitle(QStringLiteral("Quillora_ZR"));
    main.setCentralWidget(new QLabel(gConnectionString, &main));
    main.statusBar()->showMessage(gWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));
    main.resize(1024, 700);
    gMainForm = &main;
    main.show();
    const int rc = app.exec();
    gADOConnection.close();
    return rc;
}

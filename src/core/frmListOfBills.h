#pragma once
// The bills an account still owes on, shown from an entry window (the invoice's Ctrl+F9): number,
// date, amount, what was received or adjusted and the balance of each, their totals in the status
// bar, and a printed copy through the text-report engine.
#include "platform/ui/ListView.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

class frmListOfBills : public QDialog {
    Q_OBJECT
public:
    explicit frmListOfBills(QWidget* parent = nullptr);

    quillora::ui::ListView* lvwBillDetails;
    QLabel* lblParty;
    QPushButton* btnPrint;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;
    QStatusBar* sbrTotal;

    // Lists the open bills of the account and totals them; the party's name heads the list and
    // the print.
    void Load_Bills(int acCode, const QString& partyName);
    // A panel of sbrTotal, from 1: "Total", the count of bills, then the totals of the amount,
    // received and balance columns.
    QString Panel(int index) const;
    // The list as a text report (Print.Txt or the printer, as the settings say).
    void btnPrint_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLabel*> m_panels;
};

namespace modGenCoding {
// Shows the open bills of an account (of any group) in frmListOfBills, modally, without its
// Accept button. An account that does not exist shows nothing; one with no open bill says so.
// The two further arguments are the caller's and change nothing.
void Restore_OutStandingDetails(int acCode, int unused1 = 0, int unused2 = 0);
} // namespace modGenCoding

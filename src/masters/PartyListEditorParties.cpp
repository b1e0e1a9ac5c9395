// The party side of the party list editor: the party list, restoring one party's stored
// values, and the save of the ticked parties.
#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "masters/GridCellEditor.h"
#include "masters/PartyListEditor.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;

namespace quillora::masters {

using ui::Icon;

int PartyListEditor::partyTypeOf(const QComboBox* box) const {
    return box->currentData().toInt() == kCustomerParty ? kCustomerParty : kSupplierParty;
}

void PartyListEditor::cmdClearParty_Click() {
    clearPair(*m_partyPair);
}

void PartyListEditor::cmdClearRestoreParty_Click() {
    run(QStringLiteral("cmdClearRestoreParty_Click"), [this] {
        m_restoreMode = false;
        clearPair(*m_restorePair);
    });
}

void PartyListEditor::cmdPartyProcess_Click() {
    run(QStringLiteral("cmdPartyProcess_Click"), [this] { Restore_AssignParties(); });
}

void PartyListEditor::Restore_AssignParties() {
    const QString procedure = m_design.kind == PartyListKind::PriceList ? QStringLiteral("Restore_PriceListAssignCustomer")
                                                                          : QStringLiteral("Restore_DiscountAssignCustomer");
    run(procedure, [this] {
        lvwCustomer->Clear();
        QList<Listed> parties;
        if (m_restoreMode) {
            // The restored party's type becomes the type of the save.
            cmbPartyType->setCurrentIndex(cmbRestorePartyType->currentIndex());
            if (lngRestorePartyCode > 0)
                parties = Read_RestoreParty(gADOConnection, m_design.kind, partyTypeOf(cmbRestorePartyType),
                                            lngRestorePartyCode);
        } else {
            parties = Read_Parties(gADOConnection, partyTypeOf(cmbPartyType), lngPartyCode);
        }
        for (const Listed& p : parties) {
            ui::ListItem* row = lvwCustomer->addListItem(QString::number(lvwCustomer->count() + 1));
            row->setSubItems(1, QString::number(p.code));
            row->setSubItems(2, p.id);
            row->setSubItems(3, p.name);
            row->setChecked(false);
        }
    });
}

void PartyListEditor::cmdRestore_Click() {
    run(QLatin1String(m_design.restoreButton) + QStringLiteral("_Click"), [this] {
        if (txtRestorePartyId->text().trimmed().isEmpty()) {
            Tell(QStringLiteral("Select Any Party For Restore"), Icon::Information, windowTitle());
            return;
        }
        m_restoreMode = true;
        Restore_AssignParties();
        Restore_Items();
    });
}

QList<Listed> PartyListEditor::gridLines() const {
    QList<Listed> lines;
    for (int r = 1; r < grdItems->Rows(); ++r)
        lines.append({grdItems->TextMatrix(r, 1).toInt(), {}, {}, leadingNumber(grdItems->TextMatrix(r, 4))});
    return lines;
}

void PartyListEditor::cmdSave_Click() {
    run(QStringLiteral("cmdSave_Click"), [this] {
        if (!checkRight(2))
            return;
        const QString title = windowTitle();
        if (lvwCustomer->count() == 0) {
            Tell(QStringLiteral("Atleast one party Wants To Save"), Icon::Information, title);
            return;
        }
        if (grdItems->Rows() <= 1) {
            Tell(QStringLiteral("Atleast One Item Want To Save"), Icon::Information, title);
            return;
        }
        PartyListSave save;
        save.partyType = partyTypeOf(cmbPartyType);
        save.itemWise = cmbProcessType->currentIndex() == 1;
        save.lines = gridLines();
        save.removedItems = m_removedItems;
        if (const std::optional<int> bad = FirstRefusedLine(m_design.kind, save.lines)) {
            Tell(m_design.kind == PartyListKind::Discount
                     ? QStringLiteral("Discount % Should be between 0 and 100")
                     : QStringLiteral("Item Rate Should not be Negative"),
                 Icon::Information, title);
            grdItems->setRow(*bad + 1);
            grdItems->setCol(4);
            txtValueGrid->openOnCurrentCell();
            return;
        }
        for (int i = 1; i <= lvwCustomer->count(); ++i)
            if (lvwCustomer->ListItems(i)->Checked())
                save.parties.append(lvwCustomer->ListItems(i)->SubItems(1).toInt());
        if (save.parties.isEmpty()) {
            Tell(QStringLiteral("No Party is Ticked; Nothing is Saved"), Icon::Information, title);
            return;
        }
        try {
            db::Transaction tx(gADOConnection);
            Save_PartyList(gADOConnection, m_design.kind, save, gBranchCode);
            logAction(2, QStringLiteral(""));
            tx.commit();
        } catch (const std::exception& e) {
            Log_Error(formName(), m_design.kind == PartyListKind::PriceList ? QStringLiteral("SAVE_ITEMPRICELIST")
                                                                            : QStringLiteral("SAVE_ITEMDISCOUNT"),
                      e);
            Tell(QStringLiteral("The Save Failed and was Undone; Nothing is Saved"), Icon::Critical, title);
            return;
        }
        Tell(QStringLiteral("Record Saved Successfully"), Icon::Information, title);
        cmdNew_Click();
        cmdNew->setFocus();
    });
}

} // namespace quillora::masters

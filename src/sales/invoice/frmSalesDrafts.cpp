// The draft of the invoice being keyed: after every added line the window's lines are kept as the
// signed-in counter's draft (sales document store, draft tables of their own), so that lines keyed
// before the program ended without closing the window come back when the window is opened again.
// The operator's save, New and closing the window discard the draft. Only a new invoice is kept as
// a draft: an opened saved invoice stays as it is stored until it is saved again.
#include "sales/invoice/frmSales.h"

#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Public_Dec;
namespace docstore = quillora::sales;

void frmSales::installDrafts() {
    plugins.deleteDrafts = [this] { Delete_DraftMode_Data(); };
    plugins.storeDraft = [this] { Save_DraftMode_Data(); };
    Restore_DraftMode_Data();
}

void frmSales::Delete_DraftMode_Data() {
    run(QStringLiteral("Delete_DraftMode_Data"), [&] { docstore::Delete_SalesDraft(gADOConnection); });
}

void frmSales::Save_DraftMode_Data() {
    run(QStringLiteral("Save_DraftMode_Data"), [&] {
        if (Tag != QLatin1String("0"))
            return;
        docstore::Save_SalesDraft(gADOConnection, keyedDocument());
    });
}

// A removed line leaves the draft at once: the draft is rewritten from the lines still on screen.
void frmSales::Remove_DraftMode_Data() {
    Save_DraftMode_Data();
}

void frmSales::Restore_DraftMode_Data() {
    run(QStringLiteral("Restore_DraftMode_Data"), [&] {
        const std::optional<docstore::SalesDocument> d = docstore::Load_SalesDraft(gADOConnection);
        if (!d)
            return;
        if (d->header.Customer > 0 &&
            GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), d->header.Customer)) {
            txtCustRefName->setText(gstrSearchID.trimmed());
            txtCustomer->setText(gstrSearchName.trimmed());
            mlngCustCode = d->header.Customer;
            Customer_Chosen();
        }
        Restore_SalesItems(*d);
        Restore_GoDownItems(*d);
        for (const docstore::SerialRow& s : d->serials) {
            auto* it = lvwItemDetails->addListItem(QString::number(lvwItemDetails->count() + 1));
            const QStringList cells{txtSalesNo->text().trimmed(), QString::number(s.ItemCode), s.SerialNumber,
                                    QString::number(s.GodownCode), QString::number(s.ItemRate, 'g', 15),
                                    s.PurchaseNo, QString::number(s.PurchaseRate, 'g', 15),
                                    QString::number(s.PurchaseFinYearCode)};
            for (int i = 0; i < cells.size(); ++i)
                it->setSubItems(i + 1, cells[i]);
        }
        // A draft took nothing from stock: its lines count in full in the stock checks.
        for (int r = 1; r < grdItem->Rows(); ++r)
            grdItem->setTextMatrix(r, modSales::col::RestoredQty, QString());
        for (int i = 1; i <= lvwDupItem->count(); ++i) {
            lvwDupItem->ListItems(i)->setSubItems(modSales::dup::RestoredQty, QString());
            lvwDupItem->ListItems(i)->setSubItems(20, QString());
        }
        for (int i = 1; i <= lvwFreeItemInfo->count(); ++i)
            lvwFreeItemInfo->ListItems(i)->setSubItems(modSales::fre::RestoredQty, QString());
        modInvoice::Retax_Lines(*grdItem, *grdTax, cmbSalesTaxType->currentIndex(), mbooVATSale);
        Cal_NetAmount();
        mlngDraftMode = 1;
    });
}

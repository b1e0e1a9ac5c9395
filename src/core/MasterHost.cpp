#include "core/MasterHost.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace quillora {

using namespace Public_Dec;

namespace {

// Ends the modal showing of a master window: when the window hides itself (its work is done)
// or when it is closed.
class ModalEnd : public QObject {
public:
    ModalEnd(QDialog& host, QWidget& master) : QObject(&host), m_host(host) { master.installEventFilter(this); }
    bool hiddenBySelf() const { return m_hidden && !m_closing; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            m_closing = true;
        else if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden() && !m_hidden) {
            m_hidden = true;
            m_host.done(m_closing ? QDialog::Rejected : QDialog::Accepted);
        }
        return false;
    }

private:
    QDialog& m_host;
    bool m_hidden = false;
    bool m_closing = false;
};

} // namespace

std::optional<AddedMaster> ShowMasterModally(QWidget& master, QWidget* opener) {
    gbooMasterAdded = false;
    QDialog host(opener);
    host.setWindowTitle(master.windowTitle());
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    // Opened to add: the save hands the entry back and hides the window, so that New and
    // Delete have no part here.
    for (const char* name : {"btnNew", "btnRemove"})
        if (auto* button = master.findChild<QAbstractButton*>(QLatin1String(name)))
            button->setEnabled(false);
    const QPointer<QWidget> window(&master);
    master.setParent(&host);
    layout->addWidget(&master);
    master.show();
    // A master refused as it opened has closed itself already.
    if (!window || window->isHidden()) {
        if (window)
            window->setParent(nullptr);
        return std::nullopt;
    }
    auto* end = new ModalEnd(host, master);
    ui::ShowModal(host);
    if (window) {
        const bool done = end->hiddenBySelf();
        window->removeEventFilter(end);
        window->hide();
        window->setParent(nullptr);
        if (!done)
            Terminate(false, window);
    }
    if (!gbooMasterAdded)
        return std::nullopt;
    return AddedMaster{glngNewMasterCode, gstrNewMasterID, gstrNewMasterName};
}

} // namespace quillora

// The look-up pairs of the master base: an ID box and a name box filled from a master table
// through the search dialog, with search, clear and add actions.
#include "core/Lookups.h"
#include "core/MasterHost.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace quillora {

using namespace Public_Dec;

namespace {

// A character typed into a box of a pair: a printable one opens the search, the quotes are
// dropped and the keys that move or edit keep their meaning.
class TypedLookUp : public QObject {
public:
    TypedLookUp(QLineEdit* box, bool dropControls, std::function<void(const QString&)> typed)
        : QObject(box), m_dropControls(dropControls), m_typed(std::move(typed)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() != 1)
            return false;
        const char16_t c = text.at(0).unicode();
        if (c == u' ' || c == 8 || c == 9 || c == 13 || c == 27)
            return false;
        if (c < 32) {
            if (!m_dropControls)
                return false;
            event->accept();
            return true;
        }
        if (!text.at(0).isPrint())
            return false;
        event->accept();
        if (c != u'"' && c != u'\'')
            m_typed(text);
        return true;
    }

private:
    bool m_dropControls;
    std::function<void(const QString&)> m_typed;
};

} // namespace

const MasterWindow::LookupPair& MasterWindow::addLookupPair(LookupPair pair) {
    const LookupPair* p = &m_pairs.emplace_back(std::move(pair));
    const QString id = p->idBox->objectName();
    bindKey(p->idBox, Qt::Key_F2, [this, p] { lookUpPair(*p); });
    if (p->search)
        connect(p->search, &QPushButton::clicked, this, [this, p] {
            lookUpPair(*p);
            if (p->afterSearch)
                p->afterSearch->setFocus();
        });
    if (p->clear)
        connect(p->clear, &QPushButton::clicked, this, [this, p] { clearPair(*p); });
    if (p->add) {
        p->add->setEnabled(p->addWindow || p->addFocusesId);
        connect(p->add, &QPushButton::clicked, this, [this, p] { run(p->add->objectName() + "_Click", [&] { addToPair(*p); }); });
    }
    if (p->addWindow)
        bindKey(p->idBox, Qt::Key_Insert, [this, p] { addToPair(*p); });
    if (p->typed != LookupPair::Typed::None) {
        QList<QLineEdit*> boxes{p->idBox};
        if (p->typed == LookupPair::Typed::IdAndName)
            boxes << p->nameBox;
        for (QLineEdit* box : boxes)
            new TypedLookUp(box, p->typingDropsControls, [this, p, box](const QString& text) {
                run(box->objectName() + "_KeyPress", [&] { typedIntoPair(*p, box, text); });
            });
    }
    if (p->ctrlEnterSwitches)
        for (auto [from, to] : {std::pair{p->idBox, p->nameBox}, std::pair{p->nameBox, p->idBox}})
            for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
                bindKey(from, QKeyCombination(Qt::ControlModifier, enter), [to] {
                    to->setFocus();
                    to->selectAll();
                });
    if (p->leave != LookupPair::Leave::NoCheck) {
        const auto leave = [this, p] { leavePair(*p); };
        if (p->leaveOnEditingFinished)
            connect(p->idBox, &QLineEdit::editingFinished, this, leave);
        else
            whenLeft(p->idBox, leave);
    }
    return *p;
}

bool MasterWindow::fetchPair(const LookupPair& p, int code, const QString& id) {
    const Lookup l = p.lookupOf ? p.lookupOf() : p.lookup;
    if (!GetData(l.table, code != 0 ? l.codeField : l.idField, code, id, p.kind))
        return false;
    const QString first = p.idBeforeName ? gstrSearchName : gstrSearchID;
    const QString second = p.idBeforeName ? gstrSearchID : gstrSearchName;
    p.idBox->setText(p.trimFound ? first.trimmed() : first);
    p.nameBox->setText(p.trimFound ? second.trimmed() : second);
    *p.code = glngSearchCode;
    return true;
}

void MasterWindow::emptyPair(const LookupPair& p) {
    p.idBox->clear();
    p.nameBox->clear();
    *p.code = 0;
}

void MasterWindow::lookUpPair(const LookupPair& p) {
    run(p.idBox->objectName() + "_KeyDown", [&] { typedIntoPair(p, nullptr, {}); });
}

// The search dialog, starting from both boxes; `box` (when given) has just been given `text`.
void MasterWindow::typedIntoPair(const LookupPair& p, QLineEdit* box, const QString& text) {
    if (box)
        box->setText(text.toUpper());
    Lookup lookup = p.lookupOf ? p.lookupOf() : p.lookup;
    if (p.searchWhere)
        if (const QString where = p.searchWhere(); !where.isEmpty())
            lookup.where = where;
    const Found row = search(lookup, p.idBox->text().trimmed(), p.nameBox->text().trimmed());
    // Cancelled: the reference chosen before stays, as the boxes still show it.
    if (row.code == 0)
        return;
    if (fetchPair(p, row.code)) {
        if (p.found)
            p.found();
        return;
    }
    p.idBox->clear();
    p.nameBox->clear();
    *p.code = p.missClearsCode ? 0 : row.code;
}

void MasterWindow::leavePair(const LookupPair& p) {
    run(p.idBox->objectName() + "_LostFocus", [&] {
        const QString id = p.idBox->text().trimmed();
        if (id.isEmpty() || (p.heldBySubForm && gbooSubFormOpen) ||
            (p.heldBySearch && (gbooSearchOpen || !gbooSearchCodeText)))
            return;
        if (fetchPair(p, 0, id)) {
            if (p.leftOnRow)
                p.leftOnRow();
            return;
        }
        switch (p.leave) {
        case LookupPair::Leave::NoCheck:
        case LookupPair::Leave::Keep:
            return;
        case LookupPair::Leave::Empty:
            emptyPair(p);
            return;
        case LookupPair::Leave::Warn:
            if (!p.keepsCode)
                *p.code = 0;
            Tell(p.missing, p.icon, p.title.isEmpty() ? windowTitle() : p.title);
            p.idBox->selectAll();
            if (p.idBox->isEnabled())
                p.idBox->setFocus();
            return;
        }
    });
}

void MasterWindow::clearPair(const LookupPair& p) {
    emptyPair(p);
    if (p.clearFocusesId)
        p.idBox->setFocus();
}

// The master of the pair opened to add an entry; the entry added there is the pair's choice.
void MasterWindow::addToPair(const LookupPair& p) {
    if (!p.addWindow) {
        if (p.addFocusesId)
            p.idBox->setFocus();
        return;
    }
    QWidget* master = p.addWindow();
    if (!master)
        return;
    const std::optional<AddedMaster> added = ShowMasterModally(*master, this);
    if (added && fetchPair(p, added->code) && p.found)
        p.found();
    p.idBox->setFocus();
}

} // namespace quillora

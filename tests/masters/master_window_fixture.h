#pragma once
// A master window of this folder on a fresh database, and the operator's moves: picking in the
// search dialog, leaving a box, answering the next question.
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QFocusEvent>

namespace quillora::test {

template <class W>
class MasterWindowTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        open();
    }
    void TearDown() override {
        close();
        DbTest::TearDown();
    }
    void open() { w = &ui::WindowRegistry::single<W>(); }
    void close() {
        if (w) {
            ui::WindowRegistry::forget(w);
            delete w;
            w = nullptr;
        }
    }

    // The operator picks the row of this ID in the search dialog that the next action opens.
    void pickInSearch(const QString& id) {
        prompts.onNextDialog([id](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            search.txtName->clear();
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
    }
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    QStringList texts() const {
        QStringList all;
        for (const auto& m : prompts.messages)
            all << m.text;
        return all;
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }

    W* w = nullptr;
};

} // namespace quillora::test

#include "platform/ui/ControlCharacters.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace quillora::ui {

namespace {

const char* const kHooked = "quilloraDropsControls";

void dropFromEdits(QLineEdit* box) {
    box->setProperty(kHooked, true);
    // textEdited comes from the operator alone (typing, pasting, dropping), never from setText.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString clean = withoutControlCharacters(text);
        if (clean == text)
            return;
        const int cursor = box->cursorPosition() - int(text.left(box->cursorPosition()).size() -
                                                      withoutControlCharacters(text.left(box->cursorPosition())).size());
        box->setText(clean);
        box->setCursorPosition(cursor);
    });
}

// Every line box is hooked the first time it is polished, focused or typed into.
class ControlCharacterRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
            if (auto* box = qobject_cast<QLineEdit*>(watched); box && !box->property(kHooked).toBool())
                dropFromEdits(box);
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

QString withoutControlCharacters(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (QChar c : text)
        if (c.category() != QChar::Other_Control)
            clean += c;
    return clean;
}

void dropControlCharactersEverywhere(QApplication& app) {
    app.installEventFilter(new ControlCharacterRule(&app));
}

} // namespace quillora::ui

#include "core/Typing.h"
#include "core/Handler.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace Public_Dec {

short Check_Numeric(short keyAscii) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Check_Numeric"), [&]() -> short {
        const bool digit = keyAscii >= 48 && keyAscii <= 57;
        return digit || keyAscii == 46 || keyAscii == 8 ? keyAscii : short(0);
    });
}

} // namespace Public_Dec

namespace quillora {
namespace {

class TypingFilter : public QObject {
public:
    TypingFilter(QObject* box, TypingRules rules) : QObject(box), m_rules(rules) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text.at(0).isPrint())
            return false;
        const QChar c = text.at(0);
        // A dropped key is accepted, so that it does not travel on to the parents.
        const bool quote = c == QLatin1Char('\'') || c == QLatin1Char('"');
        if ((m_rules.testFlag(Typing::NoQuotes) && quote) ||
            (m_rules.testFlag(Typing::Numeric) && Public_Dec::Check_Numeric(short(c.unicode())) == 0)) {
            event->accept();
            return true;
        }
        if (m_rules.testFlag(Typing::UpperCase) && c.toUpper() != c) {
            // The box takes the capital as if it had been typed, with its own limits and handlers.
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), QString(c.toUpper()),
                            key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &upper);
            event->accept();
            return true;
        }
        return false;
    }

private:
    TypingRules m_rules;
};

} // namespace

void setTyping(QWidget* box, TypingRules rules) {
    box->installEventFilter(new TypingFilter(box, rules));
}

} // namespace quillora

#pragma once
// The time a row is stamped with: now, to the second (the stored columns keep no fractions).
#include <QDateTime>

namespace quillora {

inline QDateTime nowToTheSecond() {
    const QDateTime t = QDateTime::currentDateTime();
    return t.addMSecs(-t.time().msec());
}

} // namespace quillora

#pragma once
// What the .cpp files of the item window share: the readers of its boxes.
#include "core/Formatting.h"
#include "masters/frmProductNormal.h"

#include <QLineEdit>
#include <QString>

namespace quillora::masters::item_boxes {

// The leading number of a box's text; 0 when it starts with none.
inline double number(const QLineEdit* box) {
    return leadingNumber(box->text());
}

inline QString amount(double v) {
    return QString::number(v, 'f', 2);
}

inline QString plain(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace quillora::masters::item_boxes

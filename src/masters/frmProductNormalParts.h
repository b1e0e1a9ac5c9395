#pragma once
// What the .cpp files of the item window share: the look-up pair and the readers of its boxes.
#include "core/Formatting.h"
#include "masters/frmProductNormal.h"

#include <QLineEdit>
#include <QString>
#include <functional>

struct frmProductNormal::Pair {
    QLineEdit* idBox;
    QLineEdit* nameBox;
    int frmProductNormal::*code;
    Lookup lookup;
    QString kind;                // a fixed condition of the rows it takes (the tax kind)
    bool idBeforeName = false;   // the table lists the ID before the name (TAXMASTER)
    QPushButton* search = nullptr;
    QPushButton* clear = nullptr;
    std::function<void()> found; // after the look-up has read its row back
    QWidget* afterSearch = nullptr; // the search button then puts the focus here
    bool clearFocusesId = true;
    bool typingLooksUp = true;      // a character typed into a box opens the look-up
    bool heldBySubForm = false;     // no check on leaving while the opener's sub-window flag is up
    // Leaving the ID box with an ID no row has: the message (none: the pair is emptied), its
    // icon and title (empty: the caption), and whether the code chosen before stays.
    QString missing;
    quillora::ui::Icon icon = quillora::ui::Icon::Information;
    QString title;
    bool keepsCode = false;

    // Both boxes emptied and no reference chosen.
    void empty(frmProductNormal& window) const {
        idBox->clear();
        nameBox->clear();
        window.*code = 0;
    }
};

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

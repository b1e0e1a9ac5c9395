#pragma once
// Keys and focus of the godown windows' boxes, wired in one place per window.
#include <functional>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace quillora {

// `action` runs when `key` is pressed in the field; the key goes no further unless `consume` is false.
void onKey(QWidget* field, int key, std::function<void()> action, bool consume = true);
// `action` sees every key pressed in the field first (the key still reaches the field).
void onKey(QWidget* field, int anyKey, std::function<void(int key)> action);
// `action` runs when the field loses the focus.
void onLeave(QWidget* field, std::function<void()> action);
// A look-up box: control keys and the space reach it, the quotes are dropped, and any other
// character becomes the box's whole text and opens the look-up (`lookUp`).
void typeToSearch(QLineEdit* box, std::function<void()> lookUp);

// The tab order of the fields, in this order.
void tabOrder(std::initializer_list<QWidget*> fields);

} // namespace quillora

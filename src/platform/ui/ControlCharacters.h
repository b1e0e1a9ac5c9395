#pragma once
// Control characters (a NUL, a scanner's prefix or suffix, a pasted tab or line break) have no
// place in a one-line text box: they are dropped as they are typed or pasted, in every line box
// of the application, editable combo boxes included.
class QApplication;
class QString;

namespace quillora::ui {

// Installs the rule once for the whole application.
void dropControlCharactersEverywhere(QApplication& app);

// The text without its control characters.
QString withoutControlCharacters(const QString& text);

} // namespace quillora::ui

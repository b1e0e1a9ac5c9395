#pragma once
// The one floating text box through which a grid's cells are edited: laid over the current
// cell with its place, size, text colour and text, and every change of its text written
// straight into that cell.
#include <QLineEdit>

namespace quillora::ui {
class FlexGrid;
}

namespace quillora::masters {

class GridCellEditor : public QLineEdit {
public:
    GridCellEditor(ui::FlexGrid* grid, const char* name);

    // Opens the box over the grid's current cell (inset by `inset` pixels on each side); the
    // box keeps its width unless `takeWidth`. It gets the focus with its whole text selected.
    void openOnCurrentCell(bool takeWidth = true, int inset = 0);

private:
    ui::FlexGrid* m_grid;
};

} // namespace quillora::masters

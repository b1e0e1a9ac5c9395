#include "masters/GridCellEditor.h"
#include "platform/ui/FlexGrid.h"

namespace quillora::masters {

GridCellEditor::GridCellEditor(ui::FlexGrid* grid, const char* name) : QLineEdit(grid), m_grid(grid) {
    setObjectName(QLatin1String(name));
    hide();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_grid->Row() >= m_grid->FixedRows() && m_grid->Row() > 0)
            m_grid->setTextMatrix(m_grid->Row(), m_grid->Col(), text);
    });
}

void GridCellEditor::openOnCurrentCell(bool takeWidth, int inset) {
    const QRect cell = m_grid->CellRect().adjusted(inset, inset, -inset, -inset);
    setGeometry(cell.x(), cell.y(), takeWidth || width() < 20 ? cell.width() : width(), cell.height());
    if (const QColor fore = m_grid->CellForeColor(); fore.isValid()) {
        QPalette colours = palette();
        colours.setColor(QPalette::Text, fore);
        setPalette(colours);
    }
    setAlignment(m_grid->ColAlignment(m_grid->Col()) & Qt::AlignHorizontal_Mask);
    {
        const QSignalBlocker quiet(this); // the cell already holds this text
        setText(m_grid->TextMatrix(m_grid->Row(), m_grid->Col()));
    }
    show();
    raise();
    setFocus();
    selectAll();
}

} // namespace quillora::masters

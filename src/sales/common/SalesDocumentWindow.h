#pragma once
// What the two windows that key a sales bill line by line, the invoice (frmSales) and the counter
// bill (frmSalesPOS), share over the document-window base. Both name their controls alike, so the
// base reads them from the window itself.
#include "core/DocumentWindow.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modSales.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace quillora {

// The sales settings of CONTROLS and the signed-in user's entry rights, as both sales windows read
// them at opening: all off without a settings row; `rightsRow` false when the user has no rights row.
struct SalesSettings {
    bool afterSaveMessage = false, autoBillEntry = false, lastCustomerSaleRate = false, autoRate = false,
         autoQuantity = false, salesMan = false, salesManBillwise = false, afterSaveAutoPrint = false;
    bool rightsRow = false, entryDelete = false, entryUpdate = false;
};
SalesSettings ReadSalesSettings();

template <class Window>
class SalesDocumentWindow : public DocumentWindow {
public:
    // Before a save: every serial-numbered line holds a whole quantity and exactly that many of its
    // own serials (those tagged with its group, or, untagged, those picked at its rate). Tells the
    // operator what is wrong and returns false otherwise.
    bool Check_SerialItems();

protected:
    using DocumentWindow::DocumentWindow;

    // The bill grid and the grid of removed lines emptied to their headings, their first 14 columns
    // as wide as given and the others hidden.
    void alignLineGrids(const std::array<int, 14>& itemWidths, const std::array<int, 14>& removedWidths);
    // The entry strip emptied for the next line, the quantity box showing `quantity`.
    void clearStripBoxes(const QString& quantity);

    // The window's mode, grid and lists as the sales module's procedures take them.
    modSales::SalesWindow salesWindow();
    // The entry strip's quantity, rate, discount, tax and value boxes.
    modSales::EntryStrip strip() const;
    void tell(const QString& text, ui::Icon icon);

    // F2 in the strip's item box: the item search dialog from the ID and name typed. The item chosen
    // goes into the two boxes and its code is returned; when none was chosen both are emptied and 0
    // is returned.
    int searchStripItem();
    // The strip's item emptied (`itemCode` too), unless a line taken back is being changed.
    void clearStripItem(bool lineInEdit, int& itemCode);
    // The first checks of a line before it is added: an item ID, its name and a quantity above 0.
    // The operator is told what is missing.
    bool stripLineComplete();
    // Every line's salesman: `keyed` when the header names one, else the customer's; the lines stay as
    // they are when the customer has none.
    void fillLinesSalesMan(int keyed, int customerCode);
    // Deletes the bill shown through the sales document store, once right 4, the user's delete setting
    // (`deleteAllowed`, the administrator passes) and the operator's answer to `question` allow it.
    // True when it was deleted; `notFound` tells that no such bill was found.
    bool removeShownBill(bool deleteAllowed, const QString& question, ui::Icon questionIcon, bool& notFound);

private:
    Window& self() { return static_cast<Window&>(*this); }
    const Window& self() const { return static_cast<const Window&>(*this); }
};

} // namespace quillora

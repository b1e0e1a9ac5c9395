#pragma once
// The bill-level tax grid and deductions grid of the document entry windows: their rows from the tax
// master, the line taxes accumulated into them, the charges and deductions computed from the bill
// amount, their totals, and the floating box that edits a cell in place.
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QString>

namespace modTax {

using quillora::ui::FlexGrid;

// Columns of both grids.
namespace col {
constexpr int Sl = 0, Code = 1, Id = 2, Name = 3, Formula = 4, Percent = 5, Amount = 6, Type = 7, Account = 8,
              RoundOff = 9, Text = 10;
}

void Tax_Grid_Align(FlexGrid& grdTax, FlexGrid& grdDeductions);
// The active taxes, charges (tax grid) and discounts (deductions grid) of the document kind: 1 to 3
// sales-side, 4 to 6 purchase-side.
void Load_Default_ChargesPercentage(FlexGrid& grdTax, FlexGrid& grdDeductions, short documentKind);

// A line's tax value goes to its tax row (VAT or CST of its tax code) and its excise, cess and SHE
// amounts to the excise rows; each amount is rounded by its row's rule, in place.
void AddTax(int taxCode, double& taxValue, double& excise, double& cess, double& she, FlexGrid& grdTax);
// The same amounts taken off again; a row may go below zero, which shows the grid is out of step.
void RemoveTax(int taxCode, double& taxValue, double& excise, double& cess, double& she, FlexGrid& grdTax);
void EditTax(int newTaxCode, int oldTaxCode, double newTaxValue, double oldTaxValue, double oldExcise,
             double newExcise, double oldCess, double newCess, double oldShe, double newShe, FlexGrid& grdTax);
// The tax total: VAT and CST rows, and excise rows but on the sales invoice and counter bill.
QString Cal_SumTax(const FlexGrid& grdTax);
// True when the party's rates include tax; `table` is "CUSTOMER" or "SUPPLIER".
bool PartyIncludedTax(int partyCode, const QString& table);

void Cal_Deduction(double baseAmount, FlexGrid& grdDeductions);
void Cal_Charges(double baseAmount, FlexGrid& grdTax);
QString Cal_SumDeductions(const FlexGrid& grdDeductions);
// The charges total: charge rows and service rows, so that every amount the grid carries is in the
// bill's net amount, as every row is posted.
QString Cal_SumCharges(const FlexGrid& grdTax);

// The floating edit box: parked, opened over an editable cell, its text written back, moved by keys.
void Set_DefaultPosTxt(QLineEdit& txtGrid);
void Grd_Click(FlexGrid& grid, QLineEdit& txtGrid);
void Replace_GrdTxt(QLineEdit& txtGrid, FlexGrid& grid);
void Grd_KeyDownTax(int keyCode, QLineEdit& txtGrid, FlexGrid& grid);

} // namespace modTax

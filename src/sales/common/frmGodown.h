#pragma once
// The godowns (warehouses) of the company, one list for every branch.
#include "masters/CodeMasterWindow.h"

class frmGodown : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmGodown(QWidget* parent = nullptr);

protected:
    quillora::masters::Columns typedColumns(bool adding) const override;
};

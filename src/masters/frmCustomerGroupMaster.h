#pragma once
// The groups customers are classified by.
#include "masters/CodeMasterWindow.h"

class frmCustomerGroupMaster : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmCustomerGroupMaster(QWidget* parent = nullptr);

protected:
    quillora::masters::Columns typedColumns(bool adding) const override;
};

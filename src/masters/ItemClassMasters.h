#pragma once
// The masters that classify items: where they are kept, who makes them, their groups.
#include "masters/CodeMasterWindow.h"

class frmLocation : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmLocation(QWidget* parent = nullptr);
};

class frmItemMakeMaster : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmItemMakeMaster(QWidget* parent = nullptr);
};

class frmProductGroup : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmProductGroup(QWidget* parent = nullptr);
};

#pragma once
// The party price list editor and the party discount list editor.
#include "masters/PartyListEditor.h"

class frmPriceListSettings : public quillora::masters::PartyListEditor {
    Q_OBJECT
public:
    explicit frmPriceListSettings(QWidget* parent = nullptr);
};

class frmDiscountMasterItems : public quillora::masters::PartyListEditor {
    Q_OBJECT
public:
    explicit frmDiscountMasterItems(QWidget* parent = nullptr);
};

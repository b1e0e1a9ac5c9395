#pragma once
// The small masters that customers and suppliers point to, each the code-and-name master
// window with its own names and texts.
#include "masters/CodeNameMaster.h"

class frmCountryMaster : public quillora::masters::CodeNameMaster {
    Q_OBJECT
public:
    explicit frmCountryMaster(QWidget* parent = nullptr);
};

class frmLogisticMaster : public quillora::masters::CodeNameMaster {
    Q_OBJECT
public:
    explicit frmLogisticMaster(QWidget* parent = nullptr);
};

class frmTaxFormMaster : public quillora::masters::CodeNameMaster {
    Q_OBJECT
public:
    explicit frmTaxFormMaster(QWidget* parent = nullptr);
};

class frmPriceListMaster : public quillora::masters::CodeNameMaster {
    Q_OBJECT
public:
    explicit frmPriceListMaster(QWidget* parent = nullptr);
};

class frmDiscountMaster : public quillora::masters::CodeNameMaster {
    Q_OBJECT
public:
    explicit frmDiscountMaster(QWidget* parent = nullptr);
};

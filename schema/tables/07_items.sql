-- Items and the units they are counted in.

CREATE TABLE UOM (
    UOMCode INTEGER NOT NULL PRIMARY KEY,
    UOMName CITEXT NOT NULL DEFAULT ''
);
-- A unit's name names one unit: two counters adding the same unit at once cannot both store it.
CREATE UNIQUE INDEX UX_UOM_Name ON UOM (UOMName) WHERE UOMName <> '';

-- The first three columns are code, name and ID: the shared look-up reads them by position.
-- Quantities of an item with SubQuantity above 1 are stored in sub units everywhere.
-- CurrentStock is never written by hand: see schema/views/41_current_stock.sql.
CREATE TABLE ITEM (
    ItemCode INTEGER NOT NULL PRIMARY KEY,
    ItemName CITEXT NOT NULL DEFAULT '',
    ItemRefNo CITEXT NOT NULL DEFAULT '',
    ItemGrCode INTEGER NOT NULL DEFAULT 0,
    ItemPrintName CITEXT NOT NULL DEFAULT '',
    TariffNumber CITEXT NOT NULL DEFAULT '',
    BarCodeID CITEXT NOT NULL DEFAULT '',
    CommodityCode NUMERIC(18,4) NOT NULL DEFAULT 0,
    LocationCode INTEGER NOT NULL DEFAULT 0,
    ItemMakeCode INTEGER NOT NULL DEFAULT 0,
    ItemUnitPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    AssesmentRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    SaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    DealerSaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    MRPSaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemDiscountAvailable INTEGER NOT NULL DEFAULT 0,
    ItemDiscountPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    UOMCode INTEGER NOT NULL DEFAULT 0,
    StockRequired INTEGER NOT NULL DEFAULT 0,
    ItemBatchSerial INTEGER NOT NULL DEFAULT 0,
    ExpDateRequired INTEGER NOT NULL DEFAULT 0,
    MinimumStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    MaximumStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    UOMSubCode INTEGER NOT NULL DEFAULT 0,
    SubQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    FormatDigits INTEGER NOT NULL DEFAULT 0,
    MasterPriceYN INTEGER NOT NULL DEFAULT 0,
    ProfitPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    BaseUOMCode INTEGER NOT NULL DEFAULT 0,
    BaseUOMQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    VATTaxCode INTEGER NOT NULL DEFAULT 0,
    CSTTaxCode INTEGER NOT NULL DEFAULT 0,
    CEDTaxCode INTEGER NOT NULL DEFAULT 0,
    ReOrderLevel NUMERIC(18,4) NOT NULL DEFAULT 0,
    ReOrderQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    InputWeight NUMERIC(18,4) NOT NULL DEFAULT 0,
    OutPutWeight NUMERIC(18,4) NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0,
    CurrentStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    TempStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemOpStockNo NUMERIC(18,4) NOT NULL DEFAULT 0,
    AsOnDate DATE,
    BatchNoRequired INTEGER NOT NULL DEFAULT 0,
    RateTaxIncluded INTEGER NOT NULL DEFAULT 0,
    CommodityRefName CITEXT NOT NULL DEFAULT ''
);
CREATE INDEX IX_ITEM_Name ON ITEM (ItemName);
CREATE INDEX IX_ITEM_Group ON ITEM (ItemGrCode);

-- An item ID names one item: the item master refuses a second one, and this keeps two
-- counters saving at the same moment from both getting through.
CREATE UNIQUE INDEX UX_ITEM_RefNo ON ITEM (ItemRefNo);

-- Item groups. The first three columns are code, name and ID (read by position).
CREATE TABLE ITEMGROUP (
    ItemGrCode INTEGER NOT NULL PRIMARY KEY,
    ItemGrName CITEXT NOT NULL DEFAULT '',
    ItemGrRefName CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- A group ID names one group, on a change as on an add.
CREATE UNIQUE INDEX UX_ITEMGROUP_RefName ON ITEMGROUP (ItemGrRefName) WHERE ItemGrRefName <> '';

-- Makes (brands) of items. The first three columns are code, name and ID.
CREATE TABLE ITEMMAKEMASTER (
    ItemMakeCode INTEGER NOT NULL PRIMARY KEY,
    ItemMakeName CITEXT NOT NULL DEFAULT '',
    ItemMakeID CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_ITEMMAKEMASTER_ID ON ITEMMAKEMASTER (ItemMakeID) WHERE ItemMakeID <> '';

-- Where items are kept in the shop. The first three columns are code, name and ID.
CREATE TABLE LOCATION (
    LocationCode INTEGER NOT NULL PRIMARY KEY,
    LocationName CITEXT NOT NULL DEFAULT '',
    LocationRef CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_LOCATION_Ref ON LOCATION (LocationRef) WHERE LocationRef <> '';

-- Generic names of items; new codes follow the highest stored.
CREATE TABLE ITEMGENERIC (
    GenericCode INTEGER NOT NULL PRIMARY KEY
);

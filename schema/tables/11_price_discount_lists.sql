-- Party price lists and discount lists (the heads; their item rows belong to the list editors).
-- The first three columns are code, name and ID: the shared look-up reads them by position.

CREATE TABLE PRICELISTMASTER (
    PriceListCode INTEGER NOT NULL PRIMARY KEY,
    PriceListName CITEXT NOT NULL DEFAULT '',
    PriceListID CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE DISCOUNTMASTER (
    DiscountCode INTEGER NOT NULL PRIMARY KEY,
    DiscountName CITEXT NOT NULL DEFAULT '',
    DiscountID CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_PRICELISTMASTER_ID ON PRICELISTMASTER (PriceListID);
CREATE UNIQUE INDEX UX_DISCOUNTMASTER_ID ON DISCOUNTMASTER (DiscountID);

-- A party's own item rates and discount percentages. PartyType 1 supplier (PartyCode a
-- SuppCode), 2 customer (a CustCode). One row per party type, party and item; BranchCode is
-- the branch of the first save and selects nothing.
CREATE TABLE ITEMPRICELIST (
    PartyType SMALLINT NOT NULL,
    PartyCode INTEGER NOT NULL,
    ItemCode INTEGER NOT NULL,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (PartyType, PartyCode, ItemCode)
);

CREATE TABLE ITEMDISCOUNT (
    PartyType SMALLINT NOT NULL,
    PartyCode INTEGER NOT NULL,
    ItemCode INTEGER NOT NULL,
    DiscountPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (PartyType, PartyCode, ItemCode)
);

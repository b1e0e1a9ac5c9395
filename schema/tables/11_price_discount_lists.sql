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

-- Bill-amount offers: a bill whose item total reaches SalesAmount earns FreeItemQuantity of
-- FreeItemCode, from EffectiveDateFrom to EffectiveDateTo, unless Blocked. One offer is the rows of one
-- FreeRefNo.
CREATE TABLE ITEMFREESALES (
    FreeRefNo INTEGER NOT NULL,
    FreeRefDate DATE,
    EffectiveDateFrom DATE,
    EffectiveDateTo DATE,
    SalesAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    FreeItemCode INTEGER NOT NULL,
    FreeItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    Blocked SMALLINT NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_ITEMFREESALES_Amount ON ITEMFREESALES (SalesAmount);

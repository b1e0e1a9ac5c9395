-- Reference masters.

-- The kinds of sale. Codes 1 to 4 are reserved (1 the cash sale, 4 the card sale). The first
-- three columns stay code, name, ID: the master look-up reads them by position.
-- Sales 1: the type has its own sales number series. PrintFormatNo 0: no pre-printed template.
CREATE TABLE SALESTYPEMASTER (
    SalesTypeCode INTEGER NOT NULL PRIMARY KEY,
    SalesTypeName CITEXT,
    SalesTypeID CITEXT,
    Sales INTEGER NOT NULL DEFAULT 0,
    SalesPrintHeading CITEXT,
    PrintFormatNo INTEGER NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);

-- VAT categories: the classes under which purchase (VATType 1) and sales (VATType 2) documents
-- are taxed and reported; the annexures print a document's category by its prefix. Codes 1 to
-- 100 come with the database and are neither changed nor removed. The first three columns
-- stay code, name, ID: the master look-up reads them by position.
CREATE TABLE VATCATEGORY (
    VATCategoryCode INTEGER NOT NULL PRIMARY KEY,
    VATCategoryName CITEXT NOT NULL DEFAULT '',
    VATCategoryID CITEXT NOT NULL DEFAULT '',
    VATCategoryPrefix CITEXT NOT NULL DEFAULT '',
    VATType SMALLINT NOT NULL DEFAULT 1,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_VATCATEGORY_Type ON VATCATEGORY (VATType);

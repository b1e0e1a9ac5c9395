-- Customers. Codes from 4000001; 4000000 is the cash customer and 20001 the default customer.
-- The first three columns are code, name and ID: the shared look-up reads them by position.

CREATE TABLE CUSTOMER (
    CustCode INTEGER NOT NULL PRIMARY KEY,
    CustName CITEXT NOT NULL DEFAULT '',
    CustRefName CITEXT NOT NULL DEFAULT ''
);
CREATE INDEX IX_CUSTOMER_RefName ON CUSTOMER (CustRefName);

-- Stored stock per batch of an item kept by batch (BatchNo trimmed) and per item not kept by batch
-- (empty BatchNo). The rebuild tool writes the rows; Selected is the busy mark of the item.

CREATE TABLE ITEMSTOCK (
    ItemCode INTEGER NOT NULL,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ExpiryDate DATE,
    CurrentStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    TempStock NUMERIC(18,4) NOT NULL DEFAULT 0,
    SaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    Selected SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX IX_ITEMSTOCK_Item ON ITEMSTOCK (ItemCode, BatchNo);

-- Item offers: for every SalesItemQuantity of SalesItemCode sold, FreeItemQuantity of FreeItemCode is
-- given free, from EffectiveDateFrom to EffectiveDateTo, unless Blocked. Quantities are main.sub for
-- items with a sub unit. The rows are kept outside the program.
CREATE TABLE ITEMFREEOFFER (
    SalesItemCode INTEGER NOT NULL,
    SalesItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    FreeItemCode INTEGER NOT NULL,
    FreeItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    EffectiveDateFrom DATE,
    EffectiveDateTo DATE,
    Blocked SMALLINT
);
CREATE INDEX IX_ITEMFREEOFFER_Sales ON ITEMFREEOFFER (SalesItemCode);

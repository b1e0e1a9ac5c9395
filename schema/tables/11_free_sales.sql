-- Free items for a bill amount: one row per free item of an offer; the rows of one FreeRefNo
-- are written together and carry the same dates, amount and Blocked flag. A bill qualifies
-- while its date lies between EffectiveDateFrom and EffectiveDateTo and the offer is not
-- blocked.
CREATE TABLE ITEMFREESALES (
    FreeRefNo INTEGER NOT NULL,
    FreeRefDate DATE,
    EffectiveDateFrom DATE NOT NULL,
    EffectiveDateTo DATE NOT NULL,
    SalesAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    FreeItemCode INTEGER NOT NULL,
    FreeItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    Blocked SMALLINT NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (FreeRefNo, FreeItemCode)
);
CREATE INDEX IX_ITEMFREESALES_Item ON ITEMFREESALES (FreeItemCode);
CREATE INDEX IX_ITEMFREESALES_Amount ON ITEMFREESALES (SalesAmount);

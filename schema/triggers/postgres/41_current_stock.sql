-- The stored stock columns follow the stock views: writing CurrentStock (the stock rebuild's simple
-- update writes it with its own value) stores the stock the views compute instead. ITEM gets the
-- item's stock in hand; an ITEMSTOCK row gets its batch's stock over every branch and godown, or the
-- item's stock for the row of an item not kept by batch (empty BatchNo), in CurrentStock and TempStock.
-- Function bodies stay on one line: statements end only where a line ends with ';'.

CREATE FUNCTION ITEM_CurrentStock() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN NEW.CurrentStock := COALESCE((SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = NEW.ItemCode), 0); RETURN NEW; END $$;

CREATE TRIGGER TR_ITEM_CurrentStock BEFORE UPDATE OF CurrentStock ON ITEM FOR EACH ROW EXECUTE FUNCTION ITEM_CurrentStock();

CREATE FUNCTION ITEMSTOCK_CurrentStock() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN NEW.CurrentStock := (CASE WHEN NEW.BatchNo = '' THEN COALESCE((SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = NEW.ItemCode), 0) ELSE COALESCE((SELECT SUM(Stock) FROM VW_ItemStockBatch WHERE ItemCode = NEW.ItemCode AND BatchNo = NEW.BatchNo), 0) END); NEW.TempStock := NEW.CurrentStock; RETURN NEW; END $$;

CREATE TRIGGER TR_ITEMSTOCK_CurrentStock BEFORE UPDATE OF CurrentStock ON ITEMSTOCK FOR EACH ROW EXECUTE FUNCTION ITEMSTOCK_CurrentStock();

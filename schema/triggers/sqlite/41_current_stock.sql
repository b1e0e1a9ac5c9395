-- The stored stock columns follow the stock views: writing CurrentStock (the stock rebuild's simple
-- update writes it with its own value) stores the stock the views compute instead. ITEM gets the
-- item's stock in hand; an ITEMSTOCK row gets its batch's stock over every branch and godown, or the
-- item's stock for the row of an item not kept by batch (empty BatchNo), in CurrentStock and TempStock.
-- Recursive triggers are off, so the trigger's own update does not fire it again.

CREATE TRIGGER TR_ITEM_CurrentStock AFTER UPDATE OF CurrentStock ON ITEM FOR EACH ROW
BEGIN UPDATE ITEM SET CurrentStock = COALESCE((SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = NEW.ItemCode), 0) WHERE ItemCode = NEW.ItemCode; END;

CREATE TRIGGER TR_ITEMSTOCK_CurrentStock AFTER UPDATE OF CurrentStock ON ITEMSTOCK FOR EACH ROW
BEGIN UPDATE ITEMSTOCK SET CurrentStock = (CASE WHEN NEW.BatchNo = '' THEN COALESCE((SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = NEW.ItemCode), 0) ELSE COALESCE((SELECT SUM(Stock) FROM VW_ItemStockBatch WHERE ItemCode = NEW.ItemCode AND BatchNo = NEW.BatchNo), 0) END), TempStock = (CASE WHEN NEW.BatchNo = '' THEN COALESCE((SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = NEW.ItemCode), 0) ELSE COALESCE((SELECT SUM(Stock) FROM VW_ItemStockBatch WHERE ItemCode = NEW.ItemCode AND BatchNo = NEW.BatchNo), 0) END) WHERE ItemCode = NEW.ItemCode AND BatchNo = NEW.BatchNo; END;

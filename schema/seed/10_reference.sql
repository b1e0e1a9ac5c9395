-- The reserved sales types (codes 1 to 4, never removed): 1 the cash sale, 4 the card sale.
INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrintHeading, PrintFormatNo, CreatedUserCode, Approved, ApprovedBy, ActiveStatus, StatusDoneBy) VALUES (1, 'CASH SALES', 'CASH', 0, 'CASH BILL', 0, 1, 1, 1, 1, 1);
INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrintHeading, PrintFormatNo, CreatedUserCode, Approved, ApprovedBy, ActiveStatus, StatusDoneBy) VALUES (2, 'CREDIT SALES', 'CREDIT', 0, 'CREDIT BILL', 0, 1, 1, 1, 1, 1);
INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrintHeading, PrintFormatNo, CreatedUserCode, Approved, ApprovedBy, ActiveStatus, StatusDoneBy) VALUES (3, 'COUNTER SALES', 'COUNTER', 0, 'INVOICE', 0, 1, 1, 1, 1, 1);
INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrintHeading, PrintFormatNo, CreatedUserCode, Approved, ApprovedBy, ActiveStatus, StatusDoneBy) VALUES (4, 'CARD SALES', 'CARD', 0, 'CARD BILL', 0, 1, 1, 1, 1, 1);

-- The installed VAT categories (codes up to 100 are locked); purchase side 1, sales side 2.
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (1, 'LOCAL PURCHASE FROM REGISTERED DEALERS', 'LPRD', 'LP', 1, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (2, 'LOCAL PURCHASE FROM UNREGISTERED DEALERS', 'LPUD', 'UP', 1, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (3, 'INTERSTATE PURCHASE', 'ISP', 'IP', 1, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (4, 'IMPORTS', 'IMP', 'IM', 1, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (5, 'LOCAL SALES TO REGISTERED DEALERS', 'LSRD', 'LS', 2, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (6, 'LOCAL SALES TO CONSUMERS', 'LSC', 'LC', 2, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (7, 'INTERSTATE SALES', 'ISS', 'IS', 2, 1, 1, 1);
INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (8, 'EXPORTS', 'EXP', 'EX', 2, 1, 1, 1);
UPDATE CODING SET VAT = 100;

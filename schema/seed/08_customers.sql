-- The two customers other windows refer to by code: the default customer 20001 and the cash
-- customer 4000000 that every counter bill starts with. Both post to the cash account 20001.
INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustomerAccountCode, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (20001, 'DEFAULT CUSTOMER', 'DEFAULT', 20001, 1, 1, 1);
INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustomerAccountCode, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (4000000, 'CASH CUSTOMER', 'CASH', 20001, 1, 1, 1);

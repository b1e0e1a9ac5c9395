-- The account groups and accounts the system refers to by code: cash and bank (10001),
-- customers (20009) and suppliers (20010), the cash account 20001 and the control accounts
-- of the customer and supplier sub-ledgers.
INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (10001, 'CASH AND BANK', 'CASHBANK', 'A', 1, 1, 1);
INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (20009, 'SUNDRY DEBTORS', 'DEBTORS', 'A', 1, 1, 1);
INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (20010, 'SUNDRY CREDITORS', 'CREDITORS', 'L', 1, 1, 1);
INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) VALUES (20001, 'CASH', 'CASH', 0, 0, 10001, 'D');
INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) VALUES (20009, 'SUNDRY DEBTORS', 'SUNDRY DEBTORS', 1, 0, 20009, 'D');
INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) VALUES (20010, 'SUNDRY CREDITORS', 'SUNDRY CREDITORS', 1, 0, 20010, 'C');
-- The purchase account a new supplier posts to until another is chosen, in a trading group.
INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType, CreatedUserCode, ApprovedBy, StatusDoneBy) VALUES (30001, 'PURCHASE ACCOUNTS', 'PURCHASE', 'T', 1, 1, 1);
INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) VALUES (3, 'PURCHASE ACCOUNT', 'PURCHASE', 0, 0, 30001, 'D');
-- The last codes given out: new groups follow 30001, new general accounts follow the control accounts.
UPDATE CODING SET AccGroup = 30001, AccGeneral = 20010;

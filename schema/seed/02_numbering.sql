-- The numbering rows of a new shop: the master-code counters and the document counters of
-- branch 1 in the current financial year (code 1).
INSERT INTO CODING (Customer) VALUES (0);
INSERT INTO CODINGTRANS (BranchCode, FinYearCode, SalesFormatDigits) VALUES (1, 1, 0);

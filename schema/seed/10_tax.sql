-- The excise rows the excise fields of every document read by code: 1 excise duty, 2 cess,
-- 3 secondary and higher education cess. The tax master keeps their code and type.
INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, SortOrder, CreatedUserCode, Approved, ApprovedBy, StatusDoneBy) VALUES (1, 'ED', 'EXCISE DUTY', 3, 0, 4, 1, 1, 1, 1, 1);
INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, SortOrder, CreatedUserCode, Approved, ApprovedBy, StatusDoneBy) VALUES (2, 'CESS', 'CESS', 3, 0, 4, 2, 1, 1, 1, 1);
INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, SortOrder, CreatedUserCode, Approved, ApprovedBy, StatusDoneBy) VALUES (3, 'SHECESS', 'S & H E CESS', 3, 0, 4, 3, 1, 1, 1, 1);

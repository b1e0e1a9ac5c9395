-- The company, its first branch, the current financial year and the administrator of a new shop.
INSERT INTO COMPANY (CoName, CoShortName, StateCode, AreaCode, ModifiedUserCode, ModifiedDateTime, Approved, DataUpdated)
VALUES ('My Shop', 'My Shop', 0, 0, 1, :Today, 1, 0);

INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName, BranchGreeting, AreaCode, StateCode, DefaultGodownCode, GodownSelectionRequiredOnSales, CreatedUserCode, CreatedDateTime, ModifiedUserCode, ModifiedDateTime, Approved, ApprovedBy, ActiveStatus, StatusDoneBy)
VALUES (1, 'MAIN', 'Main Branch', '0', 0, 0, 0, 0, 1, :Today, 0, :Today, 1, 1, 1, 1);

INSERT INTO FINYEARMASTER (FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear, FinYearClosed)
VALUES (1, :FinYearStart, :FinYearEnd, 1, 0);

-- User code 1 is the administrator; the password the person installing typed arrives hashed.
INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType, CreatedUserCode, CreatedDateTime, ModifiedUserCode, ModifiedDateTime, Approved, ApprovedBy, ActiveStatus, StatusDoneBy)
VALUES (1, 'ADMIN', 'ADMIN', :AdminPasswordHash, 1, 1, :Today, 0, :Today, 1, 1, 1, 1);

INSERT INTO BRANCHUSERS (BranchCode, UserCode, IsActive) VALUES (1, 1, 1);

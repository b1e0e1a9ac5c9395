-- Godowns of the company. The first three columns are code, ID and name, as the look-ups read them.

CREATE TABLE GODOWNMASTER (
    GodownCode INTEGER NOT NULL PRIMARY KEY,
    GodownID CITEXT NOT NULL DEFAULT '',
    GodownName CITEXT NOT NULL DEFAULT '',
    UserCode INTEGER NOT NULL DEFAULT 0,
    Branchcode INTEGER NOT NULL DEFAULT 0
);
-- A godown ID names one godown, on a change as on an add.
CREATE UNIQUE INDEX UX_GODOWNMASTER_ID ON GODOWNMASTER (GodownID) WHERE GodownID <> '';

-- One row per saved godown transfer. EntryNumber is the number of the series alone; TransferNo is the
-- number as stored on the transfer's two documents (with the series' prefix and suffix).
CREATE TABLE GODOWNTRANSFERENTRY (
    EntryNumber BIGINT NOT NULL,
    EntryDate DATE NOT NULL,
    BranchCode INTEGER NOT NULL,
    FinyearCode INTEGER NOT NULL,
    TransferNo CITEXT NOT NULL,
    PRIMARY KEY (TransferNo, FinyearCode, BranchCode)
);

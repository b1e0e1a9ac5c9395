-- Pre-printed templates of the documents, per document kind (FormatCode) and branch. The first
-- three columns stay number, ID, name: the master look-up reads them by position.
CREATE TABLE PRINTINGPREFORMAT (
    FormatNo INTEGER NOT NULL PRIMARY KEY,
    FormatID CITEXT NOT NULL DEFAULT '',
    FormatName CITEXT NOT NULL DEFAULT '',
    FormatCode INTEGER NOT NULL DEFAULT 1,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    DefaultNumber INTEGER NOT NULL DEFAULT 0
);

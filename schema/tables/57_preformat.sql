-- Pre-printed templates of the documents, per document kind (FormatCode) and branch. The first
-- three columns stay number, ID, name: the master look-up reads them by position. The header, body
-- and footer sections are texts in the template language of the document printer; PBodyLines is
-- the number of body rows a page holds.
CREATE TABLE PRINTINGPREFORMAT (
    FormatNo INTEGER NOT NULL PRIMARY KEY,
    FormatID CITEXT NOT NULL DEFAULT '',
    FormatName CITEXT NOT NULL DEFAULT '',
    FormatCode INTEGER NOT NULL DEFAULT 1,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    DefaultNumber INTEGER NOT NULL DEFAULT 0,
    PHeaderText TEXT NOT NULL DEFAULT '',
    PBodyText TEXT NOT NULL DEFAULT '',
    PFooterText TEXT NOT NULL DEFAULT '',
    PBodyLines SMALLINT NOT NULL DEFAULT 0,
    FontName CITEXT NOT NULL DEFAULT 'Courier New',
    FontSize SMALLINT NOT NULL DEFAULT 10
);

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

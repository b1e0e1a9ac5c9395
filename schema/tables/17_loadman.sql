-- Loadmen, named on documents by their code. Code 0 is the default loadman, never removed.
CREATE TABLE LOADMAN (
    LoadManCode INTEGER NOT NULL PRIMARY KEY,
    LoadManName CITEXT NOT NULL DEFAULT '',
    LoadManRefName CITEXT NOT NULL DEFAULT '',
    UserCode INTEGER NOT NULL DEFAULT 0
);
-- A name names one loadman, on a change as on an add.
CREATE UNIQUE INDEX UX_LOADMAN_Name ON LOADMAN (LoadManName) WHERE LoadManName <> '';

-- Shortages recorded against a loadman; read before a loadman is removed.
CREATE TABLE SHORTAGE (
    LoadMan INTEGER NOT NULL DEFAULT 0
);

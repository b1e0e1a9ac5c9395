-- Billing counters.

-- One row per billing counter. The first three columns stay code, name, ID: the master
-- look-up reads them by position. ComputerName is the computer that bills as the counter.
-- CounterWiseNoYN 1: the counter's sales are numbered in its own series, whose last numbers,
-- prefixes and digits (normal and second series) start at their defaults.
CREATE TABLE COUNTERMASTER (
    CounterCode INTEGER NOT NULL PRIMARY KEY,
    CounterName CITEXT NOT NULL,
    CounterID CITEXT,
    ComputerName CITEXT,
    CashLimit NUMERIC(18,4) NOT NULL DEFAULT 0,
    CounterWiseNoYN INTEGER NOT NULL DEFAULT 0,
    Sales INTEGER NOT NULL DEFAULT 0,
    SalesPrefix CITEXT NOT NULL DEFAULT '',
    SalesFormatDigits INTEGER NOT NULL DEFAULT 0,
    DSales INTEGER NOT NULL DEFAULT 0,
    DSalesPrefix CITEXT NOT NULL DEFAULT '',
    DSalesFormatDigits INTEGER NOT NULL DEFAULT 0
);

-- Offer cards that customers present at the counter; a bill keeps the code of the card shown.
CREATE TABLE OFFERCARDMASTER (
    CardCode INTEGER NOT NULL PRIMARY KEY,
    CardID CITEXT NOT NULL DEFAULT '',
    CardName CITEXT NOT NULL DEFAULT ''
);
CREATE UNIQUE INDEX UX_OFFERCARDMASTER_ID ON OFFERCARDMASTER (CardID);

-- Data maintenance tools.

-- The automatic backup settings of the installation: one row, replaced as a whole by the backup
-- settings window; readers take the first row, and no row means automatic backup is off.
-- AutoBackupMethod: 1 once in a day, 2 on leaving the program. An empty BackupFileLocation means
-- the Backup folder under the program's folder.
CREATE TABLE BACKUPSETTINGS (
    AutoBackupYN INTEGER NOT NULL DEFAULT 0,
    AutoBackupMethod INTEGER NOT NULL DEFAULT 1,
    BackupFileLocation CITEXT NOT NULL DEFAULT ''
);

-- Tables, halls and seats of a shop that serves at tables; new codes follow the highest stored, and the
-- data removal tool empties them.
CREATE TABLE TABLEMASTER (
    TableCode INTEGER NOT NULL PRIMARY KEY
);

CREATE TABLE HALLMASTER (
    HallCode INTEGER NOT NULL PRIMARY KEY
);

CREATE TABLE SEATMASTER (
    SeatCode INTEGER NOT NULL PRIMARY KEY
);

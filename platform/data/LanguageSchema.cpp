#include "LanguageSchema.h"

#include "Database.h"

namespace velnora {

namespace {

// Articles and its search copy Articles1 have the same columns.
QString articlesTables()
{
    QString sql;
    for (const char *table : {"Articles", "Articles1"}) {
        sql += QStringLiteral(R"sql(
CREATE TABLE %1 (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    GroupID INTEGER,
    Ind TEXT COLLATE NOCASE,
    Articles TEXT COLLATE NOCASE,
    Sura INTEGER,
    Verse INTEGER,
    Words TEXT COLLATE NOCASE
);
CREATE INDEX %1ByName ON %1 (Articles);
CREATE INDEX %1ByVerse ON %1 (Sura, Verse);
)sql")
                   .arg(QLatin1String(table));
    }
    return sql;
}

const char languageTables[] = R"sql(
CREATE TABLE Lumtex (
    ID INTEGER PRIMARY KEY,
    sura INTEGER,
    verse INTEGER,
    Words TEXT COLLATE NOCASE,
    YourNotes TEXT COLLATE NOCASE DEFAULT '',
    "sum" INTEGER,
    "count" INTEGER
);
CREATE UNIQUE INDEX LumtexByVerse ON Lumtex (sura, verse);
CREATE TABLE LumtexSch (
    sura INTEGER,
    verse INTEGER,
    Words TEXT COLLATE NOCASE
);
CREATE INDEX LumtexSchByVerse ON LumtexSch (sura, verse);
CREATE TABLE Q (
    Sura INTEGER,
    Verse INTEGER,
    Words TEXT COLLATE NOCASE
);
CREATE INDEX QByVerse ON Q (Sura, Verse);
CREATE TABLE Headers (
    ID INTEGER PRIMARY KEY,
    Sura INTEGER,
    Verse INTEGER,
    header TEXT COLLATE NOCASE
);
CREATE INDEX HeadersByVerse ON Headers (Sura, Verse);
CREATE TABLE Footers (
    ID INTEGER PRIMARY KEY,
    Sura INTEGER,
    Verse INTEGER,
    footer TEXT COLLATE NOCASE
);
CREATE INDEX FootersByVerse ON Footers (Sura, Verse);
CREATE TABLE GlosIndex (
    Title TEXT COLLATE NOCASE,
    Number INTEGER,
    Content TEXT COLLATE NOCASE
);
CREATE INDEX GlosIndexByTitle ON GlosIndex (Title, Number);
CREATE TABLE SuraTable (
    ID INTEGER PRIMARY KEY,
    ChOrder INTEGER,
    RvOrder INTEGER,
    Appendix INTEGER,
    Title TEXT COLLATE NOCASE,
    Verses INTEGER
);
CREATE INDEX SuraTableByChOrder ON SuraTable (ChOrder);
CREATE INDEX SuraTableByAppendix ON SuraTable (Appendix);
CREATE TABLE IntSuras (
    sura INTEGER
);
CREATE TABLE Appendices (
    Appendix INTEGER,
    Title TEXT COLLATE NOCASE,
    ID INTEGER PRIMARY KEY,
    Words TEXT COLLATE NOCASE
);
CREATE TABLE SimWords (
    "Word/Phrase" TEXT COLLATE NOCASE,
    Similar1 TEXT COLLATE NOCASE,
    Similar2 TEXT COLLATE NOCASE,
    Similar3 TEXT COLLATE NOCASE,
    Similar4 TEXT COLLATE NOCASE,
    Similar5 TEXT COLLATE NOCASE,
    Similar6 TEXT COLLATE NOCASE,
    Similar7 TEXT COLLATE NOCASE,
    Similar8 TEXT COLLATE NOCASE,
    Similar9 TEXT COLLATE NOCASE
);
CREATE TABLE TableofContents (
    ID INTEGER PRIMARY KEY,
    SuraNo INTEGER,
    EngName TEXT COLLATE NOCASE,
    ArName TEXT COLLATE NOCASE,
    NoOfVerses INTEGER,
    MID INTEGER
);
CREATE TABLE Lumtex1 (
    sura INTEGER,
    verse INTEGER,
    words TEXT COLLATE NOCASE,
    YourNotes TEXT COLLATE NOCASE
);
CREATE INDEX Lumtex1ByVerse ON Lumtex1 (sura, verse);
CREATE TABLE Q1 (
    Sura INTEGER,
    Verse INTEGER,
    Words TEXT COLLATE NOCASE
);
CREATE INDEX Q1ByVerse ON Q1 (Sura, Verse);
CREATE TABLE Headers1 (
    Sura INTEGER,
    Verse INTEGER,
    header TEXT COLLATE NOCASE
);
CREATE TABLE Footers1 (
    Sura INTEGER,
    Verse INTEGER,
    footer TEXT COLLATE NOCASE
);
CREATE TABLE GlosIndex1 (
    Title TEXT COLLATE NOCASE,
    Number INTEGER,
    Content TEXT COLLATE NOCASE
);
CREATE TABLE SuraTable1 (
    ID INTEGER,
    ChOrder INTEGER,
    RvOrder INTEGER,
    Appendix INTEGER,
    Title TEXT COLLATE NOCASE,
    Verses INTEGER
);
CREATE TABLE Appendices1 (
    Appendix INTEGER,
    ID INTEGER,
    Title TEXT COLLATE NOCASE,
    Words TEXT COLLATE NOCASE
);
)sql";

const char backupTables[] = R"sql(
CREATE TABLE YourNotes (
    Sura INTEGER,
    Verse INTEGER,
    YourNotes TEXT COLLATE NOCASE
);
)sql";

} // namespace

QString languageSchemaSql()
{
    return QString::fromLatin1(languageTables) + articlesTables();
}

QStringList languageTableNames()
{
    return QStringList{QStringLiteral("Lumtex"),     QStringLiteral("LumtexSch"),
                       QStringLiteral("Q"),          QStringLiteral("Headers"),
                       QStringLiteral("Footers"),    QStringLiteral("GlosIndex"),
                       QStringLiteral("SuraTable"),  QStringLiteral("IntSuras"),
                       QStringLiteral("Appendices"), QStringLiteral("Articles"),
                       QStringLiteral("SimWords"),   QStringLiteral("TableofContents")} +
           derivedTableNames();
}

QStringList derivedTableNames()
{
    return {QStringLiteral("Lumtex1"),     QStringLiteral("Q1"),
            QStringLiteral("Headers1"),    QStringLiteral("Footers1"),
            QStringLiteral("GlosIndex1"),  QStringLiteral("SuraTable1"),
            QStringLiteral("Appendices1"), QStringLiteral("Articles1")};
}

bool createLanguageSchema(Database &db, QString *error)
{
    Transaction transaction(db);
    return db.execScript(languageSchemaSql(), error) && transaction.commit(error);
}

QString backupSchemaSql()
{
    return QString::fromLatin1(backupTables) + articlesTables();
}

bool createBackupSchema(Database &db, QString *error)
{
    Transaction transaction(db);
    return db.execScript(backupSchemaSql(), error) && transaction.commit(error);
}

} // namespace velnora

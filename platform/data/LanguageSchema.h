#pragma once

#include <QString>
#include <QStringList>

namespace velnora {

class Database;

// The tables of a language database (<language>.ttb). Every text column compares and sorts
// without regard to letter case (COLLATE NOCASE, Unicode-aware on our connections); numbers
// are INTEGER. Column names are spelled as the file format names them; SQL and the recordset
// find them whatever their letter case.
//
// Shipped text tables: Lumtex, LumtexSch, Q, Headers, Footers, GlosIndex, SuraTable, IntSuras,
// Appendices, Articles, SimWords, TableofContents. Search copies (rebuilt by the builder,
// created empty here): Lumtex1, Q1, Headers1, Footers1, GlosIndex1, SuraTable1, Appendices1,
// Articles1.
QString languageSchemaSql();

// The names of all tables above, shipped tables first, then the search copies.
QStringList languageTableNames();
// The eight search copies.
QStringList derivedTableNames();

// Creates every table and index of a language database in an empty database.
bool createLanguageSchema(Database &db, QString *error = nullptr);

// The tables of a backup database (Files/Backup.mdb and the copies made of it):
// YourNotes(Sura, Verse, YourNotes), Articles and Articles1 with the columns of the language
// database's tables of the same names. Backup databases have no password.
QString backupSchemaSql();
bool createBackupSchema(Database &db, QString *error = nullptr);

} // namespace velnora

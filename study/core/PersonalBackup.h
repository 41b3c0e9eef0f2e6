#pragma once

#include <QString>

namespace velnora {

class Database;

// The reader's personal data and its backups. The personal data of a language database are
// the verse notes (Lumtex.YourNotes, with their normalised copies in Lumtex1), the topics
// (the rows of Articles and of their twin Articles1 that belong to no index collection and
// whose Sura is not 0) and the general and appendix notes (the rows of those tables whose
// Sura is 0, outside the index collections). The index collections (Ind = 'Y') ship with the
// database and are never backed up, replaced or erased; the note rows ship too: their text is
// backed up and restored, the rows themselves are never created or deleted.
//
// A backup is an SQLite file with the tables YourNotes (Sura, Verse, YourNotes), Articles
// and Articles1 (Articles, Sura, Verse, Words and more), ordinary tables with row numbers
// (the order of a topic's rows is theirs). Every operation reads what it needs
// first and changes the language database in one transaction: it is done whole or not at
// all, and a failure leaves the database as it was.

// The line that separates a verse's present note from a merged one.
QString noteSeparator();

// Opens a backup file for reading (see Database::openForeign: nothing stored in it runs) and
// checks that it holds the three tables with their columns.
bool openBackup(Database &backup, const QString &path, QString *error);

// "Add to My Collection": every note of the backup is appended to the note of its verse,
// after a line break, the separator line and another line break, unless the note is there
// already (the verse's note is it or ends with it so appended); every topic row of the
// backup's Articles is added unless a row of that name (a topic or an index collection)
// stands at its verse (a row the backup holds twice is added once), with a twin row in Articles1
// that holds the search copy of its verse; the search copies the file holds are not read. Merging a
// backup twice thus adds nothing the second time. The backup's note rows are not merged. Rows that
// name no verse (no whole numbers, or a verse the translation lacks) are left out and counted in
// *leftOut.
bool mergeBackup(Database &language, Database &backup, int *leftOut, QString *error);

// "Restore/Import": the notes the backup has replace those of their verses (other verses keep
// theirs); the topics become those of the backup's Articles, added as by a merge into empty
// topic tables; the general and appendix notes take the backup's text where the backup has
// them, and the search copy of the general notes is made from the restored text. Rows that
// name no verse of the translation, or no verse at all, are counted in *leftOut.
bool restoreBackup(Database &language, Database &backup, int *leftOut, QString *error);

// "Erase My Collection": every verse note emptied and every topic row deleted; the index
// collections and the note rows stay.
bool eraseCollection(Database &language, QString *error);

// "Backup/Export": a new backup at `target`, made from the template file: a copy of the
// template (SQLite's online backup) in a staging file beside the target (".NAME.XXXXXX",
// its journal kept in memory) is filled with the notes, topics and note rows, and renamed
// into place only when it is complete, so that a failure leaves the target as it was. The
// file gets the mode of a new document, or that of the file it replaces; the journals of that
// file are removed before it is replaced, and what an earlier backup to the same target left
// when it was killed, before the staging begins. A target that is a folder, the language
// database or another existing file of `installFolder` is refused.
bool writeBackup(Database &language, const QString &templatePath, const QString &installFolder,
                 const QString &target, QString *error);

} // namespace velnora

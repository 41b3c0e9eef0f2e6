#pragma once

#include <QString>

namespace velnora::demo {

// Writes a complete demo installation into a folder: the language database English.ttb with
// every table, the page folder Files/English (appendices, introduction, concordance pages,
// front matter File1 to File7), Files/Help.htm, the backup template Files/Backup.mdb and the
// build marker css (1500 bytes, so that the first start runs the first-use build).
// The same inputs give the same files. Verse texts come from versesFile (lines
// "sura<TAB>verse<TAB>text", UTF-8) where it names them, generated text elsewhere.
struct DemoSummary
{
    int verses = 0;       // rows of Lumtex
    qint64 textBytes = 0; // plain text written (verses, notes, pages)
};

bool writeDemoInstallation(const QString &folder, const QString &versesFile, DemoSummary *summary,
                           QString *error);

} // namespace velnora::demo

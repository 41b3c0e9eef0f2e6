#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace velnora {

// One page of the import: its file in the English page folder and the Appendices row
// whose Words receives its text (the first row where keyColumn equals key).
struct PageImport
{
    enum class Kind
    {
        HtmlPage,    // appendix pages and the introduction: rendered text
        FrontMatter, // RTF files: plain text, stored after a CR LF
    };

    Kind kind;
    QString file; // below the installation folder, "/"-separated
    QString keyColumn;
    QVariant key;
};

// Appendix 1 to 38, the introduction and front matter 1 to 7, in import order.
QList<PageImport> pageImports();

class BuildProgress;
class Database;

// Stores the rendered text of the appendix pages and the introduction, and the plain
// text of the front-matter pages, in the Words column of their Appendices rows. A page
// whose file is missing or cannot be read leaves its row unchanged (and is named in
// *skipped); each HTML page advances the progress once, the front matter once in all.
bool importPages(Database &db, BuildProgress &progress, QStringList *skipped, QString *error);

} // namespace velnora

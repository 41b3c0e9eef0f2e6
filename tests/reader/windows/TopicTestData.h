#pragma once

#include "GridClicks.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QPoint;

namespace velnora {
class DataGrid;
class Velnora2;
} // namespace velnora

namespace velnora::test {

// The language database of the test's installation (the installation folder in use).
bool execLanguageSql(const QString &sql, const QVariantList &params = {});
QVariant languageScalar(const QString &sql, const QVariantList &params = {});
// Every row of a query, its columns joined by "|" (Null as "-").
QStringList languageRows(const QString &sql, const QVariantList &params = {});

// The topics of the fixture:
//   "Noah's ark" on 3:5, 3:6 and 4:1 (in that order),
//   "50% _off_" on 3:5 (shared with Noah's ark) and 5:2,
//   "Mercy" on 6:1, an old topic row named like the index collection Mercy;
// each with its twin row in Articles1. Index rows are added on 3:5 (group 1, "Mercy") and
// 5:5 (group 2, "Wrath"), and search copies in Lumtex1 for 3:7 and 4:1 only. The shipped
// index collections hold verses of suras 1 and 2 only. The build marker is made long
// enough for a finished build.
void addTopicFixture();

// The topic rows of a table (no Ind, a sura), each "name|sura|verse", sorted.
QStringList topicRows(const QString &table);
// Every other row of Articles and Articles1: index rows and note rows.
QStringList otherArticleRows();

// Writes the build marker `css` with `size` bytes.
void writeBuildMarker(qint64 size);

// Shows a verse in the current main window through the go-to-verse routine.
void goTo(int sura, int verse);
// Runs a main window's menu entry.
void trigger(Velnora2 *window, const char *name);

} // namespace velnora::test

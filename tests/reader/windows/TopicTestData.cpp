#include "TopicTestData.h"

#include "DataGrid.h"
#include "Database.h"
#include "InstallationFolder.h"
#include "LanguageDatabase.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"

#include <QAction>
#include <QMenuBar>

#include <QFile>
#include <QtTest>

namespace velnora::test {

namespace {

bool openLanguage(Database &db)
{
    return db.openLanguageDatabase(installationFolder(), QStringLiteral("English"),
                                   databasePassword());
}

} // namespace

bool execLanguageSql(const QString &sql, const QVariantList &params)
{
    Database db;
    return openLanguage(db) && db.exec(sql, params);
}

QVariant languageScalar(const QString &sql, const QVariantList &params)
{
    Database db;
    return openLanguage(db) ? db.scalar(sql, params) : QVariant();
}

QStringList languageRows(const QString &sql, const QVariantList &params)
{
    QStringList out;
    Database db;
    if (!openLanguage(db))
        return out;
    Statement rows = db.prepare(sql);
    if (!rows.bindAll(params))
        return out;
    while (rows.next()) {
        QStringList columns;
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QVariant v = rows.value(c);
            columns.append(v.isValid() ? v.toString() : QStringLiteral("-"));
        }
        out.append(columns.join(u'|'));
    }
    return out;
}

void addTopicFixture()
{
    writeBuildMarker(2001);
    const QString verseBlock =
        QStringLiteral("(Select Words from Lumtex where sura=?2 and verse=?3)");
    const struct
    {
        const char *name;
        int sura;
        int verse;
    } topics[] = {{"Noah's ark", 3, 5}, {"Noah's ark", 3, 6}, {"Noah's ark", 4, 1},
                  {"50% _off_", 3, 5},  {"50% _off_", 5, 2},  {"Mercy", 6, 1}};
    for (const auto &t : topics) {
        const QVariantList params{QString::fromUtf8(t.name), t.sura, t.verse};
        QVERIFY(execLanguageSql(QStringLiteral("Insert into Articles (Articles, Sura, Verse, "
                                               "Words) values (?1, ?2, ?3, ") +
                                    verseBlock + u')',
                                params));
        QVERIFY(execLanguageSql(QStringLiteral("Insert into Articles1 (Articles, Sura, Verse, "
                                               "Words) values (?1, ?2, ?3, ' fixture copy ')"),
                                params));
    }
    QVERIFY(execLanguageSql(QStringLiteral("Insert into Articles (GroupID, Ind, Articles, Sura, "
                                           "Verse, Words) values (?1, 'Y', ?4, ?2, ?3, ") +
                                verseBlock + u')',
                            {1, 3, 5, QStringLiteral("Mercy")}));
    QVERIFY(execLanguageSql(QStringLiteral("Insert into Articles (GroupID, Ind, Articles, Sura, "
                                           "Verse, Words) values (?1, 'Y', ?4, ?2, ?3, ") +
                                verseBlock + u')',
                            {2, 5, 5, QStringLiteral("Wrath")}));
    QVERIFY(
        execLanguageSql(QStringLiteral("Insert into Lumtex1 (sura, verse, words) values "
                                       "(3, 7, ' three seven copy '), (4, 1, ' four one copy ')")));
}

QStringList topicRows(const QString &table)
{
    QStringList rows = languageRows(QStringLiteral("Select Articles, Sura, Verse from ") + table +
                                    QStringLiteral(" where Ind is null and Sura > 0"));
    rows.sort();
    return rows;
}

QStringList otherArticleRows()
{
    QStringList rows;
    for (const char *table : {"Articles", "Articles1"}) {
        rows += languageRows(QStringLiteral("Select '%1', ID, GroupID, Ind, Articles, Sura, Verse, "
                                            "Words from %1 where not (Ind is null and Sura > 0) "
                                            "order by ID")
                                 .arg(QLatin1String(table)));
    }
    return rows;
}

void writeBuildMarker(qint64 size)
{
    QFile marker(installationPath(QStringLiteral("css")));
    QVERIFY(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(marker.write(QByteArray(size, 'x')) == size);
}

void goTo(int sura, int verse)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(sura), QString::number(verse));
    jump->GoToVerse();
}

void trigger(Velnora2 *window, const char *name)
{
    QAction *action = window->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    QVERIFY2(action, name);
    action->trigger();
}

} // namespace velnora::test

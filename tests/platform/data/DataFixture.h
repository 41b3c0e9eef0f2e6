#pragma once

#include "Database.h"
#include "LanguageSchema.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace velnora::test {

// A small language database in a temporary folder: sura rows for suras 1 to 3, a few verses
// with subtitles and footnotes, appendix rows, glossary rows and the note rows.
class DataFixture
{
public:
    static constexpr const char *password = "fixture-pw";

    DataFixture()
    {
        // Every fixture is a copy of one file made once: deriving the password verifier
        // is deliberately slow.
        m_path = m_dir.filePath(QStringLiteral("Fixture.ttb"));
        if (!QFile::copy(templatePath(), m_path) ||
            !QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner))
            qFatal("fixture: cannot copy the template");
        m_db = std::make_shared<Database>();
        QString error;
        if (!m_db->open(m_path, QString::fromLatin1(password), &error))
            qFatal("fixture: %s", qPrintable(error));
    }

    QString folder() const { return m_dir.path(); }
    QString path() const { return m_path; }
    std::shared_ptr<Database> db() const { return m_db; }

private:
    static QString templatePath()
    {
        static QTemporaryDir dir;
        static const QString path = makeTemplate(dir.filePath(QStringLiteral("Template.ttb")));
        return path;
    }

    static QString makeTemplate(const QString &path)
    {
        Database db;
        QString error;
        if (!db.create(path, QString::fromLatin1(password), &error) ||
            !createLanguageSchema(db, &error))
            qFatal("fixture: %s", qPrintable(error));
        const char *rows[] = {
            "INSERT INTO SuraTable (ID, ChOrder, RvOrder, Appendix, Title, Verses) VALUES "
            "(1, 1, 5, NULL, 'The Key', 7), (2, 2, 87, NULL, 'The Heifer', 286), "
            "(3, 3, 89, NULL, 'The Amramites', 200), (501, NULL, NULL, 1, 'One', NULL), "
            "(502, NULL, NULL, 2, 'Two', NULL), (640, NULL, NULL, NULL, 'Introduction', NULL)",
            "INSERT INTO Lumtex (ID, sura, verse, Words, YourNotes, \"sum\", \"count\") VALUES "
            "(1, 1, 1, '{\\rtf1 [1:1] In the name of GOD}', '', 1, 1), "
            "(2, 1, 2, '{\\rtf1 [1:2] Praise be to GOD}', 'my note on mercy', 2, 2), "
            "(3, 2, 0, '{\\rtf1 [2:0] In the name of GOD, Most Merciful}', '', 3, 3), "
            "(4, 2, 1, '{\\rtf1 [2:1] Moses spoke of mercy}', NULL, 3, 3), "
            "(5, 2, 2, '{\\rtf1 [2:2] mercy and wrath}', '', 3, 3), "
            "(6, 3, 0, '{\\rtf1 [3:0] Opening}', '', 3, 3), "
            "(7, 3, 1, '{\\rtf1 [3:1] MOSES and his people}', '', 3, 3)",
            "INSERT INTO Q (Sura, Verse, Words) VALUES (1, 1, '[1:1] In the name of GOD'), "
            "(1, 2, '[1:2] Praise be to GOD'), (2, 0, '[2:0] In the name of GOD, Most Merciful'), "
            "(2, 1, '[2:1] Moses spoke of mercy'), (2, 2, '[2:2] mercy and wrath'), "
            "(3, 0, '[3:0] Opening'), (3, 1, '[3:1] MOSES and his people')",
            "INSERT INTO LumtexSch SELECT sura, verse, Words FROM Q",
            "INSERT INTO Headers (ID, Sura, Verse, header) VALUES (1, 2, 1, 'Moses and Mercy'), "
            "(2, 3, 1, 'The people of Moses'), (3, 1, 1, 'The Key')",
            "INSERT INTO Appendices (Appendix, Title, ID, Words) VALUES (1, 'One', 1, 'text one'), "
            "(2, 'Two', 2, 'text two'), (NULL, 'Introduction', 3, 'intro')",
            "INSERT INTO GlosIndex (Title, Number, Content) VALUES ('Glossary', 2, 'Mercy: b'), "
            "('glossary', 1, 'Abraham: a'), ('Index', 1, 'Moses 2:1')",
            "INSERT INTO Articles (GroupID, Ind, Articles, Sura, Verse, Words) VALUES "
            "(NULL, NULL, 'GeneralNotes', 0, 0, 'general mercy notes'), "
            "(1, 'Y', 'Mercy collection', 2, 1, 'x'), (NULL, NULL, 'My topic', 2, 2, 'mercy')",
            "INSERT INTO Articles1 (GroupID, Ind, Articles, Sura, Verse, Words) VALUES "
            "(NULL, NULL, 'GeneralNotes', 0, 0, ' general mercy notes '), "
            "(NULL, NULL, '01', 0, 0, 'appendix one mercy note'), "
            "(NULL, NULL, '02', 0, 0, '')",
            "INSERT INTO IntSuras (sura) VALUES (2), (3)",
        };
        for (const char *sql : rows) {
            if (!db.exec(QString::fromLatin1(sql), {}, &error))
                qFatal("fixture: %s", qPrintable(error));
        }
        // Leave a single file behind: no log beside it.
        db.execScript(QStringLiteral("PRAGMA journal_mode=DELETE"));
        return path;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::shared_ptr<Database> m_db;
};

} // namespace velnora::test

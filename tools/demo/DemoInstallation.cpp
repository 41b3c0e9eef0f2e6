#include "DemoInstallation.h"

#include "AtomicWrite.h"
#include "BookFacts.h"
#include "Database.h"
#include "DemoText.h"
#include "LanguageSchema.h"
#include "PageIntegrity.h"
#include "VerseBlock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace velnora::demo {

namespace {

constexpr quint64 textSeed = 0x56454C4E4F5241ull;

const char *const appendixTitles[38] = {
    "The Numbers of the Book",
    "The Messenger of the Covenant",
    "Mercy Before Wrath",
    "Why Was the Book Revealed?",
    "Heaven and Hell",
    "The Greatness of GOD",
    "Why Were We Created?",
    "The Myth of Intercession",
    "Abraham, the Founder",
    "The Plural Form",
    "The Day of Resurrection",
    "The Role of the Messengers",
    "The First Pillar",
    "Predestination",
    "Religious Duties",
    "Dietary Laws",
    "Death",
    "The Book Is Complete",
    "Hadith and Sunna",
    "The Book Alone",
    "Satan, the Fallen Angel",
    "Jesus",
    "The Chronological Order",
    "Tampering With the Word",
    "The End of the World",
    "The Three Messengers",
    "Who Is Your God?",
    "Patience in Hardship",
    "The Lost Prayer",
    "Polygamy",
    "Evolution",
    "The Crucial Age of Forty",
    "Why the Messengers?",
    "Virtue and Charity",
    "Drugs and Alcohol",
    "What Price a Great Nation",
    "The Criterion",
    "Dedication",
};

const QStringList glossaryTerms = {
    QStringLiteral("Abraham"),      QStringLiteral("Angels"),    QStringLiteral("Charity"),
    QStringLiteral("Covenant"),     QStringLiteral("Creation"),  QStringLiteral("Day of Judgment"),
    QStringLiteral("Faith"),        QStringLiteral("Fasting"),   QStringLiteral("Forgiveness"),
    QStringLiteral("Gardens"),      QStringLiteral("Guidance"),  QStringLiteral("Hereafter"),
    QStringLiteral("Hypocrites"),   QStringLiteral("Jinns"),     QStringLiteral("Justice"),
    QStringLiteral("Light"),        QStringLiteral("Mercy"),     QStringLiteral("Messengers"),
    QStringLiteral("Moses"),        QStringLiteral("Noah"),      QStringLiteral("Orphans"),
    QStringLiteral("Patience"),     QStringLiteral("Peace"),     QStringLiteral("Pilgrimage"),
    QStringLiteral("Prayer"),       QStringLiteral("Prophets"),  QStringLiteral("Repentance"),
    QStringLiteral("Resurrection"), QStringLiteral("Righteous"), QStringLiteral("Sacred Masjid"),
    QStringLiteral("Scripture"),    QStringLiteral("Signs"),     QStringLiteral("Soul"),
    QStringLiteral("Truth"),        QStringLiteral("Worship"),   QStringLiteral("Wrath"),
};

const QList<QStringList> wordGroups = {
    {QStringLiteral("GOD"), QStringLiteral("Lord"), QStringLiteral("Creator"),
     QStringLiteral("Most Gracious")},
    {QStringLiteral("mercy"), QStringLiteral("grace"), QStringLiteral("compassion")},
    {QStringLiteral("wrath"), QStringLiteral("retribution"), QStringLiteral("punishment")},
    {QStringLiteral("believers"), QStringLiteral("righteous"), QStringLiteral("patient ones")},
    {QStringLiteral("disbelieve"), QStringLiteral("rejected"), QStringLiteral("guilty")},
    {QStringLiteral("prayer"), QStringLiteral("contact prayers"), QStringLiteral("worship")},
    {QStringLiteral("charity"), QStringLiteral("obligatory charity"), QStringLiteral("the poor")},
    {QStringLiteral("messengers"), QStringLiteral("prophets")},
    {QStringLiteral("scripture"), QStringLiteral("book"), QStringLiteral("signs"),
     QStringLiteral("proof")},
    {QStringLiteral("Hereafter"), QStringLiteral("Day of Resurrection"),
     QStringLiteral("Day of Judgment")},
    {QStringLiteral("gardens"), QStringLiteral("Paradise"), QStringLiteral("Heaven")},
    {QStringLiteral("light"), QStringLiteral("sun"), QStringLiteral("moon")},
};

const QStringList collectionWords = {
    QStringLiteral("mercy"),   QStringLiteral("wrath"),   QStringLiteral("patience"),
    QStringLiteral("charity"), QStringLiteral("Moses"),   QStringLiteral("Abraham"),
    QStringLiteral("Noah"),    QStringLiteral("prayers"), QStringLiteral("light"),
    QStringLiteral("orphans"),
};

struct Page
{
    QString title; // SuraTable Title of a document row, or the appendix title
    int appendix = 0;
    qint64 id = 0;
};

class Writer
{
public:
    Writer(const QString &folder, QString *error) : m_folder(folder), m_error(error) {}

    bool run(const QString &versesFile, DemoSummary *summary);

private:
    bool fail(const QString &message)
    {
        if (m_error)
            *m_error = message;
        return false;
    }
    QString path(const QString &relative) const { return m_folder + QLatin1Char('/') + relative; }

    bool readVerseFile(const QString &file);
    void makeVerses();
    bool writePages();
    bool writeDatabase();
    bool writeBackupTemplate();
    // Moves a database written beside its target over it in one step.
    bool replaceFile(const QString &staging, const QString &target);
    bool writeFile(const QString &relative, const QByteArray &content);
    // Writes a content page padded so that its integrity value is an ID no other row uses.
    bool writeCheckedPage(const QString &relative, QByteArray content, bool html, Page page);

    QString html(const QString &title, const QString &body) const;
    QString htmlText(const QString &text) const;
    QString concordance(const QString &caption, const QList<QPair<QString, QString>> &texts);
    QString versesQuoted(int count);

    QString m_folder;
    QString *m_error;
    DemoText m_text{textSeed};
    QHash<int, QString> m_givenTexts; // sura * 1000 + verse
    QVector<VerseContent> m_verses;
    QVector<Page> m_pages;
    QSet<qint64> m_usedIds;
    qint64 m_textBytes = 0;
};

bool Writer::readVerseFile(const QString &file)
{
    if (file.isEmpty())
        return true;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The verse file \"%1\" cannot be read: %2.")
                        .arg(file, in.errorString()));
    const QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool suraOk = false;
        bool verseOk = false;
        const int sura = fields.value(0).trimmed().toInt(&suraOk);
        const int verse = fields.value(1).trimmed().toInt(&verseOk);
        if (fields.size() < 3 || !suraOk || !verseOk)
            return fail(QStringLiteral("%1, line %2: expected sura, verse and text separated by "
                                       "tabs.")
                            .arg(file)
                            .arg(i + 1));
        const auto &suras = bookSuras();
        if (sura < 1 || sura > 114 || verse < (hasOpeningLine(sura) ? 0 : 1) ||
            verse > suras[sura - 1].verses)
            return fail(QStringLiteral("%1, line %2: there is no verse %3:%4.")
                            .arg(file)
                            .arg(i + 1)
                            .arg(sura)
                            .arg(verse));
        m_givenTexts.insert(sura * 1000 + verse, fields.mid(2).join(QLatin1Char('\t')).trimmed());
    }
    return true;
}

void Writer::makeVerses()
{
    const QString opening = QStringLiteral("In the name of GOD, Most Gracious, Most Merciful");
    for (const SuraFacts &sura : bookSuras()) {
        for (int v = hasOpeningLine(sura.number) ? 0 : 1; v <= sura.verses; ++v) {
            VerseContent verse;
            verse.sura = sura.number;
            verse.verse = v;
            const bool footnoted = m_text.chance(10) || (sura.number == 50 && v == 1);
            if (m_givenTexts.contains(sura.number * 1000 + v)) {
                verse.text = m_givenTexts.value(sura.number * 1000 + v);
            } else if (v == 0 || (sura.number == 1 && v == 1)) {
                verse.text = opening;
            } else if (sura.number == 50 && v == 1) {
                verse.text = QStringLiteral("Q., and the glorious Quran.");
            } else {
                const int words =
                    m_text.chance(4) ? m_text.between(50, 110) : m_text.between(8, 34);
                verse.text = m_text.passage(words);
                // A dash written as the macron character, as the shipped text does.
                if (m_text.chance(4))
                    verse.text.replace(QStringLiteral(", and "), QString(QChar(0xAF)));
                if (m_text.chance(3)) {
                    const qsizetype stop = verse.text.indexOf(QLatin1Char(' '));
                    verse.text = verse.text.left(stop + 1) + QChar(0x201C) +
                                 verse.text.mid(stop + 1) + QChar(0x201D);
                }
            }
            if (v > 0 && ((v == 1 && m_text.chance(70)) || m_text.chance(9))) {
                verse.subtitle.append(m_text.heading());
                if (m_text.chance(15))
                    verse.subtitle.append(m_text.heading());
            }
            if (footnoted && v > 0) {
                verse.text += QLatin1Char('*');
                verse.footnotes.append(QStringLiteral("*%1:%2 ").arg(sura.number).arg(v) +
                                       m_text.passage(m_text.between(15, 70)));
                if (m_text.chance(15))
                    verse.footnotes.append(QStringLiteral("**%1:%2 ").arg(sura.number).arg(v) +
                                           m_text.passage(m_text.between(10, 40)));
            }
            m_textBytes += verse.plainText().toUtf8().size();
            m_verses.append(verse);
        }
    }
}

bool Writer::writeFile(const QString &relative, const QByteArray &content)
{
    const QString target = path(relative);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return fail(QStringLiteral("The folder of \"%1\" cannot be made.").arg(target));
    QString error;
    if (!writeAtomically(target, content, &error))
        return fail(QStringLiteral("\"%1\" cannot be written: %2.").arg(target, error));
    return true;
}

bool Writer::writeCheckedPage(const QString &relative, QByteArray content, bool html, Page page)
{
    // The padding sits where a reader never sees it: a comment before the end of an HTML
    // page, line ends (which RTF ignores) before the last brace of an RTF file.
    const QByteArray commentStart("<!-- ");
    const QByteArray commentEnd(" -->\r\n");
    const qint64 overhead = html ? commentStart.size() + commentEnd.size() : 0;
    qint64 id = pageIntegrityValue(content.size() + overhead) + 1;
    while (id <= 114 || m_usedIds.contains(id))
        ++id;
    m_usedIds.insert(id);
    // The middle of the size block: a small change to the page keeps its value.
    const qint64 padding = id * pageSizeDivisor + pageSizeDivisor / 2 - content.size() - overhead;
    if (html) {
        const qsizetype body = content.lastIndexOf("</body>");
        content.insert(body, commentStart + QByteArray(padding, ' ') + commentEnd);
    } else {
        content.insert(content.lastIndexOf('}'), QByteArray(padding, '\n'));
    }
    Q_ASSERT(pageIntegrityValue(content.size()) == id);
    page.id = id;
    m_pages.append(page);
    return writeFile(relative, content);
}

QString Writer::htmlText(const QString &text) const
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c.unicode() >= 0x80)
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

QString Writer::html(const QString &title, const QString &body) const
{
    return QStringLiteral("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" "
                          "content=\"text/html; charset=windows-1252\">\r\n<title>") +
           htmlText(title) + QStringLiteral("</title>\r\n</head>\r\n<body>\r\n") + body +
           QStringLiteral("</body>\r\n</html>\r\n");
}

QString Writer::versesQuoted(int count)
{
    QString out;
    for (int i = 0; i < count; ++i) {
        const VerseContent &verse = m_text.pick(m_verses);
        out +=
            QStringLiteral("<p><i>") + htmlText(verse.verseLine()) + QStringLiteral("</i></p>\r\n");
    }
    return out;
}

QString Writer::concordance(const QString &caption, const QList<QPair<QString, QString>> &texts)
{
    static const QRegularExpression wordPattern(QStringLiteral("[A-Za-z]{5,}"));
    QMap<QString, QStringList> references;
    for (const auto &[reference, text] : texts) {
        QSet<QString> seen;
        for (auto it = wordPattern.globalMatch(text); it.hasNext();) {
            const QString word = it.next().captured().toLower();
            if (!seen.contains(word)) {
                seen.insert(word);
                QStringList &list = references[word];
                if (list.size() < 40)
                    list.append(reference);
            }
        }
    }
    QString body =
        QStringLiteral("<h2 align=\"center\">") + htmlText(caption) + QStringLiteral("</h2>\r\n");
    for (auto it = references.cbegin(); it != references.cend(); ++it) {
        body += QStringLiteral("<p><b>") + it.key() + QStringLiteral("</b>: ") +
                it.value().join(QStringLiteral(", ")) + QStringLiteral("</p>\r\n");
        m_textBytes += it.key().size() + it.value().join(QStringLiteral(", ")).size();
    }
    return html(caption, body);
}

bool Writer::writePages()
{
    const QString pages = QStringLiteral("Files/English/");
    for (int n = 1; n <= 38; ++n) {
        const QString title = QString::fromLatin1(appendixTitles[n - 1]);
        QString body = QStringLiteral("<h2 align=\"center\">Appendix %1</h2>\r\n<h3 "
                                      "align=\"center\">")
                           .arg(n) +
                       htmlText(title) + QStringLiteral("</h3>\r\n");
        const int paragraphs = m_text.between(9, 20);
        for (int p = 0; p < paragraphs; ++p) {
            const QString text = m_text.passage(m_text.between(60, 140));
            m_textBytes += text.size();
            body += QStringLiteral("<p>") + htmlText(text) + QStringLiteral("</p>\r\n");
            if (m_text.chance(25))
                body += versesQuoted(m_text.between(1, 3));
        }
        const QString file =
            pages + QStringLiteral("Appendices/Appendix %1.htm").arg(n, 2, 10, QLatin1Char('0'));
        if (!writeCheckedPage(file, html(QStringLiteral("Appendix %1").arg(n), body).toLatin1(),
                              true, {title, n, 0}))
            return false;
    }

    QString intro = QStringLiteral("<h2 align=\"center\">Introduction</h2>\r\n");
    for (int p = 0; p < 40; ++p) {
        if (p % 8 == 0)
            intro +=
                QStringLiteral("<h3>") + htmlText(m_text.heading()) + QStringLiteral("</h3>\r\n");
        const QString text = m_text.passage(m_text.between(60, 140));
        m_textBytes += text.size();
        intro += QStringLiteral("<p>") + htmlText(text) + QStringLiteral("</p>\r\n");
    }
    if (!writeCheckedPage(pages + QStringLiteral("Introduction.htm"),
                          html(QStringLiteral("Introduction"), intro).toLatin1(), true,
                          {QStringLiteral("Introduction"), 0, 0}))
        return false;

    QList<QPair<QString, QString>> verseTexts;
    QList<QPair<QString, QString>> footnoteTexts;
    QList<QPair<QString, QString>> subtitleTexts;
    for (const VerseContent &verse : std::as_const(m_verses)) {
        const QString reference = QStringLiteral("%1:%2").arg(verse.sura).arg(verse.verse);
        verseTexts.append({reference, verse.text});
        if (!verse.footnotes.isEmpty())
            footnoteTexts.append({reference, verse.footnoteText()});
        if (!verse.subtitle.isEmpty())
            subtitleTexts.append({reference, verse.subtitleText()});
    }
    const struct
    {
        const char *key;
        const char *caption;
        const QList<QPair<QString, QString>> &texts;
    } concordances[] = {{"VConcordance", "Concordance for Verses", verseTexts},
                        {"FConcordance", "Concordance for Footnotes", footnoteTexts},
                        {"SConcordance", "Concordance for Subtitles", subtitleTexts}};
    for (const auto &c : concordances) {
        const QString key = QString::fromLatin1(c.key);
        if (!writeCheckedPage(pages + key + QStringLiteral(".htm"),
                              concordance(QString::fromLatin1(c.caption), c.texts).toLatin1(), true,
                              {key, 0, 0}))
            return false;
    }

    for (int n = 1; n <= 7; ++n) {
        QStringList headings;
        QList<QStringList> paragraphs;
        const int sections = m_text.between(2, 4);
        for (int s = 0; s < sections; ++s) {
            headings.append(s == 0 ? QStringLiteral("Front Matter, Page %1").arg(n)
                                   : m_text.heading());
            QStringList texts;
            for (int p = m_text.between(3, 6); p > 0; --p) {
                texts.append(m_text.passage(m_text.between(40, 110)));
                m_textBytes += texts.last().size();
            }
            paragraphs.append(texts);
        }
        if (!writeCheckedPage(pages + QStringLiteral("File%1").arg(n),
                              rtfDocument(headings, paragraphs).toLatin1(), false,
                              {QStringLiteral("File%1").arg(n), 0, 0}))
            return false;
    }

    QString numbers = QStringLiteral("<h2 align=\"center\">Numbers</h2>\r\n<p>");
    for (int i = 1; i <= 60; ++i)
        numbers += QString::number(19 * i) +
                   (i % 10 == 0 ? QStringLiteral("<br>\r\n") : QStringLiteral(" "));
    numbers += QStringLiteral("</p>\r\n");
    QString help = QStringLiteral("<h2>Velnora Help</h2>\r\n");
    for (int p = 0; p < 6; ++p)
        help += QStringLiteral("<p>") + htmlText(m_text.passage(50)) + QStringLiteral("</p>\r\n");
    // The build marker: shorter than 2000 bytes, so the first start builds the search tables.
    QByteArray marker("/* Velnora build marker: the first start rebuilds the search tables. */\n");
    marker += QByteArray(1500 - marker.size() - 1, ' ') + '\n';
    return writeFile(pages + QStringLiteral("Numbers.htm"),
                     html(QStringLiteral("Numbers"), numbers).toLatin1()) &&
           writeFile(QStringLiteral("Files/Help.htm"),
                     html(QStringLiteral("Velnora Help"), help).toLatin1()) &&
           writeFile(QStringLiteral("css"), marker);
}

bool Writer::writeDatabase()
{
    const QString target = path(QStringLiteral("English.ttb"));
    const QString staging = target + QStringLiteral(".new");
    for (const QString &leftover :
         {staging, staging + QStringLiteral("-journal"), staging + QStringLiteral("-wal"),
          staging + QStringLiteral("-shm")})
        QFile::remove(leftover);

    QString error;
    {
        Database db;
        // A fixed salt keeps the file the same from run to run.
        const QByteArray salt =
            QCryptographicHash::hash("velnora demo installation", QCryptographicHash::Sha256)
                .left(16);
        if (!db.create(staging, QString(), &error) ||
            !db.setPassword(defaultDatabasePassword(), &error, salt) ||
            !db.execScript(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"),
                           &error) ||
            !createLanguageSchema(db, &error))
            return fail(QStringLiteral("English.ttb: ") + error);

        Transaction transaction(db);
        auto insert = [&](const QString &sql) {
            return db.prepare(sql, &error);
        };
        Statement lumtex = insert(QStringLiteral(
            "INSERT INTO Lumtex (ID, sura, verse, Words, YourNotes, \"sum\", \"count\") "
            "VALUES (?1, ?2, ?3, ?4, '', ?5, ?6)"));
        Statement lumtexSch =
            insert(QStringLiteral("INSERT INTO LumtexSch (sura, verse, Words) VALUES (?1,?2,?3)"));
        Statement q =
            insert(QStringLiteral("INSERT INTO Q (Sura, Verse, Words) VALUES (?1,?2,?3)"));
        Statement headers = insert(
            QStringLiteral("INSERT INTO Headers (ID, Sura, Verse, header) VALUES (?1,?2,?3,?4)"));
        Statement footers = insert(
            QStringLiteral("INSERT INTO Footers (ID, Sura, Verse, footer) VALUES (?1,?2,?3,?4)"));
        Statement sura = insert(QStringLiteral(
            "INSERT INTO SuraTable (ID, ChOrder, RvOrder, Appendix, Title, Verses) VALUES "
            "(?1,?2,?3,?4,?5,?6)"));
        Statement toc = insert(QStringLiteral(
            "INSERT INTO TableofContents (ID, SuraNo, EngName, ArName, NoOfVerses, MID) VALUES "
            "(?1,?2,?3,?4,?5,?6)"));
        Statement initialed = insert(QStringLiteral("INSERT INTO IntSuras (sura) VALUES (?1)"));
        Statement glossary = insert(
            QStringLiteral("INSERT INTO GlosIndex (Title, Number, Content) VALUES (?1,?2,?3)"));
        Statement appendices = insert(QStringLiteral(
            "INSERT INTO Appendices (Appendix, Title, ID, Words) VALUES (?1,?2,?3,NULL)"));
        Statement articles = insert(QStringLiteral(
            "INSERT INTO Articles (GroupID, Ind, Articles, Sura, Verse, Words) VALUES "
            "(?1,?2,?3,?4,?5,?6)"));
        Statement articles1 = insert(QStringLiteral(
            "INSERT INTO Articles1 (GroupID, Ind, Articles, Sura, Verse, Words) VALUES "
            "(NULL,NULL,?1,0,0,'')"));
        Statement simWords = insert(QStringLiteral(
            "INSERT INTO SimWords (\"Word/Phrase\", Similar1, Similar2, Similar3, Similar4, "
            "Similar5, Similar6, Similar7, Similar8, Similar9) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,"
            "?9,?10)"));
        if (!error.isEmpty())
            return fail(QStringLiteral("English.ttb: ") + error);

        bool ok = true;
        auto run = [&](Statement &statement, const QVariantList &values) {
            if (!ok)
                return;
            statement.reset();
            ok = statement.bindAll(values) && statement.exec();
            if (!ok)
                error = statement.error();
        };

        qint64 godVerses = 0;
        qint64 godWords = 0;
        int headerId = 0;
        int footerId = 0;
        QHash<int, QString> blocks;
        for (int i = 0; i < m_verses.size(); ++i) {
            const VerseContent &verse = m_verses[i];
            const int occurrences = countGod(verse.text);
            godVerses += occurrences > 0 ? 1 : 0;
            godWords += occurrences;
            const QString block = verseBlockRtf(verse);
            blocks.insert(verse.sura * 1000 + verse.verse, block);
            run(lumtex, {i + 1, verse.sura, verse.verse, block, godVerses, godWords});
            run(lumtexSch, {verse.sura, verse.verse, verse.plainText()});
            run(q, {verse.sura, verse.verse, verse.verseLine()});
            if (!verse.subtitle.isEmpty())
                run(headers, {++headerId, verse.sura, verse.verse, verse.subtitleText()});
            if (!verse.footnotes.isEmpty())
                run(footers, {++footerId, verse.sura, verse.verse, verse.footnoteText()});
        }

        for (const SuraFacts &facts : bookSuras()) {
            run(sura, {facts.number, facts.number, facts.revelationRank, QVariant(), facts.title,
                       facts.verses});
            run(toc, {facts.number, facts.number, facts.title, facts.arabicName, facts.verses,
                      facts.number});
            if (facts.initialed)
                run(initialed, {facts.number});
        }
        // The documents of the table of contents: the introduction before the suras, the
        // appendices, glossary and index after them.
        const struct
        {
            const char *name;
            int order;
        } documents[] = {
            {"Introduction", 0}, {"Appendices", 115}, {"Glossary", 116}, {"Index", 117}};
        int documentId = 114;
        for (const auto &document : documents)
            run(toc, {++documentId, QVariant(), QString::fromLatin1(document.name), QVariant(),
                      QVariant(), document.order});
        for (const Page &page : std::as_const(m_pages)) {
            run(sura,
                {page.id, QVariant(), QVariant(),
                 page.appendix ? QVariant(page.appendix) : QVariant(), page.title, QVariant()});
        }

        // Appendices: one row per page whose text the first-use build imports.
        int appendixId = 0;
        for (int n = 1; n <= 38; ++n)
            run(appendices, {n, QString::fromLatin1(appendixTitles[n - 1]), ++appendixId});
        run(appendices, {QVariant(), QStringLiteral("Introduction"), ++appendixId});
        run(appendices, {QVariant(), QStringLiteral("Front Matter"), ++appendixId});
        for (int n = 1; n <= 7; ++n)
            run(appendices,
                {QVariant(), QStringLiteral("Front Matter Pg %1").arg(n), ++appendixId});

        // Glossary and index.
        QStringList terms = glossaryTerms;
        terms.sort(Qt::CaseInsensitive);
        for (int i = 0; i < terms.size(); ++i) {
            const QString entry =
                terms[i] + QStringLiteral(": ") + m_text.passage(m_text.between(12, 40));
            m_textBytes += entry.size();
            run(glossary, {QStringLiteral("Glossary"), i + 1, entry});
        }
        static const QRegularExpression wordPattern(QStringLiteral("[A-Za-z]{4,}"));
        QMap<QString, QStringList> index;
        for (const VerseContent &verse : std::as_const(m_verses)) {
            QSet<QString> seen;
            for (auto it = wordPattern.globalMatch(verse.text); it.hasNext();) {
                QString word = it.next().captured().toLower();
                word[0] = word[0].toUpper();
                if (seen.contains(word))
                    continue;
                seen.insert(word);
                QStringList &list = index[word];
                if (list.size() < 25)
                    list.append(QStringLiteral("%1:%2").arg(verse.sura).arg(verse.verse));
            }
        }
        int number = 0;
        for (auto it = index.cbegin(); it != index.cend(); ++it) {
            const QString entry =
                it.key() + QStringLiteral(", ") + it.value().join(QStringLiteral(", "));
            m_textBytes += entry.size();
            run(glossary, {QStringLiteral("Index"), ++number, entry});
        }

        // Index collections: verses on one subject, and one title without verses.
        for (int g = 0; g < collectionWords.size(); ++g) {
            const QString word = collectionWords[g];
            QString title = word;
            title[0] = title[0].toUpper();
            int taken = 0;
            for (const VerseContent &verse : std::as_const(m_verses)) {
                if (taken == 12)
                    break;
                if (verse.verse > 0 && verse.text.contains(word, Qt::CaseInsensitive)) {
                    ++taken;
                    run(articles, {g + 1, QStringLiteral("Y"), title, verse.sura, verse.verse,
                                   blocks.value(verse.sura * 1000 + verse.verse)});
                }
            }
        }
        run(articles, {int(collectionWords.size()) + 1, QStringLiteral("Y"),
                       QStringLiteral("Virtues"), 0, 0, QString()});

        // The note rows: general notes and the notes on appendices 1 to 38.
        QStringList notes{QStringLiteral("GeneralNotes")};
        for (int n = 1; n <= 38; ++n)
            notes.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        for (const QString &note : std::as_const(notes)) {
            run(articles, {QVariant(), QVariant(), note, 0, 0, QString()});
            run(articles1, {note});
        }

        for (const QStringList &group : wordGroups) {
            QVariantList values;
            for (int c = 0; c < 10; ++c)
                values.append(c < group.size() ? QVariant(group[c]) : QVariant());
            run(simWords, values);
        }

        if (!ok)
            return fail(QStringLiteral("English.ttb: ") + error);
        if (!transaction.commit(&error) ||
            // Shipped with a rollback journal, which opens on read-only media; the reader
            // switches a copy it can write to WAL.
            !db.execScript(QStringLiteral("PRAGMA journal_mode=DELETE"), &error))
            return fail(QStringLiteral("English.ttb: ") + error);
    }

    return replaceFile(staging, target);
}

bool Writer::writeBackupTemplate()
{
    const QString target = path(QStringLiteral("Files/Backup.mdb"));
    const QString staging = target + QStringLiteral(".new");
    QFile::remove(staging);
    QString error;
    {
        Database db;
        if (!db.create(staging, QString(), &error) || !createBackupSchema(db, &error))
            return fail(QStringLiteral("Backup.mdb: ") + error);
    }
    return replaceFile(staging, target);
}

bool Writer::replaceFile(const QString &staging, const QString &target)
{
    // A log left beside an earlier file would be replayed into the new one: remove it first.
    for (const QString &old : {target + QStringLiteral("-wal"), target + QStringLiteral("-shm")})
        QFile::remove(old);
    if (std::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("\"%1\" cannot be replaced.").arg(target));
    return true;
}

bool Writer::run(const QString &versesFile, DemoSummary *summary)
{
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("The folder \"%1\" cannot be made.").arg(m_folder));
    if (!readVerseFile(versesFile))
        return false;
    makeVerses();
    for (const SuraFacts &facts : bookSuras())
        m_usedIds.insert(facts.number);
    if (!writePages() || !writeDatabase() || !writeBackupTemplate())
        return false;
    if (summary) {
        summary->verses = int(m_verses.size());
        summary->textBytes = m_textBytes;
    }
    return true;
}

} // namespace

bool writeDemoInstallation(const QString &folder, const QString &versesFile, DemoSummary *summary,
                           QString *error)
{
    Writer writer(folder, error);
    return writer.run(versesFile, summary);
}

} // namespace velnora::demo

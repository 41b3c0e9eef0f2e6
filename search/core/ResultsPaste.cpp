#include "ResultsPaste.h"

#include "VbConvert.h"

namespace velnora {

const QList<PanePaste> &panePastes()
{
    static const QString quran = QStringLiteral("There are no records in the Quran search grid");
    static const QList<PanePaste> pastes{
        {QStringLiteral("Command10"), SearchText::Lumtex, QStringLiteral("Lumtexrtf"), quran},
        {QStringLiteral("Command48"), SearchText::Verses, QStringLiteral("Qnrtf"), quran},
        {QStringLiteral("Command7"), SearchText::Topics, QStringLiteral("rtfTopic"),
         QStringLiteral("There are no records in the Topic search grid")},
    };
    return pastes;
}

const QList<GridPaste> &gridPastes()
{
    static const QList<GridPaste> pastes{
        {QStringLiteral("pae1"), SearchText::Titles, QStringLiteral("Title")},
        {QStringLiteral("pae2"), SearchText::Index, QStringLiteral("Content")},
        {QStringLiteral("pae3"), SearchText::Glossary, QStringLiteral("Content")},
        {QStringLiteral("pae4"), SearchText::VerseNotes, QStringLiteral("YourNotes")},
        {QStringLiteral("pae5"), SearchText::GeneralNotes, QStringLiteral("Words")},
        {QStringLiteral("pae6"), SearchText::Footnotes, QStringLiteral("footer")},
        {QStringLiteral("pae8"), SearchText::Subtitles, QStringLiteral("header")},
    };
    return pastes;
}

PageOfRow pageOfRow(const QVariant &appendix, const QString &title)
{
    if (appendix.isValid() && !appendix.toString().trimmed().isEmpty()) {
        const int number = wholePart<int>(vbVal(appendix.toString()));
        if (number > 0)
            return {PageOfRow::Kind::Appendix, number};
    }
    if (title == QLatin1String("Introduction"))
        return {PageOfRow::Kind::Introduction, 0};
    if (title.contains(QLatin1String("Front Matter"))) {
        for (int page = 1; page <= 7; ++page) {
            if (title.contains(QString::number(page)))
                return {PageOfRow::Kind::FrontMatter, page};
        }
    }
    return {};
}

QString generalNotesTextQuery()
{
    return QStringLiteral("Select Words from Articles where Articles='GeneralNotes'");
}

bool isGeneralNotesRow(const QString &articles)
{
    return articles.compare(QLatin1String("GeneralNotes"), Qt::CaseInsensitive) == 0;
}

} // namespace velnora

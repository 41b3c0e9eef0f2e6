#include "TopicRules.h"

#include "Recordset.h"
#include "RtfEdit.h"
#include "SqlText.h"

namespace velnora {

namespace {

const QString labelPrefix = QStringLiteral("Current Topic: ");

bool isNoteKey(const QString &name)
{
    if (name.compare(QLatin1String("GeneralNotes"), Qt::CaseInsensitive) == 0)
        return true;
    bool number = false;
    const int appendix = name.toInt(&number);
    return number && name.size() == 2 && name[0].isDigit() && appendix >= 1 && appendix <= 38;
}

} // namespace

QString topicLabelCaption(const QString &name)
{
    return labelPrefix + name;
}

QString topicNameFromLabel(const QString &caption)
{
    return caption.mid(labelPrefix.size());
}

TopicNameCheck checkNewTopicName(const QString &name, const QStringList &indexTitles)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return TopicNameCheck::Empty;
    if (isNoteKey(trimmed))
        return TopicNameCheck::Reserved;
    for (const QString &title : indexTitles) {
        if (title.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return TopicNameCheck::Reserved;
    }
    return TopicNameCheck::Valid;
}

QString topicListQuery()
{
    return QStringLiteral("Select distinct Articles from Articles where IsNull(Ind)=True and "
                          "Sura <> 0");
}

QString topicVersesQuery(const QString &name)
{
    return QStringLiteral("Select * from Articles where Articles='") + sqlQuote(name) +
           QStringLiteral("' and IsNull(Ind)=True and Sura <> 0 order by ID");
}

QString indexTitlesQuery()
{
    return QStringLiteral("Select distinct Articles from Articles where Ind='Y'");
}

QString indexListQuery()
{
    return QStringLiteral("Select GroupID,Articles,Ind,count(*) from Articles group by "
                          "GroupID,Articles,Ind having Ind='Y'");
}

std::optional<QString> indexVersesQuery(const QVariant &groupId)
{
    bool number = false;
    const qint64 group = groupId.toLongLong(&number);
    if (!groupId.isValid() || !number)
        return std::nullopt;
    return QStringLiteral("Select * from Articles where GroupID=") + sqlNumber(group) +
           QStringLiteral(" and sura <> 0");
}

QString articlePasteBlock(const QString &words)
{
    return rtfInsertBeforeEveryText(words, u'[', QStringLiteral(" \\li1 "));
}

QStringList articlePasteBlocks(const Recordset &rows)
{
    QStringList blocks;
    const int words = rows.fieldIndex(QStringLiteral("Words"));
    if (words < 0)
        return blocks;
    for (int row = 0; row < rows.recordCount(); ++row)
        blocks.append(articlePasteBlock(rows.valueAt(row, words).toString()));
    return blocks;
}

} // namespace velnora

#include "FindHistory.h"

#include "ReaderSettings.h"
#include "SettingsStore.h"

namespace velnora::FindHistory {

QString application()
{
    return QStringLiteral("HOLLIN SOFTWARE\\") + programSettingsName();
}

QString section(List list)
{
    return list == List::Find ? QStringLiteral("FindText") : QStringLiteral("ReplaceText");
}

QString key(int position)
{
    return QStringLiteral("Text ") + QString::number(position);
}

bool holds(const QStringList &entries, const QString &text)
{
    return entries.contains(text, Qt::CaseInsensitive);
}

bool add(QStringList &entries, const QString &text)
{
    if (holds(entries, text))
        return false;
    entries.append(text);
    return true;
}

QStringList load(List list)
{
    QStringList entries;
    for (int i = 0; i < storedEntries; ++i) {
        const QString value = getSetting(application(), section(list), key(i));
        if (!value.isEmpty())
            add(entries, value);
    }
    return entries;
}

bool save(List list, const QStringList &entries)
{
    bool saved = true;
    for (int i = 0; i < storedEntries && i < entries.size(); ++i) {
        if (entries[i].trimmed().isEmpty())
            continue;
        saved = saveSetting(application(), section(list), key(i), entries[i]) && saved;
    }
    return saved;
}

} // namespace velnora::FindHistory

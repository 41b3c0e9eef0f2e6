#include "LanguageChoice.h"

#include "Database.h"

#include <algorithm>

namespace velnora {

QStringList languagesOfFiles(const QStringList &ttbFileNames)
{
    QStringList languages;
    for (const QString &file : ttbFileNames) {
        const QString language = file.left(file.size() - 4);
        if (Database::isPlainLanguageName(language))
            languages.append(language);
    }
    std::sort(languages.begin(), languages.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return languages;
}

} // namespace velnora

#include "ContentPages.h"

#include "InstallationFolder.h"
#include "SqlText.h"
#include "VbConvert.h"

#include <cmath>

namespace velnora {

QString contentPagePath(const QString &language, const QString &page)
{
    return installationPath(QStringLiteral("Files\\") + language + QLatin1Char('\\') + page);
}

QString appendixPageName(int appendix)
{
    return QStringLiteral("Appendices\\Appendix %1.htm").arg(appendix, 2, 10, QLatin1Char('0'));
}

QString frontMatterPageName(int page)
{
    return QStringLiteral("File") + QString::number(page);
}

QString appendixRowQuery(int appendix)
{
    return QStringLiteral("Select * from SuraTable where Appendix=") + sqlNumber(appendix);
}

QString titleRowQuery(const QString &title)
{
    return QStringLiteral("Select * from SuraTable where Title='") + sqlQuote(title) +
           QLatin1Char('\'');
}

int appendixNumberOfText(const QString &text)
{
    const double value = vbVal(text.left(2));
    return value >= 0 && value < 100 ? int(std::trunc(value)) : 0;
}

bool isAppendixNumber(int number)
{
    return number >= 1 && number <= appendixCount;
}

const QList<ConcordancePage> &concordancePages()
{
    static const QList<ConcordancePage> pages = {
        {QStringLiteral("Concordance for Verses"), QStringLiteral("VConcordance.htm"),
         QStringLiteral("VConcordance")},
        {QStringLiteral("Concordance for Subtitles"), QStringLiteral("SConcordance.htm"),
         QStringLiteral("SConcordance")},
        {QStringLiteral("Concordance for Footnotes"), QStringLiteral("FConcordance.htm"),
         QStringLiteral("FConcordance")},
    };
    return pages;
}

std::optional<ConcordancePage> concordanceByTitle(const QString &title)
{
    for (const ConcordancePage &page : concordancePages()) {
        if (page.title == title)
            return page;
    }
    return std::nullopt;
}

bool isSvenska(const QString &language)
{
    return language == QLatin1String("SVENSKA");
}

QString glossaryTitle(const QString &language)
{
    return isSvenska(language) ? QStringLiteral("ORDLISTA") : QStringLiteral("Glossary");
}

QString glossIndexQuery(const QString &title)
{
    return QStringLiteral("Select * from GlosIndex where Title='") + sqlQuote(title) +
           QStringLiteral("' order by Number");
}

} // namespace velnora

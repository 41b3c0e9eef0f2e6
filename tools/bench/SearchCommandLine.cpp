#include "SearchCommandLine.h"

#include "ComprehensiveSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace velnora::bench {

namespace {

// The category names of --categories, one for each box of "Search the following".
struct CategoryName
{
    const char *name;
    bool SearchCategories::*box;
};

const std::array<CategoryName, 9> categoryNames = {{
    {"verses", &SearchCategories::verses},
    {"subtitles", &SearchCategories::subtitles},
    {"footnotes", &SearchCategories::footnotes},
    {"pages", &SearchCategories::pages},
    {"titles", &SearchCategories::titles},
    {"glossary", &SearchCategories::glossary},
    {"index", &SearchCategories::index},
    {"notes", &SearchCategories::notes},
    {"topics", &SearchCategories::topics},
}};

enum Option
{
    Query,
    Way,
    MatchCase,
    Suras,
    RevelationOrder,
    Categories,
    AlternateWords,
    Comprehensive,
    SearchOnly,
};

} // namespace

SearchCommandLine::SearchCommandLine()
{
    m_options = {
        QCommandLineOption(
            QStringLiteral("query"),
            QStringLiteral("The search to measure, as typed into \"Search Text:\" (default: "
                           "Moses). \"+\", \"/\" and a backslash make it an operator search, "
                           "\"@\" after a word adds its word groups. Example: --query "
                           "\"+mercy +lord \\wrath\"."),
            QStringLiteral("text"), QStringLiteral("Moses")),
        QCommandLineOption(
            QStringLiteral("way"),
            QStringLiteral("The way of searching when the query does not choose it: "
                           "whole-words (\"Match Whole Words/Phrases\") or ignore-special "
                           "(\"Ignore Special Characters\"). Example: --way whole-words."),
            QStringLiteral("way")),
        QCommandLineOption(QStringLiteral("match-case"),
                           QStringLiteral("Tick \"Letter-case Distinction\": letter case must "
                                          "match. Example: --match-case.")),
        QCommandLineOption(
            QStringLiteral("suras"),
            QStringLiteral("The suras searched (\"Search in\"): a range for \"Range of Suras\" "
                           "or a list for \"Specified Suras\" (default: \"All Suras\"). "
                           "Examples: --suras 2-10, --suras 2,7,9."),
            QStringLiteral("suras")),
        QCommandLineOption(QStringLiteral("revelation-order"),
                           QStringLiteral("Sort by \"Chronological Sequence of Revelation\" "
                                          "instead of \"Actual Order\". Example: "
                                          "--revelation-order.")),
        QCommandLineOption(
            QStringLiteral("categories"),
            QStringLiteral("The boxes ticked in \"Search the following\", separated by commas "
                           "(default: all): verses, subtitles, footnotes, pages (\"Front "
                           "Matter, Introduction & Appendices\"), titles, glossary, index, notes "
                           "(\"My Notes\": verse notes, general and appendix notes), topics "
                           "(\"My Topics\"). Example: --categories verses,notes,topics."),
            QStringLiteral("names")),
        QCommandLineOption(QStringLiteral("alternate-words"),
                           QStringLiteral("Tick \"Alternate Words (automatic mode)\": every "
                                          "term adds the installation's word groups, as \"@\" "
                                          "after it would. Example: --alternate-words.")),
        QCommandLineOption(
            QStringLiteral("comprehensive"),
            QStringLiteral("Search the query's words within a continuous set of N verses "
                           "(\"Search Multiple Words/Phrases within a Continuous Set of "
                           "Verses Specified\"); it prints the sets found. Example: "
                           "--comprehensive 2 --query \"+abraham +covenant \\wrath\"."),
            QStringLiteral("n")),
        QCommandLineOption(
            QStringLiteral("search-only"),
            QStringLiteral("Measure only the search of --query and print its hits, without the "
                           "build, RTF, rendering, start-up and division figures; the "
                           "installation is searched as it stands once its first-use build is "
                           "done (built first on the copy when it is not). Example: "
                           "--search-only --installation ~/velnora --query god@.")),
    };
}

void SearchCommandLine::addTo(QCommandLineParser &parser) const
{
    for (const QCommandLineOption &option : m_options)
        parser.addOption(option);
}

bool SearchCommandLine::readSuras(const QString &value, QString *error)
{
    static const QRegularExpression range(QStringLiteral("^\\s*(\\d*)\\s*-\\s*(\\d*)\\s*$"));
    static const QRegularExpression list(QStringLiteral("^[\\d\\s,]*\\d[\\d\\s,]*$"));
    if (const QRegularExpressionMatch m = range.match(value); m.hasMatch()) {
        m_form.scopeOption = ScopeOption::RangeOfSuras;
        m_form.text1 = m.captured(1);
        m_form.text2 = m.captured(2);
    } else if (list.match(value).hasMatch()) {
        m_form.scopeOption = ScopeOption::SpecifiedSuras;
        m_form.text3 = value;
    } else {
        *error = QStringLiteral("--suras takes a range such as 2-10 or a list such as 2,7,9");
        return false;
    }
    // The numbers the dialog would refuse are refused here.
    QString message;
    if (!parseSuraScope(m_form.scopeOption, m_form.text1, m_form.text2, m_form.text3, &message)) {
        *error = QStringLiteral("--suras %1: %2").arg(value, message);
        return false;
    }
    return true;
}

bool SearchCommandLine::readCategories(const QString &value, QString *error)
{
    m_form.categories = {};
    const QStringList names = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &given : names) {
        const QString name = given.trimmed().toLower();
        bool known = false;
        for (const CategoryName &category : categoryNames) {
            if (name == QLatin1String(category.name)) {
                m_form.categories.*category.box = true;
                known = true;
            }
        }
        if (!known) {
            QStringList all;
            for (const CategoryName &category : categoryNames)
                all << QLatin1String(category.name);
            *error = QStringLiteral("--categories: no category \"%1\" (the categories: %2)")
                         .arg(given.trimmed(), all.join(QStringLiteral(", ")));
            return false;
        }
    }
    if (names.isEmpty()) {
        *error = QStringLiteral("--categories names at least one category");
        return false;
    }
    return true;
}

bool SearchCommandLine::read(const QCommandLineParser &parser, QString *error)
{
    m_form = SearchForm{};
    m_form.query = parser.value(m_options[Query]);
    if (parser.isSet(m_options[Way])) {
        const QString way = parser.value(m_options[Way]);
        m_form.wholeWords = way == QLatin1String("whole-words");
        m_form.ignoreSpecial = way == QLatin1String("ignore-special");
        if (!m_form.wholeWords && !m_form.ignoreSpecial) {
            *error = QStringLiteral("--way takes whole-words or ignore-special");
            return false;
        }
    }
    m_form.caseExact = parser.isSet(m_options[MatchCase]);
    m_form.chronological = parser.isSet(m_options[RevelationOrder]);
    m_form.alternateWords = parser.isSet(m_options[AlternateWords]);
    if (parser.isSet(m_options[Suras]) && !readSuras(parser.value(m_options[Suras]), error))
        return false;
    if (parser.isSet(m_options[Categories]) &&
        !readCategories(parser.value(m_options[Categories]), error))
        return false;
    if (parser.isSet(m_options[Comprehensive])) {
        const QString n = parser.value(m_options[Comprehensive]);
        if (n.trimmed().isEmpty() || !parseBlockSize(n)) {
            *error = QStringLiteral("--comprehensive takes a whole number of verses, 1 or more");
            return false;
        }
        m_form.comprehensive = true;
        m_form.blockSize = n.trimmed();
    }
    m_searchOnly = parser.isSet(m_options[SearchOnly]);
    return true;
}

QString formSettingsText(const SearchForm &form)
{
    QStringList said;
    if (form.caseExact)
        said << QStringLiteral("match case");
    if (form.scopeOption == ScopeOption::RangeOfSuras)
        said << QStringLiteral("suras %1-%2").arg(form.text1, form.text2);
    else if (form.scopeOption == ScopeOption::SpecifiedSuras)
        said << QStringLiteral("suras ") + form.text3;
    if (form.chronological)
        said << QStringLiteral("revelation order");
    if (form.alternateWords)
        said << QStringLiteral("alternate words");
    QStringList ticked;
    for (const CategoryName &category : categoryNames) {
        if (form.categories.*category.box)
            ticked << QLatin1String(category.name);
    }
    if (ticked.size() != qsizetype(categoryNames.size()))
        said << QStringLiteral("categories ") + ticked.join(QLatin1Char(','));
    return said.join(QStringLiteral(", "));
}

} // namespace velnora::bench

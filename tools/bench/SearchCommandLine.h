#pragma once

#include "SearchForm.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace velnora::bench {

// The options that set the search dialog's controls for the search measured: the query,
// its way, letter case, the suras, the order, the categories, the alternate words and the
// comprehensive search, and whether only the search is measured.
class SearchCommandLine
{
public:
    SearchCommandLine();

    void addTo(QCommandLineParser &parser) const;
    // Reads the options given into the form; false with a message for the user when a
    // value is malformed.
    bool read(const QCommandLineParser &parser, QString *error);

    const SearchForm &form() const { return m_form; }
    bool searchOnly() const { return m_searchOnly; }

private:
    bool readSuras(const QString &value, QString *error);
    bool readCategories(const QString &value, QString *error);

    QList<QCommandLineOption> m_options;
    SearchForm m_form;
    bool m_searchOnly = false;
};

// What the search dialog would show for a form, for the rows and the hits line:
// "match case, suras 2-10, revelation order" and so on; empty for the dialog's defaults.
QString formSettingsText(const SearchForm &form);

} // namespace velnora::bench

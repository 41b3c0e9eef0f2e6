#pragma once

#include "SearchCategory.h"

#include <QObject>

#include <functional>

class QWidget;

namespace velnora {

class DataControl;
class Recordset;

// The commands of a results window that open its hits: the grids' double-clicks and the
// open buttons of the tabs. A verse row opens its sura in the current main window on the
// verse, a title its sura or its appendix page, a glossary or index row the whole
// glossary or index in the document viewer, a page row its appendix page, the
// introduction or the front matter, a note row the general notes or the appendix page,
// and the "Open Verses" buttons give a category's whole query to the main window. They
// reach the reading window only through the current main window and leave that reference
// as it is; the results window stays open.
//
// The controls are found in the window by their names; the hits are the window's data
// controls, looked up at each command.
class HitOpeners : public QObject
{
    Q_OBJECT

public:
    HitOpeners(QWidget *window, std::function<DataControl *(SearchText)> hits);

    // "Open Selected Verse" and the double-click of the notes, subtitles, footnotes and
    // topics grids.
    void openVerseRow(SearchText text);
    // "Open Selected Title" and the double-click of the titles grid.
    void openTitle();
    // "Open Glossary" and "Open Index" and their grids' double-click.
    void showGlossIndex(SearchText text);
    // "Open Selected Title" of the pages tab.
    void openPage();
    // The double-click of the pages grid: a front-matter row first sets the page to open.
    void openPageRow();
    // "Open Selected Appendix" and the double-click of the general and appendix notes.
    void openNoteRow();
    // "Open Verses" and "Open Verse": every hit of a category into the main window.
    void openAllHits(SearchText text);

private:
    void connectButton(const char *name, std::function<void()> command);
    void connectGrid(const char *name, std::function<void()> command);
    void inform(const QString &text);
    // The rows of a text's hits; null while the window has none.
    const Recordset *rowsOf(SearchText text) const;
    // The current hit of a text while there is a current main window; null otherwise, and
    // an empty grid gives its message, if it has one.
    const Recordset *currentHit(SearchText text, const char16_t *whenEmpty);
    void openAppendixPage(int appendix, const QString &title);

    QWidget *m_window;
    std::function<DataControl *(SearchText)> m_hits;
    // Reads the sura table row of a title hit that came without its appendix number.
    DataControl *m_titleRow;
};

} // namespace velnora

#pragma once

#include "PageIntegrity.h"

#include <QObject>
#include <QPointer>

namespace velnora {

class Velnora2;

// A page of the page folder of the language in use, as a path.
QString languagePagePath(const QString &page);

// The content pages of a main window: the introduction, front matter, glossary, index,
// appendices and concordances that its top-row buttons, its appendix list and its
// concordance menu open in the browser window or the document viewer, each file page
// after its integrity test.
class Velnora2Pages : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Pages(Velnora2 *window);

    // The integrity test of a page file against field ID of the first row of a SuraTable
    // query, run on the window's data control checkApp.
    PageCheck pageSizeCheck(const QString &path, const QString &query);

    // "Introduction".
    void showIntroduction();
    // "Front Matter": tests all seven pages, then opens page frontPage.
    void showFrontMatter();
    // The same, as the search results window calls it.
    void mnuProc_Click() { showFrontMatter(); }
    // Opens front-matter page frontPage in the viewer without testing it.
    void mnuProcClick();
    // The glossary and the index, written into the viewer.
    void showGlossary();
    void showIndex();
    // "Appendices"/"Quran": shows or hides the appendix list over the sura list.
    void chkShowAppClick();
    // The appendix list's pick (also run by the table of contents).
    void openSelectedAppendix();
    // The "&Concordance" menu's entries: 0 verses, 1 subtitles, 2 footnotes.
    void openConcordance(int which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showGlossIndex(bool index);
    void reportCorruptPage();

    Velnora2 *m_window;
    // The appendix list's text, watched for clicks; kept here, so that its events while the
    // window is destroyed call nothing of the window.
    QPointer<QObject> m_listText;
    bool m_openingAppendix = false;
};

} // namespace velnora

#pragma once

#include <QObject>

namespace velnora {

class RichTextBox;
class VNSearch22;
struct GridPaste;
struct PanePaste;

// The commands of a results window that act on the text of its panes or carry its hits
// into the article editor: the entries of its "Menu" (also the panes' pop-up menu), the
// "Paste in Article Editor" buttons of the panes and grids, and "Open Selected", which
// copies the selected page into the editor. The menu entries act on the pane the window's
// key names; nothing goes through the clipboard but the copy commands.
class VNSearch22Commands : public QObject
{
    Q_OBJECT

public:
    explicit VNSearch22Commands(VNSearch22 *window);

    void selectAllText();
    void copySelectedText();
    void copyEntireText();
    void removeHighlights();
    void goToSelectedVerse();
    void jumpToVerse();
    void footnotesForSelectedVerse();
    void searchSelectedText();
    void dictionaryMeaning();

    void pastePane(const PanePaste &paste);
    void pasteRows(const GridPaste &paste);
    void openSelectedPage();

private:
    RichTextBox *pane() const;
    // The text a row gives a paste: the general notes as the reader wrote them, any other
    // value as it stands.
    QString pastedValue(const GridPaste &paste, int row) const;

    VNSearch22 *m_window;
};

} // namespace velnora

#include "VNSearch22Commands.h"

#include "ArticleEditorHooks.h"
#include "ContentPages.h"
#include "CopyRtfAndText.h"
#include "DataControl.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "GoToSelectedVerse.h"
#include "HtmlToText.h"
#include "MenuEntries.h"
#include "ModHighlight.h"
#include "Recordset.h"
#include "ResultsPaste.h"
#include "RichTextBox.h"
#include "SearchWindows.h"
#include "StudyHooks.h"
#include "ToolNotAvailable.h"
#include "VNSearch22.h"
#include "Velnora2.h"
#include "Velnora2Menus.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>

#include <functional>

namespace velnora {

VNSearch22Commands::VNSearch22Commands(VNSearch22 *window) : QObject(window), m_window(window)
{
    addMenuEntries(window->paneMenu(),
                   {
                       {"mnuSAT", "&Select All Text",
                        std::bind_front(&VNSearch22Commands::selectAllText, this)},
                       {},
                       {"mnuCST", "Copy &Selected Text",
                        std::bind_front(&VNSearch22Commands::copySelectedText, this)},
                       {"mnuCET", "Copy &Entire Text",
                        std::bind_front(&VNSearch22Commands::copyEntireText, this)},
                       {},
                       {"mnuRH", "&Remove Color Highlightings",
                        std::bind_front(&VNSearch22Commands::removeHighlights, this)},
                       {},
                       {"mnuGTTV", "&Go to Verse selected by the Cursor",
                        std::bind_front(&VNSearch22Commands::goToSelectedVerse, this)},
                       {"mnuJumptoVerse", "&Jump to Verse",
                        std::bind_front(&VNSearch22Commands::jumpToVerse, this)},
                       {},
                       {"mnuFVC", "&Footnotes for Verse selected by the Cursor",
                        std::bind_front(&VNSearch22Commands::footnotesForSelectedVerse, this)},
                       {},
                       {"mnuSSW", "&Search Selected Word/Phrase",
                        std::bind_front(&VNSearch22Commands::searchSelectedText, this)},
                       {"mnuDict", "Get &Dictionary Meaning from Merriam-Webster",
                        std::bind_front(&VNSearch22Commands::dictionaryMeaning, this)},
                   });

    for (const PanePaste &paste : panePastes()) {
        if (auto *button = window->findChild<QPushButton *>(paste.button))
            connect(button, &QPushButton::clicked, this, [this, &paste] { pastePane(paste); });
    }
    for (const GridPaste &paste : gridPastes()) {
        if (auto *button = window->findChild<QPushButton *>(paste.button))
            connect(button, &QPushButton::clicked, this, [this, &paste] { pasteRows(paste); });
    }
    if (auto *button = window->findChild<QPushButton *>(QStringLiteral("pae7")))
        connect(button, &QPushButton::clicked, this, &VNSearch22Commands::openSelectedPage);
}

RichTextBox *VNSearch22Commands::pane() const
{
    return m_window->paneOfKey();
}

void VNSearch22Commands::selectAllText()
{
    if (RichTextBox *box = pane()) {
        box->setFocus();
        box->selectAll();
    }
}

void VNSearch22Commands::copySelectedText()
{
    // Nothing selected leaves the clipboard as it was.
    RichTextBox *box = pane();
    if (box && !box->selText().isEmpty())
        CopyRtfAndText(box->selRtf());
}

void VNSearch22Commands::copyEntireText()
{
    RichTextBox *box = pane();
    if (box && !box->text().isEmpty())
        CopyRtfAndText(box->textRtf());
}

void VNSearch22Commands::removeHighlights()
{
    if (RichTextBox *box = pane()) {
        box->setFocus();
        RemoveHighlight(m_window, box);
    }
}

void VNSearch22Commands::goToSelectedVerse()
{
    RichTextBox *box = pane();
    if (!box)
        return;
    // This window records the main window's position before it looks at the selection.
    recordMainWindowPosition(currentMainWindow());
    GoToSelectedVerse(box);
}

void VNSearch22Commands::jumpToVerse()
{
    if (auto *jump = m_window->findChild<QAction *>(QStringLiteral("mnuGTV")))
        jump->trigger();
}

void VNSearch22Commands::footnotesForSelectedVerse()
{
    if (RichTextBox *box = pane())
        FootnotesForSelectedVerse(box, m_window);
}

void VNSearch22Commands::searchSelectedText()
{
    if (RichTextBox *box = pane())
        velnora::searchSelectedText(box->selText());
}

void VNSearch22Commands::dictionaryMeaning()
{
    if (RichTextBox *box = pane())
        singleWindow<frmBrowser>()->showAndNavigate(dictionaryAddress(box->selText()));
}

void VNSearch22Commands::pastePane(const PanePaste &paste)
{
    const DataControl *hits = m_window->dataControl(paste.hits);
    auto *box = m_window->findChild<RichTextBox *>(paste.pane);
    if (!hits || hits->recordset()->recordCount() == 0 || !box) {
        dialogs().information(paste.emptyMessage, {}, m_window);
        return;
    }
    const ArticleEditorHooks &editor = articleEditorHooks();
    if (!editor.insertIntoEditor || !studyHooks().openArticleEditor) {
        reportToolNotAvailable(m_window);
        return;
    }
    if (editor.insertIntoEditor(m_window, {QString::fromUtf16(pasteLineBreak), box->textRtf()}))
        studyHooks().openArticleEditor(currentMainWindow());
}

QString VNSearch22Commands::pastedValue(const GridPaste &paste, int row) const
{
    const Recordset *rows = m_window->dataControl(paste.hits)->recordset();
    const QVariant value = rows->valueAt(row, rows->fieldIndex(paste.column));
    if (paste.hits == SearchText::GeneralNotes &&
        isGeneralNotesRow(
            rows->valueAt(row, rows->fieldIndex(QStringLiteral("Articles"))).toString())) {
        // The hit holds the search copy of the general notes; the paste takes the notes.
        Recordset notes;
        if (notes.open(m_window->dataControl(paste.hits)->database(), generalNotesTextQuery()) &&
            notes.hasCurrentRow())
            return notes.text(QStringLiteral("Words"));
    }
    return value.isValid() ? value.toString() : QString();
}

void VNSearch22Commands::pasteRows(const GridPaste &paste)
{
    // The rows are read where they stand, so the grid keeps its current row.
    QStringList contents;
    if (const DataControl *hits = m_window->dataControl(paste.hits)) {
        for (int row = 0; row < hits->recordset()->recordCount(); ++row) {
            contents.append(pastedValue(paste, row));
            contents.append(QString::fromUtf16(pasteRowEnd));
        }
    }
    pasteIntoArticleEditor(nullptr, contents, m_window);
}

void VNSearch22Commands::openSelectedPage()
{
    const DataControl *hits = m_window->dataControl(SearchText::Pages);
    const Recordset *rows = hits ? hits->recordset() : nullptr;
    if (!rows || !rows->hasCurrentRow()) {
        dialogs().information(QStringLiteral("No records selected"), {}, m_window);
        return;
    }
    const ArticleEditorHooks &editor = articleEditorHooks();
    if (!studyHooks().openArticleEditor || !editor.replaceEditorText || !editor.loadEditorFile) {
        reportToolNotAvailable(m_window);
        return;
    }
    const PageOfRow page =
        pageOfRow(rows->value(QStringLiteral("Appendix")), rows->text(QStringLiteral("Title")));
    studyHooks().openArticleEditor(currentMainWindow());
    if (page.kind == PageOfRow::Kind::None)
        return;
    if (editor.mayReplaceArticle && !editor.mayReplaceArticle())
        return;

    const QString language = displayValues().language;
    if (page.kind == PageOfRow::Kind::FrontMatter) {
        editor.loadEditorFile(contentPagePath(language, frontMatterPageName(page.number)));
        return;
    }
    const QString path = contentPagePath(language, page.kind == PageOfRow::Kind::Appendix
                                                       ? appendixPageName(page.number)
                                                       : QStringLiteral("Introduction.htm"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().exclamation(QStringLiteral("The page %1 could not be opened: %2.")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()),
                              {}, m_window);
        return;
    }
    editor.replaceEditorText(htmlToText(file.readAll()));
}

} // namespace velnora

#include "VNArEditorFiles.h"

#include "ArticleFile.h"
#include "InstallationFolder.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "VNArEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace velnora {

namespace {

const QString kEditorTitle = QStringLiteral("VN Editor");

// What a read RTF file held that the article cannot keep, for the user; empty when nothing.
QString lostContent(const RtfReadResult &read)
{
    QStringList lost;
    if (read.flattenedTables)
        lost << QStringLiteral("tables, shown as lines of text separated by tabs");
    if (read.droppedPictures)
        lost << QStringLiteral("pictures or embedded objects, left out");
    if (read.droppedNotes)
        lost << QStringLiteral("footnotes, headers or footers, left out");
    return lost.join(QStringLiteral("; "));
}

// A file of the page folder of the installation the reader works on, or of that of the
// program files when it works on a copy of their data.
bool isProgramPage(const QString &path)
{
    return isInPageFolder(path, installationFolder()) || isInPageFolder(path, programFolder());
}

} // namespace

VNArEditorFiles::VNArEditorFiles(VNArEditor *editor) : QObject(editor), m_editor(editor) {}

bool VNArEditorFiles::isProtected() const
{
    return isProtectedDocument(m_loadedPath, installationFolder());
}

bool VNArEditorFiles::refusedAsPage(const QString &path) const
{
    if (!isProgramPage(path))
        return false;
    dialogs().exclamation(QStringLiteral("The article is not saved as %1: the editor never writes "
                                         "into the program's page folder. Choose another name.")
                              .arg(QDir::toNativeSeparators(path)),
                          QString(), m_editor);
    return true;
}

bool VNArEditorFiles::writeTo(const QString &path)
{
    if (refusedAsPage(path))
        return false;
    QString message;
    if (!m_editor->rtf()->saveFile(path, &message)) {
        // The article stays changed, so that closing still offers to save it.
        dialogs().exclamation(QStringLiteral("The article was not saved. ") + message, QString(),
                              m_editor);
        return false;
    }
    m_fileName = path;
    m_editor->setChanged(false);
    return true;
}

bool VNArEditorFiles::saveThroughDialog()
{
    const QString start = m_fileName.isEmpty() ? QDir::homePath() : m_fileName;
    for (;;) {
        const QString name = dialogs().saveFileName(
            kEditorTitle, QString::fromUtf16(articleFileFilter), start, m_editor);
        if (name.isEmpty())
            return false;
        if (refusedAsPage(name))
            continue;
        if (QFileInfo::exists(name) &&
            dialogs().question(QStringLiteral("Do you want to overwrite the existing file?"),
                               QString(), MessageButtons::YesNo, m_editor) != Answer::Yes)
            continue;
        return writeTo(name);
    }
}

bool VNArEditorFiles::save()
{
    const bool saved = m_fileName.isEmpty() ? saveThroughDialog() : writeTo(m_fileName);
    m_editor->rtf()->setFocus();
    return saved;
}

bool VNArEditorFiles::saveAs()
{
    const bool saved = saveThroughDialog();
    m_editor->rtf()->setFocus();
    return saved;
}

bool VNArEditorFiles::mayDiscard(MessageButtons buttons)
{
    if (isProtected() || !m_editor->changed())
        return true;
    switch (dialogs().question(QStringLiteral("Do you want to save changes to the file?"),
                               QStringLiteral("Save Changes"), buttons, m_editor)) {
    case Answer::Yes:
        return m_fileName.isEmpty() ? saveThroughDialog() : writeTo(m_fileName);
    case Answer::No:
        return true;
    case Answer::Ok:
    case Answer::Cancel:
        break;
    }
    return false;
}

void VNArEditorFiles::newArticle()
{
    if (dialogs().question(QStringLiteral("Creating a New File will clear existing contents. Do "
                                          "you want to continue?"),
                           QString(), MessageButtons::OkCancel, m_editor) != Answer::Ok)
        return;
    if (!mayDiscard(MessageButtons::YesNo))
        return;
    RichTextBox *box = m_editor->rtf();
    box->setText(QString());
    forget();
    m_editor->setChanged(false);
    box->setReadOnly(false);
    box->setFocus();
}

void VNArEditorFiles::openArticle()
{
    if (isProtected())
        return;
    if (dialogs().question(QStringLiteral("Opening a New File will clear existing contents. Do "
                                          "you want to continue?"),
                           QString(), MessageButtons::OkCancel, m_editor) != Answer::Ok)
        return;
    if (!mayDiscard(MessageButtons::YesNo))
        return;
    const QString start = m_fileName.isEmpty() ? QDir::homePath() : QFileInfo(m_fileName).path();
    const QString name = dialogs().openFileName(kEditorTitle, QString::fromUtf16(articleFileFilter),
                                                start, m_editor);
    if (name.isEmpty() || !loadFile(name))
        return;
    m_editor->rtf()->setReadOnly(false);
    m_editor->rtf()->setFocus();
}

bool VNArEditorFiles::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs().exclamation(QStringLiteral("The file %1 could not be opened: %2.")
                                  .arg(QDir::toNativeSeparators(path), file.errorString()),
                              QString(), m_editor);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    RichTextBox *box = m_editor->rtf();
    QStringList warnings;
    // Saving writes RTF of what the editor holds: a plain-text file, a file holding what the
    // editor cannot keep and a page of the program are never overwritten with it unasked.
    bool keepsName = !isProgramPage(path);
    if (isRtfText(QString::fromLatin1(bytes.left(64)))) {
        const RtfReadResult read = box->setTextRtf(bytes);
        if (read.damaged)
            warnings << read.message;
        const QString lost = lostContent(read);
        if (!lost.isEmpty()) {
            keepsName = false;
            warnings << QStringLiteral("The file %1 holds what the editor cannot keep: %2. It is "
                                       "opened without its file name, so that saving asks for "
                                       "one and the file stays as it is.")
                            .arg(QDir::toNativeSeparators(path), lost);
        }
    } else if (const std::optional<QString> plain = plainTextOfFile(bytes)) {
        box->setText(*plain);
        keepsName = false;
    } else {
        dialogs().exclamation(QStringLiteral("The file %1 is neither an RTF document nor plain "
                                             "text, and was not opened.")
                                  .arg(QDir::toNativeSeparators(path)),
                              QString(), m_editor);
        return false;
    }
    m_fileName = keepsName ? path : QString();
    m_loadedPath = path;
    m_editor->setChanged(false);
    if (!warnings.isEmpty())
        dialogs().exclamation(warnings.join(QStringLiteral("\n\n")), QString(), m_editor);
    return true;
}

void VNArEditorFiles::forget()
{
    m_fileName.clear();
    m_loadedPath.clear();
}

void VNArEditorFiles::printArticle()
{
    RichTextBox *box = m_editor->rtf();
    const bool selection = box->textCursor().hasSelection();
    QPrinter printer(QPrinter::HighResolution);
    const PrintChoice choice =
        dialogs().printDialog(&printer, QStringLiteral("Print"), selection, m_editor);
    if (!choice.accepted)
        return;
    if (choice.selectionOnly && selection)
        box->selPrint(&printer);
    else
        box->document()->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        dialogs().exclamation(QStringLiteral("The article could not be printed."), QString(),
                              m_editor);
}

} // namespace velnora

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

} // namespace

VNArEditorFiles::VNArEditorFiles(VNArEditor *editor) : QObject(editor), m_editor(editor) {}

bool VNArEditorFiles::isProtected() const
{
    return isProtectedDocument(m_loadedPath, installationFolder());
}

bool VNArEditorFiles::writeTo(const QString &path)
{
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
    QString damage;
    bool text = false;
    if (isRtfText(QString::fromLatin1(bytes.left(64)))) {
        if (!box->loadFile(path, &damage)) {
            dialogs().exclamation(damage, QString(), m_editor);
            return false;
        }
    } else if (const std::optional<QString> plain = plainTextOfFile(bytes)) {
        box->setText(*plain);
        text = true;
    } else {
        dialogs().exclamation(QStringLiteral("The file %1 is neither an RTF document nor plain "
                                             "text, and was not opened.")
                                  .arg(QDir::toNativeSeparators(path)),
                              QString(), m_editor);
        return false;
    }
    // Saving writes RTF: a plain-text file is never overwritten with it unasked.
    m_fileName = text ? QString() : path;
    m_loadedPath = path;
    m_editor->setChanged(false);
    if (!damage.isEmpty())
        dialogs().exclamation(damage, QString(), m_editor);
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

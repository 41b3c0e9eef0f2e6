#pragma once

#include "DialogService.h"

#include <QObject>
#include <QString>

namespace velnora {

class VNArEditor;

// The file commands of the article editor: New, Open, Save, Save As and Print, and the
// save question before the article is cleared, closed or left at the program's end. It
// keeps the current file name and the path of the document loaded last, which decides
// whether the document is one of the program's own pages (protected: no save question).
class VNArEditorFiles : public QObject
{
    Q_OBJECT

public:
    explicit VNArEditorFiles(VNArEditor *editor);

    QString fileName() const { return m_fileName; }
    QString loadedPath() const { return m_loadedPath; }
    bool isProtected() const;

    // "New", "Open", "Save", "Save As", "Print".
    void newArticle();
    void openArticle();
    // True when the article was written.
    bool save();
    bool saveAs();
    void printArticle();

    // The save question of a changed article that is not protected, before it goes: Yes
    // saves it (through the save dialog when it has no file name yet). True when the
    // article may go: no question needed, No, or a save that was done; false after Cancel
    // (offered when `cancelable`), an abandoned save dialog or a save that failed.
    bool mayDiscard(MessageButtons buttons);

    // Loads a file as the article: an RTF document, or a plain-text file as text. A file
    // that is neither, or cannot be read, is refused with a message and the article stays
    // as it was. A plain-text file, an RTF file holding what the article cannot keep (which
    // a message names) and a page of the program's page folder are opened without a file
    // name, so that Save asks for one. True when it was loaded.
    bool loadFile(const QString &path);

    // The article closes: no file name, no document loaded.
    void forget();

private:
    bool saveThroughDialog();
    // A file of the program's pages is never written: says so, and true, for such a path.
    bool refusedAsPage(const QString &path) const;
    bool writeTo(const QString &path);

    VNArEditor *m_editor;
    QString m_fileName;
    QString m_loadedPath;
};

} // namespace velnora

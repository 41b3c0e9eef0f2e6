#pragma once

#include <QListWidget>

namespace velnora {

// A list of the files of one folder by name, as a window shows a folder it keeps files in.
// It is read when its folder is set and on refresh(), not when the folder changes meanwhile.
class FileListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    // The folder; a folder that does not exist gives an empty list.
    void setPath(const QString &folder);
    QString path() const { return m_folder; }
    // Reads the folder again; the entry of the same name stays selected.
    void refresh();
    // The name of the selected file, empty when none is selected.
    QString fileName() const;
    // The full path of a file named in the list.
    QString filePath(const QString &name) const;

Q_SIGNALS:
    // An entry was clicked or chosen with the keyboard.
    void fileChosen(const QString &name);

private:
    QString m_folder;
};

} // namespace velnora

#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace velnora {

class RichTextBox;

// "Copy Special Options": copies a selection as plain text, or as formatted text with the
// bold, italics and underline the reader keeps and a font of the reader's choice. It is
// made afresh for every custom copy, reads its choices from the reader settings and is
// unloaded by OK and by Cancel; only OK stores the choices.
class frmCopySpecial : public QDialog
{
    Q_OBJECT

public:
    explicit frmCopySpecial(QWidget *parent = nullptr);

    // "&Custom Copy": the dialog for the selection (RTF), shown modeless in front of its
    // owner. A custom copy while the dialog is open gives it the newer selection.
    static frmCopySpecial *open(const QString &selectionRtf, QWidget *owner);

    // The hidden box that holds the text being copied.
    RichTextBox *rtf() const { return m_rtf; }

    void ok();
    void cancel();

protected:
    void reject() override;

private:
    void readOptions();
    void storeOptions();
    void copyFormatted();
    // Unloads the dialog and gives the focus back to the current main window.
    void unload();

    QRadioButton *m_opFT = nullptr;
    QRadioButton *m_opUFT = nullptr;
    QCheckBox *m_chkBold = nullptr;
    QCheckBox *m_chkItalics = nullptr;
    QCheckBox *m_chkUnderline = nullptr;
    QComboBox *m_copyFont = nullptr;
    RichTextBox *m_rtf = nullptr;
};

} // namespace velnora

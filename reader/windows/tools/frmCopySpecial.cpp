#include "frmCopySpecial.h"

#include "Clipboard.h"
#include "ColourTheme.h"
#include "CopySpecialOptions.h"
#include "NamedWidgets.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velnora {

frmCopySpecial::frmCopySpecial(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCopySpecial"));
    setWindowTitle(QStringLiteral("Copy Special Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *note = new QLabel(QStringLiteral("Options selected are retained in memory."), this);
    QFont italic = note->font();
    italic.setItalic(true);
    note->setFont(italic);
    note->setAlignment(Qt::AlignCenter);
    auto *what = new QLabel(QStringLiteral("What to copy with the text?"), this);
    QFont bold = what->font();
    bold.setBold(true);
    what->setFont(bold);

    // One parent makes the two options one group: choosing one clears the other.
    m_opFT = named(new QRadioButton(QStringLiteral("Formatted Text"), this), "opFT");
    m_chkBold = named(new QCheckBox(QStringLiteral("Bold"), this), "chkBold");
    m_chkItalics = named(new QCheckBox(QStringLiteral("Italics"), this), "chkItalics");
    m_chkUnderline = named(new QCheckBox(QStringLiteral("Underline"), this), "chkUnderline");
    auto *fontLabel = new QLabel(QStringLiteral("Copy Font:"), this);
    m_copyFont = named(new QComboBox(this), "copyFont");
    m_copyFont->setEditable(true);
    m_copyFont->setInsertPolicy(QComboBox::NoInsert);
    m_copyFont->addItems({QString::fromUtf16(fontPerSettings), QStringLiteral("Arial"),
                          QStringLiteral("Arial Narrow"), QStringLiteral("Garamond"),
                          QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Times New Roman"),
                          QStringLiteral("Verdana")});
    fontLabel->setBuddy(m_copyFont);
    m_opUFT = named(new QRadioButton(QStringLiteral("Unformatted Plain Text"), this), "opUFT");
    // Neither option is chosen until the settings or the reader choose one.
    m_opFT->setAutoExclusive(true);
    m_opUFT->setAutoExclusive(true);

    auto *okButton = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    okButton->setDefault(true);
    auto *cancelButton = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    connect(okButton, &QPushButton::clicked, this, &frmCopySpecial::ok);
    connect(cancelButton, &QPushButton::clicked, this, &frmCopySpecial::cancel);

    m_rtf = new RichTextBox(this);
    m_rtf->setObjectName(QStringLiteral("rtf"));
    m_rtf->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(what);
    layout->addWidget(m_opFT);
    auto *styles = new QHBoxLayout;
    styles->setContentsMargins(20, 0, 0, 0);
    styles->addWidget(m_chkBold);
    styles->addWidget(m_chkItalics);
    styles->addWidget(m_chkUnderline);
    layout->addLayout(styles);
    auto *font = new QHBoxLayout;
    font->setContentsMargins(20, 0, 0, 0);
    font->addWidget(fontLabel);
    font->addWidget(m_copyFont, 1);
    layout->addLayout(font);
    layout->addWidget(m_opUFT);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    readOptions();
    backprocess(this);
}

frmCopySpecial *frmCopySpecial::open(const QString &selectionRtf, QWidget *owner)
{
    frmCopySpecial *dialog = singleWindow<frmCopySpecial>();
    dialog->m_rtf->setTextRtf(selectionRtf);
    showOwned(dialog, owner);
    centreOnOwner(dialog, owner);
    return dialog;
}

void frmCopySpecial::readOptions()
{
    const CopySpecialOptions options = readCopySpecialOptions();
    if (options.formatted)
        m_opFT->setChecked(*options.formatted);
    if (options.plain)
        m_opUFT->setChecked(*options.plain);
    const auto setCheck = [](QCheckBox *box, const std::optional<bool> &on) {
        if (on)
            box->setChecked(*on);
    };
    setCheck(m_chkBold, options.bold);
    setCheck(m_chkItalics, options.italics);
    setCheck(m_chkUnderline, options.underline);
    m_copyFont->setEditText(options.font.isEmpty() ? QString::fromUtf16(originalFont)
                                                   : options.font);
}

void frmCopySpecial::storeOptions()
{
    CopySpecialOptions options;
    options.formatted = m_opFT->isChecked();
    options.plain = m_opUFT->isChecked();
    options.bold = m_chkBold->isChecked();
    options.italics = m_chkItalics->isChecked();
    options.underline = m_chkUnderline->isChecked();
    // "<Original Font>" only says that no font was chosen; it is not stored as one.
    const QString font = m_copyFont->currentText();
    options.font = font == QStringView(originalFont) ? QString() : font;
    saveCopySpecialOptions(options);
}

void frmCopySpecial::copyFormatted()
{
    // The selection keeps its own formatting but for the styles the reader clears.
    m_rtf->selectAll();
    if (!m_chkBold->isChecked())
        m_rtf->setSelBold(false);
    if (!m_chkItalics->isChecked())
        m_rtf->setSelItalic(false);
    if (!m_chkUnderline->isChecked())
        m_rtf->setSelUnderline(false);
    if (namesCopyFont(m_copyFont->currentText()))
        m_rtf->setSelFontName(m_copyFont->currentText().trimmed());
    clipboard().setRtf(m_rtf->textRtf());
}

void frmCopySpecial::ok()
{
    storeOptions();
    if (m_opFT->isChecked())
        copyFormatted();
    else
        clipboard().setText(m_rtf->text());
    unload();
}

void frmCopySpecial::cancel()
{
    unload();
}

void frmCopySpecial::reject()
{
    cancel();
}

void frmCopySpecial::unload()
{
    unloadSingleWindowLater<frmCopySpecial>();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

} // namespace velnora

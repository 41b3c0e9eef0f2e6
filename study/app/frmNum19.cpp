#include "frmNum19.h"

#include "Clipboard.h"
#include "ColourTheme.h"
#include "CopyRtfAndText.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "FileListBox.h"
#include "InstallationFolder.h"
#include "LongDivision.h"
#include "NamedWidgets.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "StudyWindowFrame.h"
#include "ToolWindowFrame.h"
#include "Velnora2.h"
#include "Velnora2Pages.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velnora {

namespace {

// Puts plain text into a box. The box's own plain-text load lays the paragraphs out once
// (an insertion through a cursor takes seconds for millions of characters) and leaves the
// caret at the start: behind the text, its first blink would lay the whole text out to find
// where to draw it.
void setPlainContent(RichTextBox *box, const QString &text)
{
    QString lines = inDisplayLines(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box->setPlainText(lines);
}

RichTextBox *makeBox(QWidget *parent, const char *name, const QString &tip)
{
    auto *box = new RichTextBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(tip);
    return box;
}

} // namespace

QString numbersFolder()
{
    return installationPath(QStringLiteral("Numbers"));
}

frmNum19 *defaultNumberDivision()
{
    return singleWindow<frmNum19>();
}

void divideSelectedNumber(const QString &text)
{
    frmNum19 *window = defaultNumberDivision();
    window->setNumber(text);
    showCentredOn(window, currentMainWindow());
    window->Command1_Click();
}

frmNum19::frmNum19(QWidget *parent)
    : StudyToolWindow("frmNum19", QStringLiteral("Long Number Division"), parent)
{
    applyDesignLook(this);
    buildControls();
    m_file1->setPath(numbersFolder());
    backprocess(this);
    installKeyPreview();
}

void frmNum19::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter the long number in the box below:"), this));
    m_rtf = makeBox(this, "rtf", QStringLiteral("Enter the number here..."));
    // Whatever is pasted, the box holds plain text.
    m_rtf->setAcceptRichText(false);
    m_rtf->setLineWrapMode(QTextEdit::WidgetWidth);
    m_rtf->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->addWidget(m_rtf, 2);

    auto *resultLabel = new QLabel(QStringLiteral("Result (divisor, resultant product) and more "
                                                  "info if number is multiple of the divisor."),
                                   this);
    resultLabel->setWordWrap(true);
    layout->addWidget(resultLabel);
    m_rtf1 = makeBox(this, "rtf1", QStringLiteral("Remainder"));
    m_rtf1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->addWidget(m_rtf1, 1);
    m_richTextBox1 = makeBox(this, "RichTextBox1", QStringLiteral("Remainder"));
    m_richTextBox1->setLineWrapMode(QTextEdit::NoWrap);
    m_richTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_richTextBox1->setFixedHeight(m_richTextBox1->fontMetrics().height() + 12);
    layout->addWidget(m_richTextBox1);

    auto *divide = new QHBoxLayout;
    m_command1 = namedButton(this, "Command1", QStringLiteral("Divide by 19"));
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, &frmNum19::Command1_Click);
    divide->addWidget(m_command1);
    divide->addStretch(1);
    m_text1 = namedLineEdit(this, "Text1");
    m_text1->setMaximumWidth(160);
    divide->addWidget(m_text1);
    QPushButton *custom =
        namedButton(this, "cmdDivCust", QStringLiteral("Divide by Entered Number"));
    connect(custom, &QPushButton::clicked, this, &frmNum19::cmdDivCust_Click);
    divide->addWidget(custom);
    layout->addLayout(divide);

    layout->addWidget(new QLabel(QStringLiteral("Double-click to input the stored numbers"), this));
    auto *stored = new QHBoxLayout;
    m_file1 = new FileListBox(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    connect(m_file1, &FileListBox::fileChosen, this, &frmNum19::loadNumber);
    stored->addWidget(m_file1, 1);
    auto *buttons = new QVBoxLayout;
    const struct
    {
        const char *name;
        const char *caption;
        void (frmNum19::*handler)();
    } commands[] = {
        {"cmdAdd", "Add To List", &frmNum19::addToList},
        {"cmdDel", "Delete", &frmNum19::deleteNumber},
        {"cmdNav", "Details of Above Numbers", &frmNum19::showDetails},
        {"cmdClear", "Clear All", &frmNum19::clearAll},
    };
    for (const auto &c : commands) {
        QPushButton *button = namedButton(this, c.name, QString::fromLatin1(c.caption));
        connect(button, &QPushButton::clicked, this, c.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    stored->addLayout(buttons);
    layout->addLayout(stored, 1);
    resize(620, 560);
}

void frmNum19::setNumber(const QString &text)
{
    // A long number is digits without blanks, which the box breaks into rows quickly only
    // when it need not look for a word boundary in them first.
    m_rtf->setWordWrapMode(text.size() > displayLinesFrom
                               ? QTextOption::WrapAnywhere
                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainContent(m_rtf, text);
}

void frmNum19::Command1_Click()
{
    showOutcome(divideBy19(m_rtf->text()));
}

void frmNum19::cmdDivCust_Click()
{
    showOutcome(divideByEntered(m_rtf->text(), m_text1->text()));
}

void frmNum19::showOutcome(const DivisionOutcome &outcome)
{
    if (!outcome.refusal.isEmpty()) {
        dialogs().information(outcome.refusal, {}, this);
        return;
    }
    if (!outcome.report)
        return;
    setPlainContent(m_rtf1, outcome.report->result);
    m_richTextBox1->setText(outcome.report->digitLine);
}

void frmNum19::addToList()
{
    const std::optional<QString> title =
        dialogs().inputBox(QStringLiteral("Enter the Title of entered Number"),
                           QStringLiteral("Save Number"), {}, this);
    if (!title || title->trimmed().isEmpty())
        return;
    if (!isPlainFileName(*title) || *title == u".") {
        dialogs().information(
            QStringLiteral("\"%1\" cannot be the title of a stored number: a title may not "
                           "hold \"/\", \"\\\" or \"..\".")
                .arg(*title),
            {}, this);
        return;
    }
    const QString path = QDir(numbersFolder()).filePath(*title);
    if (QFileInfo::exists(path) &&
        dialogs().question(
            QStringLiteral("A number titled \"%1\" is stored already. Replace it?").arg(*title), {},
            MessageButtons::YesNo, this) != Answer::Yes)
        return;
    QString message;
    if (!QDir().mkpath(numbersFolder()) || !m_rtf->saveFile(path, &message))
        dialogs().exclamation(message.isEmpty()
                                  ? QStringLiteral("The folder %1 could not be made.")
                                        .arg(QDir::toNativeSeparators(numbersFolder()))
                                  : message,
                              {}, this);
    m_file1->refresh();
}

void frmNum19::deleteNumber()
{
    const QString name = m_file1->fileName();
    if (name.isEmpty()) {
        dialogs().information(QStringLiteral("Which number to delete?"), {}, this);
        return;
    }
    QFile file(m_file1->filePath(name));
    if (!file.remove() && file.exists())
        dialogs().exclamation(QStringLiteral("The stored number \"%1\" could not be deleted: %2.")
                                  .arg(name, file.errorString()),
                              {}, this);
    m_file1->refresh();
}

void frmNum19::loadNumber(const QString &name)
{
    const QString path = m_file1->filePath(name);
    // A file removed meanwhile (by another window or outside the program) leaves the list.
    if (!QFileInfo::exists(path)) {
        m_file1->refresh();
        return;
    }
    QString message;
    if (!m_rtf->loadFile(path, &message) || !message.isEmpty())
        dialogs().exclamation(message, {}, this);
    else if (m_rtf->document()->characterCount() > displayLinesFrom)
        setNumber(m_rtf->text());
}

void frmNum19::showDetails()
{
    singleWindow<frmBrowser>()->openPage(languagePagePath(QStringLiteral("Numbers.htm")),
                                         QStringLiteral("Details of Pre-Existing Numbers"));
}

void frmNum19::clearAll()
{
    m_richTextBox1->clear();
    m_rtf1->clear();
    m_rtf->clear();
}

void frmNum19::pastePlain()
{
    QString pasted = clipboard().text();
    if (pasted.isEmpty())
        pasted = rtfToPlainText(clipboard().rtf());
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n')
        .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // The paste is made on the text, not in the box: a box lays a long pasted line out whole
    // before it could be broken into lines.
    const QString text = m_rtf->text();
    const int start = m_rtf->selStart();
    const QString plain = text.left(start) + pasted + text.mid(start + m_rtf->selLength());
    setNumber(plain);
    // The caret follows the paste; in a long number it stays at the start, since moving it
    // far would lay the whole text out at once to show the caret.
    if (plain.size() <= displayLinesFrom)
        m_rtf->setSelStart(start + int(pasted.size()));
}

bool frmNum19::windowKey(QObject *receiver, QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        CopyRtfAndText(m_rtf->textRtf());
        return true;
    }
    if (receiver == m_rtf && event->matches(QKeySequence::Paste)) {
        pastePlain();
        return true;
    }
    // "Divide by 19" is the window's default button; the rich-text boxes keep their Enter.
    if (receiver == m_text1 && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_command1->click();
        return true;
    }
    return false;
}

} // namespace velnora

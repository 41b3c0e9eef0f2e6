#include "frmJLoc.h"

#include "ColourTheme.h"
#include "DataControl.h"
#include "DesignLook.h"
#include "DialogService.h"
#include "GoToSelectedVerse.h"
#include "JumpRules.h"
#include "NamedWidgets.h"
#include "Recordset.h"
#include "SqlText.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Navigator.h"
#include "VerseRef.h"
#include "WindowRegistry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace velnora {

namespace {

const QColor focusedBoxColour(255, 255, 0);
const QColor otherBoxColour(255, 255, 255);

bool isSuraNumber(double n)
{
    return n >= 1 && n <= 114 && std::floor(n) == n;
}

} // namespace

frmJLoc::frmJLoc(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmJLoc"));
    setWindowTitle(QStringLiteral("Jump to a Location"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    applyDesignLook(this);

    fixSizeInTwips(this, 3975, 2265);

    auto *label1 = named(new QLabel(QStringLiteral("Sura"), this), "Label1");
    placeInTwips(label1, 555, 165, 855, 255);
    m_text1 = named(new QLineEdit(this), "text1");
    placeInTwips(m_text1, 1275, 120, 1215, 375);
    auto *label2 = named(new QLabel(QStringLiteral("Verse"), this), "Label2");
    placeInTwips(label2, 555, 645, 855, 255);
    m_text2 = named(new QLineEdit(this), "text2");
    placeInTwips(m_text2, 1275, 615, 1215, 375);
    m_label3 = named(new QLabel(this), "Label3");
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(9);
    m_label3->setFont(small);
    placeInTwips(m_label3, 2520, 645, 1335, 255);

    auto makeButton = [&](const QString &name, const QString &caption, int left, int top,
                          int width) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        QPalette p = button->palette();
        p.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        button->setPalette(p);
        placeInTwips(button, left, top, width, 375);
        return button;
    };
    connect(makeButton(QStringLiteral("Command1"), QStringLiteral("OK"), 720, 1200, 930),
            &QPushButton::clicked, this, &frmJLoc::GoToVerse);
    connect(makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), 1800, 1200, 975),
            &QPushButton::clicked, this, &frmJLoc::cancel);
    connect(
        makeButton(QStringLiteral("Command3"), QStringLiteral("Last Read Verse"), 720, 1680, 2055),
        &QPushButton::clicked, this, &frmJLoc::lastReadVerse);

    m_qAdodc = new DataControl(this);
    m_qAdodc->setObjectName(QStringLiteral("QAdodc"));

    connect(m_text1, &QLineEdit::textChanged, this, &frmJLoc::suraTextChanged);
    m_text1->installEventFilter(this);
    m_text2->installEventFilter(this);
    backprocess(this);
}

void frmJLoc::setVerse(const QString &sura, const QString &verse)
{
    m_text1->setText(sura);
    m_text2->setText(verse);
}

std::optional<qint64> frmJLoc::countSuraRows(Velnora2 *window, qint64 sura)
{
    // The count is taken at the moment of use, on the language the main window shows.
    if (!window || !window->languageDatabase())
        return std::nullopt;
    m_qAdodc->setDatabase(window->languageDatabase());
    m_qAdodc->setRecordSource(QStringLiteral("Select count(*) from Lumtex where sura=") +
                              sqlNumber(sura));
    if (!m_qAdodc->refresh() || !m_qAdodc->recordset()->hasCurrentRow())
        return std::nullopt;
    return m_qAdodc->recordset()->value(0).toLongLong();
}

void frmJLoc::suraTextChanged()
{
    const double n = vbVal(m_text1->text());
    // No sura of that number: no count to show (typing 115 must not leave sura 11's).
    if (m_text1->text().isEmpty() || !isSuraNumber(n)) {
        m_label3->clear();
        return;
    }
    if (const auto rows = countSuraRows(currentMainWindow(), qint64(n)))
        m_label3->setText(verseCountLabel(int(n), *rows));
}

void frmJLoc::GoToVerse()
{
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    recordMainWindowPosition(window);
    window->TopicOFF();

    const double sura = vbVal(m_text1->text());
    const double verse = vbVal(m_text2->text());
    qint64 rowCount = 0;
    if (isSuraNumber(sura)) {
        if (const auto rows = countSuraRows(window, qint64(sura)))
            rowCount = *rows;
    }
    const JumpCheck check = checkJump(sura, verse, rowCount);
    if (check != JumpCheck::Accepted) {
        dialogs().message(jumpCheckMessage(check), QString(), MessageIcon::Information,
                          MessageButtons::Ok, isVisible() ? static_cast<QWidget *>(this) : window);
        return;
    }

    const int s = int(sura);
    // A verse with a fraction lands on the row its rounded position names.
    const int position = jumpPosition(s, verse);
    // A sura whose rows did not load leaves the window where it was.
    if (window->showVerse({s, hasOpeningLine(s) ? position - 1 : position}))
        hide();
}

void frmJLoc::lastReadVerse()
{
    hide();
    Velnora2 *window = currentMainWindow();
    if (!window)
        return;
    window->TopicOFF();
    window->activateWindow();
    window->navigator()->previouslyNavigatedVerse();
}

void frmJLoc::cancel()
{
    hide();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

void frmJLoc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_text1->setFocus();
}

void frmJLoc::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each time the dialog becomes active, as when F6 brings back an open one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_text1->setFocus();
}

void frmJLoc::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmJLoc::markFocus(QLineEdit *focused)
{
    for (QLineEdit *box : {m_text1, m_text2}) {
        QPalette p = box->palette();
        p.setColor(QPalette::Base, box == focused ? focusedBoxColour : otherBoxColour);
        box->setPalette(p);
    }
    focused->selectAll();
}

bool frmJLoc::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        markFocus(box);
    } else if (box && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == m_text1)
                m_text2->setFocus();
            else
                GoToVerse();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velnora

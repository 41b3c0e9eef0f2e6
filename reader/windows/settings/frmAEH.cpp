#include "frmAEH.h"

#include "ColourTheme.h"
#include "DesignLook.h"
#include "NamedWidgets.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace velnora {

namespace {

constexpr int rowTops[] = {840, 1440, 2040, 2640, 3240, 3840, 4440, 5040, 5640, 6240, 6720, 7320};
constexpr int columnLefts[] = {240, 3360, 6480};

} // namespace

frmAEH::frmAEH(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAEH"));
    setWindowTitle(QStringLiteral("Highlight Option"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    applyDesignLook(this);

    fixSizeInTwips(this, 11280, 7830);

    auto *label =
        new QLabel(QStringLiteral("Word(s)/Phrase(s) to be highlighted in the Verse Window"), this);
    label->setObjectName(QStringLiteral("Label1"));
    placeInTwips(label, 240, 240, 9000, 375);

    for (int i = 0; i < boxCount; ++i) {
        auto *box = named(new QLineEdit(this), QStringLiteral("txt(%1)").arg(i));
        placeInTwips(box, columnLefts[i / 12], rowTops[i % 12], 3015, 360);
        m_txt.append(box);
    }

    auto makeButton = [&](const QString &name, const QString &caption, int top) {
        QPushButton *button = namedButton(this, name, caption);
        QPalette p = button->palette();
        p.setColor(QPalette::Button, QColor(0xE0, 0xE0, 0xE0));
        button->setPalette(p);
        placeInTwips(button, 9600, top, 1575, 495);
        return button;
    };
    QPushButton *okButton = makeButton(QStringLiteral("Command1"), QStringLiteral("OK"), 840);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &frmAEH::ok);
    connect(makeButton(QStringLiteral("Command2"), QStringLiteral("Cancel"), 1440),
            &QPushButton::clicked, this, &frmAEH::cancel);
    connect(makeButton(QStringLiteral("Command3"), QStringLiteral("Delete All"), 2640),
            &QPushButton::clicked, this, &frmAEH::deleteAll);
    backprocess(this);
}

QStringList frmAEH::terms() const
{
    QStringList out;
    for (const QLineEdit *box : m_txt)
        out.append(box->text());
    return out;
}

void frmAEH::setTerms(const QStringList &terms)
{
    for (int i = 0; i < boxCount; ++i)
        m_txt[i]->setText(terms.value(i));
}

void frmAEH::ok()
{
    Velnora2 *window = currentMainWindow();
    if (!window) {
        hide();
        return;
    }
    window->renderer()->turnHighlightMatchesOn();
    window->changeQSearch();
    window->setfrmAEHon();
    hide();
    window->renderer()->render();
    window->activateWindow();
}

void frmAEH::cancel()
{
    hide();
    if (Velnora2 *window = currentMainWindow())
        window->activateWindow();
}

void frmAEH::deleteAll()
{
    cancel();
    if (Velnora2 *window = currentMainWindow())
        window->mnuQuit();
}

void frmAEH::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmAEH::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velnora

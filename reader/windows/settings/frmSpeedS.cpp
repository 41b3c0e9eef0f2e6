#include "frmSpeedS.h"

#include "ColourTheme.h"
#include "NamedWidgets.h"
#include "ReaderSettings.h"
#include "Velnora2.h"
#include "Velnora2AutoScroll.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velnora {

namespace {

const struct
{
    const char *name;
    const char *value; // nullptr: "Custom"
} presets[] = {{"Very Slow", "120"}, {"Slow", "100"},     {"Medium", "80"},
               {"Fast", "60"},       {"Very Fast", "40"}, {"Custom", nullptr}};
constexpr int customEntry = 5;
constexpr int mediumEntry = 2;

} // namespace

frmSpeedS::frmSpeedS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSpeedS"));
    setWindowTitle(QStringLiteral("Auto-scroll"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto *label3 = named(new QLabel(QStringLiteral("Select Speed:"), this), "Label3");
    placeInTwips(label3, 240, 240, 1455, 255);
    m_combo1 = named(new QComboBox(this), "Combo1");
    for (const auto &preset : presets)
        m_combo1->addItem(QString::fromLatin1(preset.name));
    placeInTwips(m_combo1, 1800, 200, 2295, 315);
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "Command1");
    ok->setDefault(true);
    placeInTwips(ok, 1200, 960, 1215, 375);
    auto *cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
    cancel->setAutoDefault(false);
    placeInTwips(cancel, 2640, 960, 1215, 375);
    m_label2 = named(new QLabel(QStringLiteral("Auto-scroll Speed (ms):"), this), "Label2");
    placeInTwips(m_label2, 240, 1680, 2055, 255);
    m_text2 = named(new QLineEdit(this), "Text2");
    placeInTwips(m_text2, 2400, 1640, 1695, 315);
    m_label1 = new QLabel(QStringLiteral("This feature makes the software automatically change to "
                                         "the next verse after a specified period of time. The "
                                         "period is calculated as the product of \"Speed value\" "
                                         "and \"No. of Char.\" for every displayed text."),
                          this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(m_label1, 240, 2160, 3855, 2160);

    connect(m_combo1, &QComboBox::currentIndexChanged, this, &frmSpeedS::selectionChanged);
    connect(ok, &QPushButton::clicked, this, &frmSpeedS::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    showStoredSpeed();
    backprocess(this);
}

void frmSpeedS::showStoredSpeed()
{
    const QString stored = readerSetting(ReaderKey::autospeed);
    int entry = stored.isEmpty() ? mediumEntry : customEntry;
    for (int i = 0; i < customEntry; ++i) {
        if (stored == QLatin1String(presets[i].value))
            entry = i;
    }
    m_text2->setText(stored.isEmpty() ? QStringLiteral("70") : stored);
    if (m_combo1->currentIndex() == entry)
        selectionChanged();
    else
        m_combo1->setCurrentIndex(entry);
}

void frmSpeedS::selectionChanged()
{
    const int entry = m_combo1->currentIndex();
    const bool custom = entry == customEntry;
    for (QWidget *w : {static_cast<QWidget *>(m_text2), static_cast<QWidget *>(m_label1),
                       static_cast<QWidget *>(m_label2)})
        w->setVisible(custom);
    if (entry >= 0 && !custom)
        m_text2->setText(QString::fromLatin1(presets[entry].value));
    fixSizeInTwips(this, 4380, custom ? 4600 : 1650);
}

void frmSpeedS::showEvent(QShowEvent *event)
{
    // The dialog always opens on the speed in use.
    showStoredSpeed();
    QDialog::showEvent(event);
}

void frmSpeedS::ok()
{
    saveReaderSetting(ReaderKey::autospeed, m_text2->text());
    if (Velnora2 *window = currentMainWindow()) {
        Velnora2AutoScroll *scroll = window->autoScroll();
        if (scroll->isOn()) {
            scroll->stop();
        } else {
            scroll->setButtonOn(true);
            scroll->SetAuto();
        }
    }
    hide();
}

} // namespace velnora

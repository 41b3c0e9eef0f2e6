#include "FrmEngine.h"

#include "ColourTheme.h"
#include "NamedWidgets.h"
#include "RichTextBox.h"
#include "SpeechEngine.h"
#include "TwipScale.h"
#include "Velnora2.h"
#include "Velnora2Voice.h"
#include "WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace velnora {

namespace {

QScrollBar *makeBar(QWidget *parent, const QString &name, int minimum, int maximum, int value)
{
    auto *bar = named(new QScrollBar(Qt::Horizontal, parent), name);
    bar->setRange(minimum, maximum);
    bar->setValue(value);
    return bar;
}

// The engine's value on its bar and its label; a value beyond the bar leaves the bar at its
// design value while the label tells the value.
void showValue(QScrollBar *bar, QLabel *label, int value)
{
    if (value >= bar->minimum() && value <= bar->maximum())
        bar->setValue(value);
    label->setText(QString::number(value));
}

} // namespace

FrmEngine::FrmEngine(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEngine"));
    setWindowTitle(QStringLiteral("Properties"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    const double dpi = logicalDpiX();
    setMinimumWidth(twipsToPixels(5400, dpi));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Engine name:"), this), 0, 0);
    m_voices = named(new QComboBox(this), "VoiceCount");
    grid->addWidget(m_voices, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Speech speed:"), this), 1, 0);
    m_speed = makeBar(this, QStringLiteral("Speed"), SpeechEngine::minimumSpeed,
                      SpeechEngine::maximumSpeed, SpeechEngine::defaultSpeed);
    grid->addWidget(m_speed, 1, 1);
    m_speedValue =
        named(new QLabel(QString::number(SpeechEngine::defaultSpeed), this), "SpeedValue");
    grid->addWidget(m_speedValue, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Speech pitch:"), this), 2, 0);
    m_pitch = makeBar(this, QStringLiteral("Pitch"), SpeechEngine::minimumPitch,
                      SpeechEngine::maximumPitch, SpeechEngine::defaultPitch);
    grid->addWidget(m_pitch, 2, 1);
    m_pitchValue =
        named(new QLabel(QString::number(SpeechEngine::defaultPitch), this), "PitchValue");
    grid->addWidget(m_pitchValue, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, twipsToPixels(600, dpi));

    auto *cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel");
    cancel->setAutoDefault(false);
    auto *ok = named(new QPushButton(QStringLiteral("OK"), this), "OK");
    ok->setDefault(true);
    grid->addWidget(cancel, 3, 1, Qt::AlignRight);
    grid->addWidget(ok, 3, 2);
    connect(ok, &QPushButton::clicked, this, &FrmEngine::ok);
    connect(cancel, &QPushButton::clicked, this, &FrmEngine::reject);
    connect(m_speed, &QScrollBar::valueChanged, m_speedValue,
            [this](int value) { m_speedValue->setText(QString::number(value)); });
    connect(m_pitch, &QScrollBar::valueChanged, m_pitchValue,
            [this](int value) { m_pitchValue->setText(QString::number(value)); });

    SpeechEngine &engine = speechEngine();
    m_voices->addItems(engine.voiceNames());
    if (m_voices->count() > 0)
        m_voices->setCurrentIndex(0);
    if (engine.isAvailable()) {
        showValue(m_speed, m_speedValue, engine.speed());
        showValue(m_pitch, m_pitchValue, engine.pitch());
    }
    backprocess(this);
}

void FrmEngine::ok()
{
    Velnora2 *window = currentMainWindow();
    if (window)
        window->makerontrue();
    SpeechEngine &engine = speechEngine();
    const bool set = engine.selectVoice(m_voices->currentIndex() + 1) &&
                     engine.setSpeed(m_speed->value()) && engine.setPitch(m_pitch->value());
    done(Accepted);
    if (set)
        return;
    // The engine keeps its own voice; it reads now at the design speed and pitch.
    engine.setSpeed(SpeechEngine::defaultSpeed);
    engine.setPitch(SpeechEngine::defaultPitch);
    if (window)
        Velnora2Voice::speakAnew(window->Msg2()->toPlainText());
}

} // namespace velnora

#include "SpeechEngine.h"

#include "ServiceSlot.h"

#include <QTextToSpeech>
#include <QVoice>

#include <algorithm>
#include <utility>

namespace velnora {

namespace {

// Qt's rate and pitch run from -1 to 1, 0 being the voice's own; the program's numbers
// have their design value there.
double toQtScale(int value, int normal, int maximum)
{
    return std::clamp(double(value - normal) / double(maximum - normal), -1.0, 1.0);
}

} // namespace

SpeechEngine::~SpeechEngine()
{
    ServiceSlot<SpeechEngine>::release(this);
}

SpeechEngine &speechEngine()
{
    if (SpeechEngine *replacement = ServiceSlot<SpeechEngine>::replacement())
        return *replacement;
    static QtSpeechEngine system;
    return system;
}

void setSpeechEngine(SpeechEngine *engine)
{
    ServiceSlot<SpeechEngine>::set(engine);
}

QtSpeechEngine::QtSpeechEngine()
{
    // flite is the engine the program ships with; any other installed engine serves too.
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.contains(QStringLiteral("flite")))
        m_speech = std::make_unique<QTextToSpeech>(QStringLiteral("flite"));
    else if (!engines.isEmpty())
        m_speech = std::make_unique<QTextToSpeech>();
    // An engine reports itself ready and fails only once it plays the text.
    if (m_speech)
        QObject::connect(m_speech.get(), &QTextToSpeech::errorOccurred, m_speech.get(),
                         [this] { readingFailed(); });
}

QtSpeechEngine::~QtSpeechEngine() = default;

bool QtSpeechEngine::isAvailable() const
{
    return m_speech && m_speech->state() != QTextToSpeech::Error;
}

QStringList QtSpeechEngine::voiceNames() const
{
    QStringList names;
    if (!isAvailable())
        return names;
    for (const QVoice &voice : m_speech->availableVoices())
        names.append(voice.name());
    return names;
}

bool QtSpeechEngine::selectVoice(int index)
{
    if (!isAvailable())
        return false;
    const QList<QVoice> voices = m_speech->availableVoices();
    if (index < 1 || index > voices.size())
        return false;
    m_speech->setVoice(voices.at(index - 1));
    return true;
}

bool QtSpeechEngine::setSpeed(int speed)
{
    if (!isAvailable() || speed < minimumSpeed || speed > maximumSpeed)
        return false;
    m_speed = speed;
    m_speech->setRate(toQtScale(speed, defaultSpeed, maximumSpeed));
    return true;
}

bool QtSpeechEngine::setPitch(int pitch)
{
    if (!isAvailable() || pitch < minimumPitch || pitch > maximumPitch)
        return false;
    m_pitch = pitch;
    m_speech->setPitch(toQtScale(pitch, defaultPitch, maximumPitch));
    return true;
}

bool QtSpeechEngine::speak(const QString &text, std::function<void(const QString &why)> failed)
{
    if (!isAvailable())
        return false;
    m_failed = std::move(failed);
    m_speech->say(text);
    return m_speech->state() != QTextToSpeech::Error;
}

void QtSpeechEngine::stop()
{
    m_failed = nullptr;
    if (m_speech)
        m_speech->stop();
}

void QtSpeechEngine::readingFailed()
{
    if (auto failed = std::exchange(m_failed, nullptr)) {
        const QString why = m_speech->errorString();
        failed(why.isEmpty() ? QStringLiteral("the speech engine failed.") : why);
    }
}

bool QtSpeechEngine::isSpeaking() const
{
    return m_speech && m_speech->state() == QTextToSpeech::Speaking;
}

QString QtSpeechEngine::errorText() const
{
    if (!m_speech)
        return QStringLiteral("No text-to-speech engine is installed.");
    return m_speech->state() == QTextToSpeech::Error ? QStringLiteral("The speech engine failed.")
                                                     : QString();
}

} // namespace velnora

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTextToSpeech;

namespace velnora {

// The text-to-speech control the reader speaks through: the installed voices, the
// current voice, speed and pitch as whole numbers, speaking a text and stopping. One
// engine serves the whole program. An engine that cannot be created or reached offers no
// voices, and what it is asked to do fails quietly (the calls return false).
class SpeechEngine
{
public:
    // The speed and pitch an engine starts with; the properties dialog's scroll bars run
    // from minimum to maximum.
    static constexpr int defaultSpeed = 170;
    static constexpr int minimumSpeed = 30;
    static constexpr int maximumSpeed = 510;
    static constexpr int defaultPitch = 169;
    static constexpr int minimumPitch = 84;
    static constexpr int maximumPitch = 338;

    virtual ~SpeechEngine();

    virtual bool isAvailable() const = 0;
    virtual QStringList voiceNames() const = 0;
    // The voice with the 1-based index.
    virtual bool selectVoice(int index) = 0;
    virtual int speed() const = 0;
    virtual bool setSpeed(int speed) = 0;
    virtual int pitch() const = 0;
    virtual bool setPitch(int pitch) = 0;
    // Starts speaking; the text is spoken while the program goes on. When the engine ends
    // the reading in its error state (no sound server, say), `failed` is called once with
    // the engine's reason, then or later; a reading that is stopped is not reported.
    virtual bool speak(const QString &text, std::function<void(const QString &why)> failed) = 0;
    virtual void stop() = 0;
};

// The engine in use: the system's unless another was set. The system's is created at
// its first use and lives for the rest of the run.
SpeechEngine &speechEngine();
// Puts an engine in place (tests); nullptr goes back to the system's. The caller keeps
// ownership.
void setSpeechEngine(SpeechEngine *engine);

// The engine on Qt's text-to-speech with its flite voices.
class QtSpeechEngine : public SpeechEngine
{
public:
    QtSpeechEngine();
    ~QtSpeechEngine() override;

    bool isAvailable() const override;
    QStringList voiceNames() const override;
    bool selectVoice(int index) override;
    int speed() const override { return m_speed; }
    bool setSpeed(int speed) override;
    int pitch() const override { return m_pitch; }
    bool setPitch(int pitch) override;
    bool speak(const QString &text, std::function<void(const QString &why)> failed) override;
    void stop() override;

    // Whether the engine is speaking now, for a check that speech really ran.
    bool isSpeaking() const;
    // The engine's own error text, empty while it works.
    QString errorText() const;

private:
    void readingFailed();

    std::unique_ptr<QTextToSpeech> m_speech;
    std::function<void(const QString &why)> m_failed;
    int m_speed = defaultSpeed;
    int m_pitch = defaultPitch;
};

} // namespace velnora

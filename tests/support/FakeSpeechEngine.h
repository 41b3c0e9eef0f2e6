#pragma once

#include "ServiceSlot.h"
#include "SpeechEngine.h"

#include <QStringList>

#include <functional>
#include <utility>

namespace velnora::test {

// A speech engine for tests: records what it is asked to speak and every stop, with voices
// of the test's choosing. It puts itself in place while it lives and restores the previous
// engine afterwards.
class FakeSpeechEngine : public SpeechEngine
{
public:
    bool isAvailable() const override { return available; }
    QStringList voiceNames() const override { return available ? voices : QStringList(); }
    bool selectVoice(int index) override
    {
        if (!available || failSettings || index < 1 || index > voices.size())
            return false;
        selectedVoice = index;
        return true;
    }
    int speed() const override { return m_speed; }
    bool setSpeed(int value) override
    {
        if (!available || failSettings)
            return false;
        m_speed = value;
        return true;
    }
    int pitch() const override { return m_pitch; }
    bool setPitch(int value) override
    {
        if (!available || failSettings)
            return false;
        m_pitch = value;
        return true;
    }
    bool speak(const QString &text, std::function<void(const QString &why)> failed) override
    {
        if (!available)
            return false;
        spoken.append(text);
        m_failed = std::move(failed);
        return true;
    }
    void stop() override
    {
        ++stops;
        m_failed = nullptr;
    }
    // The reading now going on ends in the engine's error state, for the reason given.
    void failReading(const QString &why)
    {
        if (auto failed = std::exchange(m_failed, nullptr))
            failed(why);
    }

    bool available = true;
    // Selecting a voice and setting speed or pitch fail, as with a broken engine.
    bool failSettings = false;
    QStringList voices{QStringLiteral("kal"), QStringLiteral("slt"), QStringLiteral("rms")};
    int selectedVoice = 1;
    QStringList spoken;
    int stops = 0;

private:
    std::function<void(const QString &why)> m_failed;
    int m_speed = defaultSpeed;
    int m_pitch = defaultPitch;
    ScopedService<SpeechEngine> m_inPlace{this};
};

} // namespace velnora::test

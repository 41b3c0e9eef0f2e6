#pragma once

#include <QObject>

namespace velnora {

class Velnora2;

// Reading the pane aloud: the "Voice" menu of a main window, and the automatic reading of
// every page shown while `readAloudAll` is on. The voice commands need the speech add-on
// (the marker "rdd" in the installation folder).
class Velnora2Voice : public QObject
{
    Q_OBJECT

public:
    explicit Velnora2Voice(Velnora2 *window);

    // "&Enable for all Verses": the voice properties, whose OK turns automatic reading on.
    void enableForAllVerses();
    // "&Disable for all Verses".
    void disableForAllVerses();
    // "&Voice for Display": reads the page shown now.
    void voiceForDisplay();
    // "&Stop Reading".
    void stopReading();

    static bool addOnPresent();
    // Stops what is being spoken, then speaks a text in lower case.
    static void speakAnew(const QString &text);

private:
    // Makes the window current and tests for the add-on; false (after the message) when
    // it is missing.
    bool ready();
    bool engineReady();

    Velnora2 *m_window;
};

} // namespace velnora

#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QScrollBar;

namespace velnora {

// The voice properties "Properties": voice, speed and pitch of the speech engine. OK
// turns automatic reading on in the current main window; the next page shown is read.
// OK, Cancel and Esc close it, and it loads afresh from the engine at its next opening.
class FrmEngine : public QDialog
{
    Q_OBJECT

public:
    explicit FrmEngine(QWidget *parent = nullptr);

    QComboBox *VoiceCount() const { return m_voices; }
    QScrollBar *Speed() const { return m_speed; }
    QScrollBar *Pitch() const { return m_pitch; }
    QLabel *SpeedValue() const { return m_speedValue; }
    QLabel *PitchValue() const { return m_pitchValue; }

    void ok();

private:
    QComboBox *m_voices = nullptr;
    QScrollBar *m_speed = nullptr;
    QScrollBar *m_pitch = nullptr;
    QLabel *m_speedValue = nullptr;
    QLabel *m_pitchValue = nullptr;
};

} // namespace velnora

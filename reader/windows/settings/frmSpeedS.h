#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace velnora {

// The auto-scroll speed dialog "Auto-scroll": a preset or a custom number of milliseconds
// per character; OK stores it as `autospeed` and starts or stops the current main
// window's auto-scroll. One dialog serves every main window; it is hidden between uses.
class frmSpeedS : public QDialog
{
    Q_OBJECT

public:
    explicit frmSpeedS(QWidget *parent = nullptr);

    QComboBox *Combo1() const { return m_combo1; }
    QLineEdit *Text2() const { return m_text2; }

    void ok();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectionChanged();
    // Selects the preset of the stored speed, or "Custom" with it.
    void showStoredSpeed();

    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_label2 = nullptr;
};

} // namespace velnora

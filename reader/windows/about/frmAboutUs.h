#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace velnora {

class LaunchedProcess;
class VbTimer;

// The start-up window: decides on the first-use build and starts the builder, writes the
// first-use display defaults, shows the build's progress, offers the sign-up page once and
// hands over to the first main window.
class frmAboutUs : public QWidget
{
    Q_OBJECT

public:
    explicit frmAboutUs(QWidget *parent = nullptr);
    ~frmAboutUs() override;

    // The progress poll, run by Timer1 every 100 ms.
    void tick();
    // The "Continue" button's click handler: shows the main window and hides this one.
    void handOver();

    // The address of the upgrade-notice sign-up page.
    static QString signUpAddress();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void decideOnBuild();
    void writeFirstUseDefaults();
    void applyColourTheme();
    void offerSignUp();
    // Tells the reader once why the database could not be prepared.
    void reportFailedBuild(bool builderFinished);

    VbTimer *m_timer1 = nullptr;
    QProgressBar *m_progressBar1 = nullptr;
    QLabel *m_label8 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label3 = nullptr;
    QPushButton *m_command1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    bool m_handingOver = false;
    bool m_buildStarted = false;
    bool m_progressStored = true;
    std::shared_ptr<LaunchedProcess> m_builder;
    QString m_builderError;
};

} // namespace velnora

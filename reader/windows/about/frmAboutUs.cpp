#include "frmAboutUs.h"

#include "BuildLock.h"
#include "ColorValueGui.h"
#include "ColourTheme.h"
#include "DialogService.h"
#include "FileExists.h"
#include "InstallationFolder.h"
#include "NamedWidgets.h"
#include "ProcessLauncher.h"
#include "ReaderSettings.h"
#include "StartupRules.h"
#include "TwipScale.h"
#include "UrlOpener.h"
#include "VbConvert.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

namespace velnora {

namespace {

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                  int width, int height)
{
    QLabel *label = namedLabel(parent, name, text);
    label->setGeometry(twipsToPixels(x), twipsToPixels(y), twipsToPixels(width),
                       twipsToPixels(height));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A marker counts by its existence only: when the page it copies is missing or cannot be
// copied, an empty marker stands in, so the once-only steps stay once-only. Whether the
// marker is there afterwards.
bool makeMarker(const QString &marker)
{
    if (QFile::copy(installationPath(QStringLiteral("Files\\Help.htm")), marker))
        return true;
    QFile file(marker);
    return file.open(QIODevice::WriteOnly) || QFileInfo(marker).isFile();
}

// Whether a marker can be made in the Files folder, tried with a file of our own.
bool markersCanBeMade()
{
    QTemporaryFile probe(installationPath(QStringLiteral("Files")) +
                         QStringLiteral("/.markerXXXXXX"));
    return probe.open();
}

QString markerPath(const QString &name)
{
    return installationPath(QStringLiteral("Files\\") + name);
}

qint64 readProgress()
{
    const double p = vbVal(buildProgressText());
    if (p >= double(buildFinished))
        return buildFinished;
    return p <= 0 ? 0 : qint64(p);
}

} // namespace

frmAboutUs::frmAboutUs(QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAboutUs"));
    setWindowTitle(QStringLiteral("Velnora - Release 1.0 - December 2026"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    setFixedSize(twipsToPixels(8175), twipsToPixels(6015));
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    buildControls();
    m_label3->setText(QStringLiteral("The Quran in English translation\n"
                                     "Translator: as named in the installed database\n"
                                     "Translation text \u00a9 its translator"));
    decideOnBuild();
    // The markers live there; an installation that lost the folder gets it back.
    QDir().mkpath(installationPath(QStringLiteral("Files")));
    if (!FileExists(markerPath(QStringLiteral("2.1"))))
        writeFirstUseDefaults();
    applyColourTheme();
    if (readerSetting(ReaderKey::frmHU).isEmpty())
        saveReaderSetting(ReaderKey::frmHU, QStringLiteral("True"));

    m_timer1 = new VbTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &VbTimer::timeout, this, &frmAboutUs::tick);
    m_timer1->setEnabled(true);
    // Built already: nothing to wait for, so the hand-over comes as soon as the program runs
    // rather than at the first tick.
    if (!m_buildStarted)
        QTimer::singleShot(0, this, &frmAboutUs::tick);
}

frmAboutUs::~frmAboutUs() = default;

void frmAboutUs::buildControls()
{
    const QColor green(0, 128, 0);
    QLabel *quran =
        makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Quran"), 240, 240, 7695, 495);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(15.75);
    big.setBold(true);
    quran->setFont(big);
    setTextColour(quran, green);

    QLabel *title = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("English translation"),
                              240, 780, 7695, 315);
    setTextColour(title, green);

    m_label3 = makeLabel(this, QStringLiteral("Label3"), QString(), 240, 1200, 7695, 900);
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Velnora 1.0"), 240, 2280, 7695, 315);
    makeLabel(this, QStringLiteral("Label5"),
              QStringLiteral("Velnora \u00a9 2026 the Velnora developers. All rights reserved."),
              240, 2700, 7695, 540);
    makeLabel(this, QStringLiteral("Label6"),
              QStringLiteral("See the Help menu for the terms of use and for downloads."), 240,
              3360, 7695, 540);

    m_progressBar1 = named(new QProgressBar(this), "ProgressBar1");
    m_progressBar1->setRange(0, int(buildFinished));
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setGeometry(twipsToPixels(480), twipsToPixels(5160), twipsToPixels(7095),
                                twipsToPixels(315));
    m_progressBar1->hide();

    m_label8 = makeLabel(this, QStringLiteral("Label8"), QString(), 7560, 5160, 615, 255);
    QFont narrow(QStringLiteral("Arial Narrow"));
    narrow.setPointSizeF(9.75);
    narrow.setBold(true);
    m_label8->setFont(narrow);
    m_label8->setWordWrap(false);
    m_label8->hide();

    m_label7 = makeLabel(this, QStringLiteral("Label7"),
                         QStringLiteral("Please wait while VN initializes for First Time Use"), 480,
                         5520, 7095, 315);
    QFont italic = font();
    italic.setItalic(true);
    m_label7->setFont(italic);
    setTextColour(m_label7, toQColor(255));
    m_label7->hide();

    m_command1 = named(new QPushButton(QStringLiteral("Continue"), this), "Command1");
    m_command1->setDefault(true);
    m_command1->hide();
    connect(m_command1, &QPushButton::clicked, this, &frmAboutUs::handOver);

    m_check1 = named(new QCheckBox(QStringLiteral("Show at Start-up"), this), "Check1");
    m_check1->hide();
}

void frmAboutUs::decideOnBuild()
{
    const qint64 cssSize = QFileInfo(installationPath(QStringLiteral("css"))).size();
    // Settings that cannot be stored (a full disk, a folder that cannot be written) would leave
    // the poll waiting for a value that never comes: then the value is kept here instead.
    if (!needsFirstUseBuild(cssSize)) {
        m_progressStored = saveBuildProgress(buildFinished);
        return;
    }
    m_progressStored = saveBuildProgress(0);
    saveBuildFailure(QString());
    m_label7->show();
    m_progressBar1->show();
    m_label8->show();
    m_buildStarted = true;
    m_builder =
        processLauncher().start(programPath(QStringLiteral("process")), {}, &m_builderError);
}

void frmAboutUs::writeFirstUseDefaults()
{
    // Without a marker every start comes here again: then the defaults only fill in what is
    // not set, so that the reader's own choices are not reset at each start.
    const bool marked = markersCanBeMade();
    writeFirstUseValues(marked);
    if (marked)
        makeMarker(markerPath(QStringLiteral("2.1")));
}

void frmAboutUs::applyColourTheme()
{
    // The display settings do not exist yet: the theme comes from the stored colours.
    backprocess(this);
}

void frmAboutUs::tick()
{
    if (m_handingOver)
        return;
    // Whether the builder is gone is asked before the progress is read, so that the last
    // progress a builder wrote before it ended counts.
    // A builder of an earlier run that still holds the lock makes ours end at once; its
    // progress is the one to wait for.
    const bool builderGone = m_buildStarted && (!m_builder || !m_builder->isRunning()) &&
                             !builderRunning(installationFolder());
    // Unstored, the progress is the start's own: none while a build runs, the end without one.
    const qint64 p = m_progressStored ? readProgress() : m_buildStarted ? 0 : buildFinished;
    if (p < buildFinished && !builderGone) {
        m_progressBar1->setValue(int(clampedProgress(p)));
        m_label8->setText(progressPercentText(p));
        m_progressBar1->repaint();
        return;
    }
    // Done. Stop first: a tick that falls due while a question below is open must not hand
    // over a second time.
    m_handingOver = true;
    m_timer1->setEnabled(false);
    if (p >= buildFinished) {
        // A finished build reads as finished while the questions below wait for an answer.
        m_progressBar1->setValue(int(buildFinished));
        m_label8->setText(progressPercentText(buildFinished));
    }
    // The builder leaves the marker short when it could not do its work.
    if (m_buildStarted &&
        needsFirstUseBuild(QFileInfo(installationPath(QStringLiteral("css"))).size()))
        reportFailedBuild(p >= buildFinished);
    offerSignUp();
    SetWindowCount(1);
    handOver();
}

void frmAboutUs::reportFailedBuild(bool builderFinished)
{
    QString reason = buildFailureText();
    if (reason.isEmpty() && !m_builder) {
        reason =
            QStringLiteral("The program that prepares it could not be started: ") + m_builderError;
    } else if (reason.isEmpty()) {
        reason = builderFinished
                     ? QStringLiteral("The program that prepares it could not do its work.")
                     : QStringLiteral("The program that prepares it ended before it had "
                                      "finished.");
    }
    dialogs().information(
        QStringLiteral("The database could not be prepared for first use.\n\n") + reason +
        QStringLiteral("\n\nVelnora opens without it: searching and topics stay unavailable "
                       "until it has been prepared, which is tried again at the next start."));
}

void frmAboutUs::offerSignUp()
{
    const QString marker = markerPath(QStringLiteral("1.8"));
    if (FileExists(marker))
        return;
    // Without the marker the question would come back at every start.
    if (!makeMarker(marker))
        return;
    const Answer answer =
        dialogs().question(QStringLiteral("Do you want to register for free upgrades now?"));
    if (answer == Answer::Yes) {
        openAddress(QUrl(signUpAddress()));
    } else {
        dialogs().information(
            QStringLiteral("You can register for free upgrades at any time from the Help menu."));
    }
}

void frmAboutUs::handOver()
{
    Velnora2 *main = currentMainWindow();
    if (!main) {
        main = new Velnora2();
        setCurrentMainWindow(main);
        if (!main->startUp())
            return;
        main->showFirstTime();
    } else {
        main->show();
    }
    if (vbVal(readerSetting(ReaderKey::seekrefuge)) == 0) {
        dialogs().information(QStringLiteral("[16:98] When you read the Quran, you shall seek "
                                             "refuge in GOD from Satan the rejected."),
                              QStringLiteral("An Important Commandment*"));
    }
    hide();
}

QString frmAboutUs::signUpAddress()
{
    return QStringLiteral("https://velnora.example/register");
}

void frmAboutUs::closeEvent(QCloseEvent *event)
{
    event->ignore();
    endProgram();
}

void frmAboutUs::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

} // namespace velnora

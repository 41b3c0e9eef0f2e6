#include "AppFixture.h"
#include "DataControl.h"
#include "FrmEngine.h"
#include "MainWindowRules.h"
#include "PageFixtures.h"
#include "ReaderSettings.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "SpeechEngine.h"
#include "TestClasses.h"
#include "VbTimer.h"
#include "Velnora2.h"
#include "Velnora2AutoScroll.h"
#include "Velnora2Navigator.h"
#include "WindowRegistry.h"
#include "frmJLoc.h"
#include "frmSpeedS.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace velnora;
using namespace velnora::test;

namespace {

void goTo(int sura, int verse)
{
    frmJLoc *jump = singleWindow<frmJLoc>();
    jump->setVerse(QString::number(sura), QString::number(verse));
    jump->GoToVerse();
}

QPushButton *scrollButton(Velnora2 *window)
{
    return window->button(QStringLiteral("mnuASV"));
}

// Auto-scroll switched on through the button and the speed dialog.
frmSpeedS *startAutoScroll(Velnora2 *window, int preset)
{
    QTest::mouseClick(scrollButton(window), Qt::LeftButton);
    frmSpeedS *dialog = existingSingleWindow<frmSpeedS>();
    dialog->Combo1()->setCurrentIndex(preset);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    return dialog;
}

bool installAddOn(const AppFixture &app)
{
    QFile marker(app.installPath(QStringLiteral("rdd")));
    return marker.open(QIODevice::WriteOnly);
}

} // namespace

class ScrollAndVoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void period_data();
    void period();
    void speedDialogOpensOnTheStoredSpeed_data();
    void speedDialogOpensOnTheStoredSpeed();
    void autoScrollRoundTrip();
    void speedTypedAsText_data();
    void speedTypedAsText();
    void ticksMoveOnAndWrapToTheFirstSura();
    void tickAtTheEndOfATopicStays();
    void hiddenWindowStopsScrollingAndReading();
    void voiceNeedsTheAddOn_data();
    void voiceNeedsTheAddOn();
    void automaticReading();
    void voicePropertiesFallBack();
    void voiceWithoutAnEngineSaysSo();
    void failingVoiceIsToldOnce();
    void realSynthesis();
};

void ScrollAndVoiceTest::period_data()
{
    QTest::addColumn<QString>("autospeed");
    QTest::addColumn<qint64>("pane");
    QTest::addColumn<qint64>("verse");
    QTest::addColumn<int>("period");
    QTest::newRow("150 x 200") << "150" << qint64(200) << qint64(0) << 30000;
    QTest::newRow("150 x 400") << "150" << qint64(400) << qint64(0) << 60000;
    QTest::newRow("150 x 401 capped") << "150" << qint64(401) << qint64(0) << 60000;
    QTest::newRow("150 x 500 capped") << "150" << qint64(500) << qint64(0) << 60000;
    QTest::newRow("half to even") << "0.5" << qint64(101) << qint64(0) << 50;
    QTest::newRow("no number") << "fast" << qint64(300) << qint64(0) << 0;
    QTest::newRow("empty uses the verse") << "" << qint64(300) << qint64(10) << 800;
    QTest::newRow("empty capped too") << "" << qint64(10) << qint64(820) << 60000;
}

void ScrollAndVoiceTest::period()
{
    QFETCH(QString, autospeed);
    QFETCH(qint64, pane);
    QFETCH(qint64, verse);
    QFETCH(int, period);
    QCOMPARE(autoScrollPeriod(autospeed, pane, verse), period);
}

void ScrollAndVoiceTest::speedDialogOpensOnTheStoredSpeed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("never set") << ""
                               << "Medium"
                               << "80";
    QTest::newRow("preset") << "100"
                            << "Slow"
                            << "100";
    QTest::newRow("custom") << "150"
                            << "Custom"
                            << "150";
}

void ScrollAndVoiceTest::speedDialogOpensOnTheStoredSpeed()
{
    QFETCH(QString, stored);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    AppFixture app;
    saveReaderSetting(ReaderKey::autospeed, stored);
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(scrollButton(window), Qt::LeftButton);
    frmSpeedS *dialog = existingSingleWindow<frmSpeedS>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->Combo1()->currentText(), entry);
    QCOMPARE(dialog->Text2()->text(), text);
    QCOMPARE(dialog->Text2()->isVisible(), entry == QLatin1String("Custom"));
    // Cancel stores nothing and leaves auto-scroll off.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(readerSetting(ReaderKey::autospeed), stored);
    QVERIFY(!window->tauto()->isEnabled());
}

void ScrollAndVoiceTest::autoScrollRoundTrip()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(scrollButton(window), Qt::LeftButton);
    frmSpeedS *dialog = existingSingleWindow<frmSpeedS>();
    dialog->Combo1()->setCurrentText(QStringLiteral("Custom"));
    dialog->Text2()->setText(QStringLiteral("2"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(readerSetting(ReaderKey::autospeed), QStringLiteral("2"));
    QCOMPARE(scrollButton(window)->text(), QStringLiteral("Clear Scroll (F4)"));
    QVERIFY(window->tauto()->isEnabled());
    QCOMPARE(window->tauto()->interval(), 2 * int(window->Msg2()->text().size()));
    // Each page is timed for its own text.
    goTo(2, 282);
    QCOMPARE(window->tauto()->interval(), std::min(60000, 2 * int(window->Msg2()->text().size())));

    // F4 in the pane is the button: auto-scroll stops.
    QTest::keyClick(window->Msg2(), Qt::Key_F4);
    QCOMPARE(scrollButton(window)->text(), QStringLiteral("Auto Scroll (F4)"));
    QVERIFY(!window->tauto()->isEnabled());

    // The next opening shows the speed in use.
    QTest::mouseClick(scrollButton(window), Qt::LeftButton);
    QCOMPARE(dialog->Combo1()->currentText(), QStringLiteral("Custom"));
    QCOMPARE(dialog->Text2()->text(), QStringLiteral("2"));
}

void ScrollAndVoiceTest::speedTypedAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("perCharacter"); // the number the text begins with
    QTest::newRow("no number: no tick") << "abc" << 0;
    QTest::newRow("a number with a unit") << "150ms" << 150;
    QTest::newRow("blanks before the number") << " 40 per letter" << 40;
}

void ScrollAndVoiceTest::speedTypedAsText()
{
    QFETCH(QString, typed);
    QFETCH(int, perCharacter);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    QTest::mouseClick(scrollButton(window), Qt::LeftButton);
    frmSpeedS *dialog = existingSingleWindow<frmSpeedS>();
    dialog->Combo1()->setCurrentText(QStringLiteral("Custom"));
    dialog->Text2()->clear();
    QTest::keyClicks(dialog->Text2(), typed);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    // Stored as typed; the page stays for the leading number per character, or for good.
    QCOMPARE(readerSetting(ReaderKey::autospeed), typed);
    QCOMPARE(scrollButton(window)->text(), QStringLiteral("Clear Scroll (F4)"));
    QVERIFY(window->tauto()->isEnabled());
    const auto expected = [&] {
        const qsizetype characters = window->Msg2()->text().size();
        return perCharacter == 0 ? 0 : int(std::min<qsizetype>(60000, perCharacter * characters));
    };
    QCOMPARE(window->tauto()->interval(), expected());
    goTo(2, 282);
    QCOMPARE(window->tauto()->interval(), expected());
    window->autoScroll()->stop();

    // A window opened later starts its timer at the same number.
    window->mnuONW();
    Velnora2 *second = currentMainWindow();
    QVERIFY(second != window);
    QCOMPARE(second->tauto()->interval(), perCharacter);
}

void ScrollAndVoiceTest::ticksMoveOnAndWrapToTheFirstSura()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    startAutoScroll(window, 4);
    goTo(1, 6);
    Q_EMIT window->tauto()->timeout();
    QCOMPARE(shownVerse(window), QStringLiteral("1:7"));
    Q_EMIT window->tauto()->timeout();
    QCOMPARE(shownVerse(window), QStringLiteral("2:0"));
    QVERIFY(window->tauto()->isEnabled());

    // After the last verse of the last sura the first sura follows.
    goTo(114, 6);
    Q_EMIT window->tauto()->timeout();
    QCOMPARE(shownVerse(window), QStringLiteral("1:1"));

    // A real tick, at the shortest period the dialog allows.
    saveReaderSetting(ReaderKey::autospeed, QStringLiteral("0.01"));
    window->autoScroll()->SetAuto();
    QTRY_VERIFY_WITH_TIMEOUT(shownVerse(window) != QLatin1String("1:1"), 5000);
    window->autoScroll()->stop();
}

void ScrollAndVoiceTest::tickAtTheEndOfATopicStays()
{
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    startAutoScroll(window, 4);
    window->setsql(QStringLiteral("Select * from Lumtex where sura=3 and verse<4 order by verse"));
    window->setTopicMode(true);
    window->RecScroll()->setValue(window->verseRows()->recordCount());
    const QString last = shownVerse(window);
    Q_EMIT window->tauto()->timeout();
    QCOMPARE(shownVerse(window), last);
    QCOMPARE(scrollButton(window)->text(), QStringLiteral("Clear Scroll (F4)"));
}

void ScrollAndVoiceTest::hiddenWindowStopsScrollingAndReading()
{
    AppFixture app;
    Velnora2 *first = app.openFirstMainWindow();
    first->mnuONW();
    Velnora2 *second = currentMainWindow();
    startAutoScroll(second, 2);
    second->makerontrue();
    const int stops = app.speech.stops;
    app.dialogs.answers = {Answer::Yes};
    ConfirmExit(second);
    QVERIFY(!second->isVisible());
    QVERIFY(!second->tauto()->isEnabled());
    QCOMPARE(scrollButton(second)->text(), QStringLiteral("Auto Scroll (F4)"));
    QVERIFY(!second->readAloudAll());
    QVERIFY(app.speech.stops > stops);
}

void ScrollAndVoiceTest::voiceNeedsTheAddOn_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("enable") << "mnuRON";
    QTest::newRow("disable") << "mnuROFF";
    QTest::newRow("voice for display") << "mnuRD";
    QTest::newRow("stop") << "mnuSR";
}

void ScrollAndVoiceTest::voiceNeedsTheAddOn()
{
    QFETCH(QString, entry);
    AppFixture app;
    Velnora2 *window = app.openFirstMainWindow();
    window->makerontrue();
    window->findChild<QAction *>(entry)->trigger();
    QCOMPARE(app.dialogs.messageTexts(),
             QStringList{QStringLiteral("The Text-to-Speech add-on for VN needs to be installed "
                                        "for this feature to work")});
    QCOMPARE(app.dialogs.last().icon, MessageIcon::Information);
    QVERIFY(app.speech.spoken.isEmpty());
    QCOMPARE(app.speech.stops, 0);
    QVERIFY(window->readAloudAll());
    QVERIFY(!existingSingleWindow<FrmEngine>());
    // Pages are never read without the add-on.
    goTo(2, 3);
    QVERIFY(app.speech.spoken.isEmpty());
}

void ScrollAndVoiceTest::automaticReading()
{
    AppFixture app;
    QVERIFY(installAddOn(app));
    Velnora2 *window = app.openFirstMainWindow();
    window->mnuONW();
    Velnora2 *other = currentMainWindow();
    setCurrentMainWindow(window);

    window->findChild<QAction *>(QStringLiteral("mnuRON"))->trigger();
    FrmEngine *engine = existingSingleWindow<FrmEngine>();
    QVERIFY(engine && engine->isVisible());
    QCOMPARE(engine->VoiceCount()->count(), 3);
    QCOMPARE(engine->VoiceCount()->currentIndex(), 0);
    QCOMPARE(engine->SpeedValue()->text(), QStringLiteral("170"));
    engine->VoiceCount()->setCurrentIndex(1);
    engine->Speed()->setValue(200);
    QCOMPARE(engine->SpeedValue()->text(), QStringLiteral("200"));
    engine->Pitch()->setValue(120);
    QTest::mouseClick(engine->findChild<QPushButton *>(QStringLiteral("OK")), Qt::LeftButton);
    settle();
    QVERIFY(!existingSingleWindow<FrmEngine>());
    QCOMPARE(app.speech.selectedVoice, 2);
    QCOMPARE(app.speech.speed(), 200);
    QCOMPARE(app.speech.pitch(), 120);
    QVERIFY(window->readAloudAll());
    QVERIFY(!other->readAloudAll());
    // Nothing is read now; the next page is, in lower case.
    QVERIFY(app.speech.spoken.isEmpty());
    goTo(2, 4);
    QVERIFY(!app.speech.spoken.isEmpty());
    QCOMPARE(app.speech.spoken.last(), window->Msg2()->toPlainText().toLower());

    // "Disable" in the other window stops the voice but leaves this window reading.
    const int stops = app.speech.stops;
    other->findChild<QAction *>(QStringLiteral("mnuROFF"))->trigger();
    QVERIFY(app.speech.stops > stops);
    QVERIFY(window->readAloudAll());

    window->findChild<QAction *>(QStringLiteral("mnuROFF"))->trigger();
    QVERIFY(!window->readAloudAll());
    app.speech.spoken.clear();
    goTo(2, 5);
    QVERIFY(app.speech.spoken.isEmpty());
    window->findChild<QAction *>(QStringLiteral("mnuRD"))->trigger();
    QCOMPARE(app.speech.spoken, QStringList{window->Msg2()->toPlainText().toLower()});
}

void ScrollAndVoiceTest::voicePropertiesFallBack()
{
    AppFixture app;
    QVERIFY(installAddOn(app));
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuRON"))->trigger();
    app.speech.failSettings = true;
    QTest::mouseClick(
        existingSingleWindow<FrmEngine>()->findChild<QPushButton *>(QStringLiteral("OK")),
        Qt::LeftButton);
    QVERIFY(window->readAloudAll());
    QCOMPARE(app.speech.spoken, QStringList{window->Msg2()->toPlainText().toLower()});
}

void ScrollAndVoiceTest::voiceWithoutAnEngineSaysSo()
{
    AppFixture app;
    QVERIFY(installAddOn(app));
    app.speech.available = false;
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuRON"))->trigger();
    window->findChild<QAction *>(QStringLiteral("mnuRD"))->trigger();
    QCOMPARE(app.dialogs.messages().size(), 2);
    QVERIFY(!existingSingleWindow<FrmEngine>());
    // The properties of a missing engine list no voice.
    FrmEngine properties;
    QCOMPARE(properties.VoiceCount()->count(), 0);
    QCOMPARE(properties.SpeedValue()->text(), QStringLiteral("170"));
}

// An engine that reports itself ready and then ends the reading in its error state (no sound
// server): the reader is told once, with the reason; the automatic reading of later pages
// adds no box, the next voice command may tell it again.
void ScrollAndVoiceTest::failingVoiceIsToldOnce()
{
    AppFixture app;
    QVERIFY(installAddOn(app));
    Velnora2 *window = app.openFirstMainWindow();
    window->findChild<QAction *>(QStringLiteral("mnuRD"))->trigger();
    QCOMPARE(app.speech.spoken.size(), 1);
    QVERIFY(app.dialogs.calls.isEmpty());
    app.speech.failReading(QStringLiteral("No sound server is running."));
    app.speech.failReading(QStringLiteral("No sound server is running."));
    QCOMPARE(app.dialogs.messageTexts(),
             QStringList{"The voice could not be played: No sound server is running."});
    QCOMPARE(app.dialogs.last().icon, MessageIcon::Exclamation);
    QCOMPARE(app.dialogs.last().parent.data(), window);

    window->setReadAloudAll(true);
    goTo(2, 4);
    QVERIFY(app.speech.spoken.size() > 1);
    app.speech.failReading(QStringLiteral("No sound server is running."));
    QCOMPARE(app.dialogs.calls.size(), 1);

    // A reading that is stopped is not reported.
    window->findChild<QAction *>(QStringLiteral("mnuRD"))->trigger();
    window->findChild<QAction *>(QStringLiteral("mnuSR"))->trigger();
    app.speech.failReading(QStringLiteral("No sound server is running."));
    QCOMPARE(app.dialogs.calls.size(), 1);

    window->findChild<QAction *>(QStringLiteral("mnuRD"))->trigger();
    app.speech.failReading(QStringLiteral("Audio device error"));
    QCOMPARE(app.dialogs.calls.size(), 2);
    QCOMPARE(app.dialogs.last().text,
             QStringLiteral("The voice could not be played: Audio device error"));
}

void ScrollAndVoiceTest::realSynthesis()
{
    QtSpeechEngine engine;
    if (!engine.isAvailable() || engine.voiceNames().isEmpty())
        QSKIP("No text-to-speech engine with a voice is installed here.");
    QVERIFY(engine.selectVoice(1));
    QVERIFY(engine.setSpeed(SpeechEngine::maximumSpeed));
    QVERIFY(engine.setPitch(SpeechEngine::defaultPitch));
    QVERIFY(!engine.setSpeed(SpeechEngine::maximumSpeed + 1));
    QStringList failures;
    QVERIFY(engine.speak(QStringLiteral("peace"),
                         [&failures](const QString &why) { failures.append(why); }));
    QTest::qWait(500);
    if (!engine.errorText().isEmpty()) {
        // A reading that ends in the error state (no sound server here) is reported once,
        // with a reason.
        QCOMPARE(failures.size(), 1);
        QVERIFY(!failures.first().isEmpty());
        QSKIP(
            qPrintable(QStringLiteral("The speech engine cannot speak here: ") + failures.first()));
    }
    QVERIFY(failures.isEmpty());
    engine.stop();
    QVERIFY(!engine.isSpeaking() || engine.errorText().isEmpty());
}

int runScrollAndVoiceTests(int argc, char **argv)
{
    ScrollAndVoiceTest test;
    return runTestClass(test, argc, argv);
}

#include "tst_scrollvoice.moc"

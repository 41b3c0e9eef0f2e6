#include "Clipboard.h"
#include "FakeClipboard.h"
#include "FakeDialogService.h"
#include "QtDialogService.h"
#include "ScopeGuards.h"
#include "UrlOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <stdexcept>

using namespace velnora;

Q_DECLARE_METATYPE(velnora::MessageButtons)
Q_DECLARE_METATYPE(velnora::Answer)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Acts on the next modal box as soon as it shows.
void whenModalShows(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(10);
}

} // namespace

class PlatformUiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fakeDialogsRecordAndAnswer()
    {
        test::FakeDialogService fake;
        QCOMPARE(&dialogs(), &fake);
        fake.answers = {Answer::No};
        QCOMPARE(dialogs().question(QStringLiteral("Are you sure you want to exit Velnora?")),
                 Answer::No);
        // An empty script answers with the box's first button.
        QCOMPARE(dialogs().question(QStringLiteral("Again?"), QStringLiteral("Exit Velnora?")),
                 Answer::Yes);
        dialogs().information(QStringLiteral("Wrong Verse Number"));
        fake.defaultAnswer = Answer::Cancel;
        QCOMPARE(dialogs().question(QStringLiteral("Save?"), QStringLiteral("Save Changes"),
                                    MessageButtons::YesNoCancel),
                 Answer::Cancel);
        // A default the box does not offer gives way to its first button.
        QCOMPARE(dialogs().question(QStringLiteral("Yes or no?")), Answer::Yes);

        const auto boxes = fake.messages();
        QCOMPARE(boxes.size(), 5);
        QCOMPARE(boxes[0].title, QStringLiteral("Velnora"));
        QCOMPARE(boxes[0].buttons, MessageButtons::YesNo);
        QCOMPARE(boxes[0].icon, MessageIcon::None);
        QCOMPARE(boxes[1].title, QStringLiteral("Exit Velnora?"));
        QCOMPARE(boxes[2].icon, MessageIcon::Information);
        QCOMPARE(boxes[2].buttons, MessageButtons::Ok);
        QCOMPARE(boxes[2].text, QStringLiteral("Wrong Verse Number"));
        QCOMPARE(boxes[3].answer, Answer::Cancel);

        fake.inputs = {std::nullopt, QStringLiteral("Patience")};
        QCOMPARE(dialogs().inputBox(QStringLiteral("Enter the name of the topic: "),
                                    QStringLiteral("Topic Mode")),
                 std::optional<QString>());
        QCOMPARE(dialogs().inputBox(QStringLiteral("Enter the name of the topic: ")),
                 std::optional<QString>(QStringLiteral("Patience")));
        QCOMPARE(fake.last().kind, test::FakeDialogService::Kind::InputBox);
        QCOMPARE(fake.last().title, QStringLiteral("Velnora"));

        fake.fileNames = {QStringLiteral("/tmp/a.rtf")};
        QCOMPARE(dialogs().saveFileName(QStringLiteral("VN Editor"), QStringLiteral("*.rtf")),
                 QStringLiteral("/tmp/a.rtf"));
        QCOMPARE(dialogs().openFileName(QString(), QStringLiteral("*.*")), QString());
        QCOMPARE(fake.last().title, QStringLiteral("Velnora"));
        QCOMPARE(fake.last().filter, QStringLiteral("*.*"));
    }

    void fakeDialogsStepAside()
    {
        DialogService *before = &dialogs();
        {
            test::FakeDialogService outer;
            {
                test::FakeDialogService inner;
                QCOMPARE(&dialogs(), &inner);
            }
            QCOMPARE(&dialogs(), &outer);
        }
        QCOMPARE(&dialogs(), before);
        QVERIFY(dynamic_cast<QtDialogService *>(&dialogs()));
    }

    // The Qt boxes give the answer of the button pressed, and the "no" answer on Esc.
    void qtMessageAnswers_data()
    {
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("press"); // NoButton: Esc
        QTest::addColumn<Answer>("expected");
        QTest::newRow("OK") << MessageButtons::Ok << QMessageBox::Ok << Answer::Ok;
        QTest::newRow("OK box, Esc") << MessageButtons::Ok << QMessageBox::NoButton << Answer::Ok;
        QTest::newRow("Cancel") << MessageButtons::OkCancel << QMessageBox::Cancel
                                << Answer::Cancel;
        QTest::newRow("Yes") << MessageButtons::YesNo << QMessageBox::Yes << Answer::Yes;
        QTest::newRow("No") << MessageButtons::YesNo << QMessageBox::No << Answer::No;
        QTest::newRow("Yes/No, Esc")
            << MessageButtons::YesNo << QMessageBox::NoButton << Answer::No;
        QTest::newRow("Yes/No/Cancel, No")
            << MessageButtons::YesNoCancel << QMessageBox::No << Answer::No;
        QTest::newRow("Yes/No/Cancel, Esc")
            << MessageButtons::YesNoCancel << QMessageBox::NoButton << Answer::Cancel;
    }
    void qtMessageAnswers()
    {
        QFETCH(MessageButtons, buttons);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(Answer, expected);
        QString title;
        QString text;
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            if (press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(press)->click();
        });
        QCOMPARE(dialogs().message(QStringLiteral("Sura and/or Verse does not exist."), {},
                                   MessageIcon::Information, buttons),
                 expected);
        QCOMPARE(title, QStringLiteral("Velnora"));
        QCOMPARE(text, QStringLiteral("Sura and/or Verse does not exist."));
    }

    // A box is centred on the window it speaks for: the asking control's window, or the
    // active window when the asking control's window is hidden or nobody asked.
    void qtBoxCentredOnItsWindow_data()
    {
        QTest::addColumn<bool>("askedByHiddenWindow");
        QTest::newRow("a control of a hidden window asks") << true;
        QTest::newRow("nobody asks") << false;
    }
    void qtBoxCentredOnItsWindow()
    {
        QFETCH(bool, askedByHiddenWindow);
        QWidget active;
        active.setGeometry(420, 300, 360, 260);
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        QWidget hidden;
        auto *control = new QWidget(&hidden);
        QPoint offset;
        QWidget *owner = nullptr;
        whenModalShows([&](QWidget *modal) {
            owner = modal->parentWidget();
            offset = modal->frameGeometry().center() - active.frameGeometry().center();
            modal->close();
        });
        dialogs().information(QStringLiteral("Wrong Verse Number"), QString(),
                              askedByHiddenWindow ? control : nullptr);
        QCOMPARE(owner, &active);
        QVERIFY2(offset.manhattanLength() <= 8,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }

    // The desktop's opener is watched while the program goes on: when xdg-open ends in
    // failure (3: no program for the address) or is missing, the reader is told in a box of
    // the window that asked.
    void desktopOpenerFailureIsTold_data()
    {
        QTest::addColumn<int>("exitCode"); // -1: no xdg-open
        QTest::addColumn<bool>("told");
        QTest::newRow("xdg-open finds no browser") << 3 << true;
        QTest::newRow("xdg-open takes it") << 0 << false;
        QTest::newRow("no xdg-open") << -1 << true;
    }
    void desktopOpenerFailureIsTold()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, told);
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QFile sign(bin.filePath(QStringLiteral("asked")));
        if (exitCode >= 0) {
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\nsleep 0.3\nexit %2\n")
                             .arg(sign.fileName())
                             .arg(exitCode)
                             .toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        const auto pathBack = qScopeGuard([&path] { qputenv("PATH", path); });

        test::FakeDialogService fake;
        QWidget asker;
        asker.show();
        const QUrl address(QStringLiteral("https://velnora.example/register"));
        const bool taken = openAddress(address, &asker);
        QCOMPARE(taken, exitCode >= 0);
        if (exitCode >= 0) {
            // The program goes on while the opener runs.
            QVERIFY(fake.calls.isEmpty());
            QTRY_VERIFY(sign.exists());
            QVERIFY(sign.open(QIODevice::ReadOnly));
            QCOMPARE(sign.readAll().trimmed(), QByteArray("https://velnora.example/register"));
        }
        if (!told) {
            QTest::qWait(800);
            QVERIFY(fake.calls.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(fake.calls.size(), 1, 5000);
        QCOMPARE(fake.last().text,
                 QStringLiteral("The address https://velnora.example/register could not be "
                                "opened: no web browser or mail program took it. You can open "
                                "it yourself in the program of your choice."));
        QCOMPARE(fake.last().icon, MessageIcon::Exclamation);
        QCOMPARE(fake.last().parent.data(), &asker);
        QTest::qWait(500);
        QCOMPARE(fake.calls.size(), 1);
    }

    void qtInputBox()
    {
        whenModalShows([](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY(input);
            QCOMPARE(input->windowTitle(), QStringLiteral("Topic Mode"));
            QCOMPARE(input->textValue(), QStringLiteral("old"));
            input->setTextValue(QStringLiteral("Patience"));
            input->accept();
        });
        QCOMPARE(dialogs().inputBox(QStringLiteral("Enter the name of the topic: "),
                                    QStringLiteral("Topic Mode"), QStringLiteral("old")),
                 std::optional<QString>(QStringLiteral("Patience")));
        whenModalShows([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
        QCOMPARE(dialogs().inputBox(QStringLiteral("Name?")), std::optional<QString>());
    }

    void updateSuspenderNests()
    {
        QWidget widget;
        {
            UpdateSuspender outer(&widget);
            QVERIFY(!widget.updatesEnabled());
            {
                UpdateSuspender inner(&widget);
                QVERIFY(!widget.updatesEnabled());
            }
            QVERIFY(!widget.updatesEnabled()); // still the outer guard's
        }
        QVERIFY(widget.updatesEnabled());

        // A widget its owner had suspended stays suspended.
        widget.setUpdatesEnabled(false);
        {
            UpdateSuspender guard(&widget);
        }
        QVERIFY(!widget.updatesEnabled());
    }

    void updateSuspenderSurvivesFailureAndDeletion()
    {
        QWidget widget;
        try {
            UpdateSuspender guard(&widget);
            throw std::runtime_error("step failed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(widget.updatesEnabled());

        auto *gone = new QWidget;
        {
            UpdateSuspender guard(gone);
            delete gone;
        }
        UpdateSuspender none(nullptr);
    }

    void waitCursorNests()
    {
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            WaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                WaitCursor inner;
            }
            QVERIFY(QGuiApplication::overrideCursor());
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void systemClipboardHoldsBothFlavours()
    {
        const QString rtf = QStringLiteral("{\\rtf1\\ansi [2:255] GOD\\'af\\par }");
        clipboard().setRtfAndText(rtf, QStringLiteral("[2:255] GOD--"));
        QCOMPARE(clipboard().rtf(), rtf);
        QCOMPARE(clipboard().text(), QStringLiteral("[2:255] GOD--"));
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
        clipboard().setText(QStringLiteral("plain"));
        QCOMPARE(clipboard().rtf(), QString());

        test::FakeClipboard fake;
        clipboard().setRtfAndText(QStringLiteral("{\\rtf1 x}"), QStringLiteral("x"));
        QCOMPARE(fake.rtf(), QStringLiteral("{\\rtf1 x}"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("plain"));
    }
};

QTEST_MAIN(PlatformUiTest)
#include "tst_platformui.moc"

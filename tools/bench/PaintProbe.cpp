// A Qt generic plugin that the benchmark loads into a program it starts
// (QT_QPA_GENERIC_PLUGINS=velnorapaintprobe): when the window named by
// VELNORA_BENCH_PAINT_WINDOW has been painted for the first time, it prints
// "velnora-bench painted <VmHWM in kB>" on standard output and ends the program at
// once. So the program itself needs no hook, and the reader and the bare window of the
// reference are measured the same way. With VELNORA_BENCH_PAINT_TEXT set, only a paint at
// which the text box named by VELNORA_BENCH_PAINT_TEXT_IN shows that text counts, so that a
// window painted before its content is not taken for done. With VELNORA_BENCH_PAINT_GRAB
// set, the window is first saved as that image file, to see what was painted. With
// VELNORA_BENCH_ANSWER_DIALOGS set, every message box is printed ("velnora-bench dialog
// <text>") and answered at once, with "No" where it asks, so that a whole start runs
// unattended.

#include "ProcessStatus.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace velnora::bench {

namespace {

class PaintProbe : public QObject
{
public:
    PaintProbe()
        : m_window(qEnvironmentVariable("VELNORA_BENCH_PAINT_WINDOW")),
          m_text(qEnvironmentVariable("VELNORA_BENCH_PAINT_TEXT")),
          m_textBox(qEnvironmentVariable("VELNORA_BENCH_PAINT_TEXT_IN")),
          m_answer(qEnvironmentVariableIsSet("VELNORA_BENCH_ANSWER_DIALOGS"))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_answer && event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                answer(box);
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->objectName() == m_window &&
            showsText(static_cast<QWidget *>(watched)->window())) {
            m_seen = true;
            QWidget *window = static_cast<QWidget *>(watched)->window();
            // After the whole window's paint, which runs within this event.
            QTimer::singleShot(0, this, [window] {
                const QString grab = qEnvironmentVariable("VELNORA_BENCH_PAINT_GRAB");
                if (!grab.isEmpty())
                    window->grab().save(grab);
                std::printf("velnora-bench painted %ld\n", processStatusKb("VmHWM"));
                std::fflush(stdout);
                ::_exit(0);
            });
        }
        return false;
    }

private:
    static void answer(QMessageBox *box)
    {
        QString text = box->text();
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        std::printf("velnora-bench dialog %s\n", qUtf8Printable(text));
        std::fflush(stdout);
        QTimer::singleShot(0, box, [box] {
            QAbstractButton *button = box->button(QMessageBox::No);
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
        });
    }

    bool showsText(const QWidget *window) const
    {
        if (m_text.isEmpty())
            return true;
        const auto *box = window->findChild<const QTextEdit *>(m_textBox);
        return box && box->isVisible() && box->toPlainText().contains(m_text);
    }

    QString m_window;
    QString m_text;
    QString m_textBox;
    bool m_answer = false;
    bool m_seen = false;
};

} // namespace

class PaintProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "PaintProbe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        QCoreApplication *app = QCoreApplication::instance();
        auto *probe = new PaintProbe; // Qt owns and deletes what create() returns
        app->installEventFilter(probe);
        return probe;
    }
};

} // namespace velnora::bench

#include "PaintProbe.moc"

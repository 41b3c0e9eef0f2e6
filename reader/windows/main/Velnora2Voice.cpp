#include "Velnora2Voice.h"

#include "DialogService.h"
#include "FileExists.h"
#include "FrmEngine.h"
#include "InstallationFolder.h"
#include "RichTextBox.h"
#include "SpeechEngine.h"
#include "Velnora2.h"
#include "Velnora2Renderer.h"
#include "WindowRegistry.h"

#include <QAction>

namespace velnora {

Velnora2Voice::Velnora2Voice(Velnora2 *window) : QObject(window), m_window(window)
{
    const struct
    {
        const char *name;
        void (Velnora2Voice::*action)();
    } entries[] = {{"mnuRON", &Velnora2Voice::enableForAllVerses},
                   {"mnuROFF", &Velnora2Voice::disableForAllVerses},
                   {"mnuRD", &Velnora2Voice::voiceForDisplay},
                   {"mnuSR", &Velnora2Voice::stopReading}};
    for (const auto &entry : entries) {
        if (auto *action = window->findChild<QAction *>(QString::fromLatin1(entry.name)))
            connect(action, &QAction::triggered, this, entry.action);
    }
    window->renderer()->hooks().speak = [](const QString &text) {
        speakAnew(text);
    };
}

bool Velnora2Voice::addOnPresent()
{
    return FileExists(installationPath(QStringLiteral("rdd")));
}

namespace {

// A voice that fails is told once; the reader's next voice command may tell it again, the
// automatic reading of the following pages does not.
bool failureTold = false;

void tellVoiceFailure(const QString &why)
{
    if (failureTold)
        return;
    failureTold = true;
    dialogs().message(QStringLiteral("The voice could not be played: ") + why, QString(),
                      MessageIcon::Exclamation, MessageButtons::Ok, currentMainWindow());
}

} // namespace

void Velnora2Voice::speakAnew(const QString &text)
{
    SpeechEngine &engine = speechEngine();
    engine.stop();
    engine.speak(text.toLower(), tellVoiceFailure);
}

bool Velnora2Voice::ready()
{
    setCurrentMainWindow(m_window);
    failureTold = false;
    if (addOnPresent())
        return true;
    dialogs().message(QStringLiteral("The Text-to-Speech add-on for VN needs to be installed for "
                                     "this feature to work"),
                      QString(), MessageIcon::Information, MessageButtons::Ok, m_window);
    return false;
}

bool Velnora2Voice::engineReady()
{
    if (speechEngine().isAvailable())
        return true;
    dialogs().message(QStringLiteral("No speech engine could be started, so the text cannot be "
                                     "read aloud."),
                      QString(), MessageIcon::Information, MessageButtons::Ok, m_window);
    return false;
}

void Velnora2Voice::enableForAllVerses()
{
    if (!ready() || !engineReady())
        return;
    showOwned(singleWindow<FrmEngine>(), currentMainWindow());
}

void Velnora2Voice::disableForAllVerses()
{
    if (!ready())
        return;
    m_window->setReadAloudAll(false);
    speechEngine().stop();
}

void Velnora2Voice::voiceForDisplay()
{
    if (!ready() || !engineReady())
        return;
    speakAnew(m_window->Msg2()->toPlainText());
}

void Velnora2Voice::stopReading()
{
    if (!ready())
        return;
    speechEngine().stop();
}

} // namespace velnora

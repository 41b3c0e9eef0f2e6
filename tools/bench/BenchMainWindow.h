#pragma once

#include "FakeDialogService.h"

namespace velnora {
class Velnora2;
}

namespace velnora::bench {

class BenchInstallation;

// A main window of the reader opened in this process on the installation, current and
// shown as the reader's first one, working as the reader would with every question
// declined (the dialog service stands in while the object lives). Closed with the object.
class BenchMainWindow
{
public:
    explicit BenchMainWindow(const BenchInstallation &installation);
    ~BenchMainWindow();
    BenchMainWindow(const BenchMainWindow &) = delete;
    BenchMainWindow &operator=(const BenchMainWindow &) = delete;

    // Null when the window did not start.
    Velnora2 *window() const { return m_started ? m_window : nullptr; }
    // What the program said meanwhile.
    QStringList messages() const { return m_answers.messageTexts(); }

private:
    test::FakeDialogService m_answers;
    Velnora2 *m_window = nullptr;
    bool m_started = false;
};

} // namespace velnora::bench

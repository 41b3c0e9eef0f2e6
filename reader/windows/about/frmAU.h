#pragma once

#include <QDialog>

namespace velnora {

// The about window "About us": the program's and the translation's particulars. A single
// window: OK and Esc hide it and give the focus to the current main window.
class frmAU : public QDialog
{
    Q_OBJECT

public:
    explicit frmAU(QWidget *parent = nullptr);

protected:
    void reject() override;
};

} // namespace velnora

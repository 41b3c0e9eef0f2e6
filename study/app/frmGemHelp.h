#pragma once

#include <QWidget>

namespace velnora {

// The calculator's help on the transliteration codes: each coded letter with its code and
// value, in abjad order. A single window, created when first shown and only hidden after.
class frmGemHelp : public QWidget
{
    Q_OBJECT

public:
    explicit frmGemHelp(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace velnora

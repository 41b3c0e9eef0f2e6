#pragma once

#include "ColorValue.h"

#include <QComboBox>

namespace velnora {

// The list of highlight colours `cboWord`: the palette's entries, no typing. Whenever an
// entry is selected, by the program or by the user, the list shows itself in that
// colour, with the text colour GetHLColor gives it.
class HighlightColorList : public QComboBox
{
    Q_OBJECT

public:
    explicit HighlightColorList(QWidget *parent = nullptr);

    // The colour of the selected entry (black when none is selected).
    ColorValue color();
    // Selects the entry of that name (letter case ignored); false when there is none.
    bool selectNamed(const QString &name);

private:
    void showChoice();
};

} // namespace velnora

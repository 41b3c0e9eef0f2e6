#include "StudyWindowFrame.h"

#include <QFont>

namespace velnora {

QFont arabicFont(double points, bool bold)
{
    QFont font(QStringLiteral("Amiri"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace velnora

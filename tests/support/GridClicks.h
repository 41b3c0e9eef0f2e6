#pragma once

#include <QString>

namespace velnora {
class DataGrid;
}

namespace velnora::test {

// The row of a grid whose cell in `column` reads `text`; -1 when there is none.
int gridRow(const DataGrid *grid, const QString &text, int column = 0);
// Clicks a row of a grid, which makes it the current row; false when there is no such row.
bool clickGridRow(DataGrid *grid, int row);
bool doubleClickGridRow(DataGrid *grid, int row);

} // namespace velnora::test

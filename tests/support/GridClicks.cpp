#include "GridClicks.h"

#include "DataGrid.h"

#include <QtTest>

namespace velnora::test {

int gridRow(const DataGrid *grid, const QString &text, int column)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->cellText(row, column) == text)
            return row;
    }
    return -1;
}

namespace {

bool gridRowPoint(DataGrid *grid, int row, QPoint *point)
{
    if (row < 0 || row >= grid->rowCount())
        return false;
    grid->scrollTo(grid->model()->index(row, 0));
    *point = grid->visualRect(grid->model()->index(row, 0)).center();
    return true;
}

} // namespace

bool clickGridRow(DataGrid *grid, int row)
{
    QPoint at;
    if (!gridRowPoint(grid, row, &at))
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    return true;
}

bool doubleClickGridRow(DataGrid *grid, int row)
{
    QPoint at;
    if (!gridRowPoint(grid, row, &at))
        return false;
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    return true;
}

} // namespace velnora::test

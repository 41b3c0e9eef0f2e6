#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace velnora {

class DataControl;

// The navigation bar of a data control: buttons to the first, previous, next and last
// row around a caption. A move never leaves the rows: "previous" on the first row and
// "next" on the last stay where they are (the row is shown again). Before every move the
// bar asks its owner, which writes the row being left and may keep the bar from moving.
class DataControlBar : public QWidget
{
    Q_OBJECT

public:
    explicit DataControlBar(QWidget *parent = nullptr);

    void setDataControl(DataControl *control);
    void setCaption(const QString &caption);
    QString caption() const;
    // Called before each move; false keeps the current row.
    void setBeforeMove(std::function<bool()> beforeMove) { m_beforeMove = std::move(beforeMove); }

    void moveFirst();
    void movePrevious();
    void moveNext();
    void moveLast();

private:
    QToolButton *addButton(const char *objectName, const QString &text,
                           void (DataControlBar::*move)());
    bool mayMove();
    // The row shown after a move that found no row to go to.
    void stay();

    QPointer<DataControl> m_control;
    QLabel *m_caption = nullptr;
    std::function<bool()> m_beforeMove;
};

} // namespace velnora

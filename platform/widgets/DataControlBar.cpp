#include "DataControlBar.h"

#include "DataControl.h"
#include "Recordset.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace velnora {

DataControlBar::DataControlBar(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(addButton("First", QStringLiteral("|\u25C0"), &DataControlBar::moveFirst));
    layout->addWidget(
        addButton("Previous", QStringLiteral("\u25C0"), &DataControlBar::movePrevious));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("Caption"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::Panel);
    m_caption->setFrameShadow(QFrame::Sunken);
    m_caption->setAutoFillBackground(true);
    layout->addWidget(m_caption, 1);
    layout->addWidget(addButton("Next", QStringLiteral("\u25B6"), &DataControlBar::moveNext));
    layout->addWidget(addButton("Last", QStringLiteral("\u25B6|"), &DataControlBar::moveLast));
}

QToolButton *DataControlBar::addButton(const char *objectName, const QString &text,
                                       void (DataControlBar::*move)())
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setAutoRaise(false);
    button->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("\u25B6|")) + 12);
    connect(button, &QToolButton::clicked, this, move);
    return button;
}

void DataControlBar::setDataControl(DataControl *control)
{
    m_control = control;
}

void DataControlBar::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

QString DataControlBar::caption() const
{
    return m_caption->text();
}

bool DataControlBar::mayMove()
{
    if (!m_control || !m_control->recordset()->hasResult())
        return false;
    return !m_beforeMove || m_beforeMove();
}

void DataControlBar::stay()
{
    Recordset *rows = m_control->recordset();
    if (rows->absolutePosition() > 0)
        rows->setAbsolutePosition(rows->absolutePosition());
    else
        rows->moveFirst();
}

void DataControlBar::moveFirst()
{
    if (mayMove() && !m_control->recordset()->moveFirst())
        stay();
}

void DataControlBar::movePrevious()
{
    if (!mayMove())
        return;
    Recordset *rows = m_control->recordset();
    if (rows->absolutePosition() > 1)
        rows->movePrevious();
    else
        stay();
}

void DataControlBar::moveNext()
{
    if (!mayMove())
        return;
    Recordset *rows = m_control->recordset();
    const int position = rows->absolutePosition();
    if (position > 0 && position < rows->recordCount())
        rows->moveNext();
    else
        stay();
}

void DataControlBar::moveLast()
{
    if (mayMove() && !m_control->recordset()->moveLast())
        stay();
}

} // namespace velnora

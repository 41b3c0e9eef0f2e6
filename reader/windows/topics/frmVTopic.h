#pragma once

#include <QDialog>
#include <QString>

namespace velnora {

class DataControl;
class DataGrid;

// The topics manager "Open/Edit/Remove Topics": lists the reader's topics and names,
// opens, closes, pastes and removes them. One window serves every main window and acts on
// the current main window at the time of a command; every command that finishes hides it.
class frmVTopic : public QDialog
{
    Q_OBJECT

public:
    explicit frmVTopic(QWidget *parent = nullptr);

    // Opens the manager with the topic list read afresh, owned by the current main window;
    // refused while the database is being built for its first use.
    void TopicManage();

    // "Open Topic" and a double-click on the list.
    void openTopic();
    // "New Topic": names the topic that later inserts go to.
    void newTopic();
    // "Close Topic".
    void closeTopic();
    // "Paste in Article Editor".
    void pasteTopic();
    // "Remove Topic": all the selected topic's verses, with no question asked.
    void removeTopic();

    DataGrid *DataGrid1() const { return m_grid; }
    DataControl *tAdodc() const { return m_tAdodc; }
    DataControl *Adodc1() const { return m_adodc1; }

protected:
    // Esc and the close box: hidden, the focus back to the current main window.
    void reject() override;

private:
    bool listEmpty() const;
    // The name in the list's current row; empty when there is none.
    QString selectedName() const;
    QStringList indexTitles() const;

    DataGrid *m_grid = nullptr;
    DataControl *m_tAdodc = nullptr;
    DataControl *m_adodc1 = nullptr;
};

} // namespace velnora

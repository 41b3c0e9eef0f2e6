#pragma once

#include <QDialog>

namespace velnora {

class DataControl;
class DataGrid;

// The index window "Index as Collection of Verses": lists the index collections that come
// with the database, opens the verses of one in the current main window's reading pane as a
// read-only topic, closes it again and pastes its verses into the article editor.
class frmIndexVerses : public QDialog
{
    Q_OBJECT

public:
    explicit frmIndexVerses(QWidget *parent = nullptr);

    // The load step: connects to the language database and reads the list afresh.
    void loadList();

    // "Open Title" and a double-click on the list.
    void openTitle();
    // "Close Title".
    void closeTitle();
    // "Paste in Article Editor".
    void pasteTitle();

    DataGrid *DataGrid1() const { return m_grid; }
    DataControl *Adodc1() const { return m_adodc1; }
    DataControl *Adodc2() const { return m_adodc2; }

protected:
    // Esc and the close box: hidden, the focus back to the current main window.
    void reject() override;

private:
    bool listEmpty() const;

    DataGrid *m_grid = nullptr;
    DataControl *m_adodc1 = nullptr;
    DataControl *m_adodc2 = nullptr;
};

} // namespace velnora

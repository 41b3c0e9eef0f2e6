#pragma once

#include <QDialog>
#include <QString>

class QMenu;

namespace velnora {

class DataControl;
class DataGrid;
class Velnora2;

// The lists window: the subtitles, footnotes or personal notes of one sura or of the whole
// text in a grid; a double-click on a row shows its verse in the current main window.
class frmHeaders : public QDialog
{
    Q_OBJECT

public:
    explicit frmHeaders(QWidget *parent = nullptr);

    // The sura and its title for the next per-sura list.
    void getSN(qint16 sura, const QString &title);
    // Reads the list a kind names (see headerList), on the language in use, sets the caption
    // and shows its grid; any other kind changes nothing.
    void getType(const QString &kind);

    // A double-click on a grid: the row's verse in the current main window.
    void gridDblClick();

    DataGrid *HDGrid() const { return m_hdGrid; }
    DataGrid *FDGrid() const { return m_fdGrid; }
    DataGrid *PNDGrid() const { return m_pndGrid; }
    DataControl *Adodc1() const { return m_adodc1; }
    qint16 sura() const { return m_sura; }

protected:
    // Esc and the close box: hidden, the focus back to the current main window.
    void reject() override;

private:
    DataGrid *makeGrid(const QString &name, const QString &caption, const QString &field);

    DataControl *m_adodc1 = nullptr;
    DataGrid *m_hdGrid = nullptr;
    DataGrid *m_fdGrid = nullptr;
    DataGrid *m_pndGrid = nullptr;
    qint16 m_sura = 0;
    QString m_title;
};

// Fills a main window's menu "&Lists" with its sub-menus "For this Sura" and "For Entire
// Quran".
void addListEntries(Velnora2 *window, QMenu *lists);

} // namespace velnora

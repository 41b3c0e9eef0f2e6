#include "Velnora2Pages.h"

#include "ContentPages.h"
#include "DataControl.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "FileExists.h"
#include "LanguageConnection.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "Velnora2.h"
#include "WindowRegistry.h"
#include "frmBrowser.h"
#include "frmViewer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>

namespace velnora {

QString languagePagePath(const QString &page)
{
    return contentPagePath(displayValues().language, page);
}

Velnora2Pages::Velnora2Pages(Velnora2 *window) : QObject(window), m_window(window)
{
    connect(window->button(QStringLiteral("Command4")), &QPushButton::clicked, this,
            &Velnora2Pages::showIntroduction);
    connect(window->button(QStringLiteral("cmdProc")), &QPushButton::clicked, this,
            &Velnora2Pages::showFrontMatter);
    connect(window->button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        setCurrentMainWindow(m_window);
        showGlossary();
    });
    connect(window->button(QStringLiteral("Command6")), &QPushButton::clicked, this, [this] {
        setCurrentMainWindow(m_window);
        showIndex();
    });
    connect(window->button(QStringLiteral("chkShowApp")), &QPushButton::clicked, this,
            &Velnora2Pages::chkShowAppClick);

    // The list shows a prompt that is none of its entries; only picks open a page.
    QComboBox *list = window->comboApp();
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->lineEdit()->setReadOnly(true);
    m_listText = list->lineEdit();
    m_listText->installEventFilter(this);
    connect(list, &QComboBox::activated, this, &Velnora2Pages::openSelectedAppendix);

    const char *concordances[] = {"mnuCVerses", "mnuCSubtitles", "mnuCFootnotes"};
    for (int i = 0; i < 3; ++i) {
        if (auto *entry = window->findChild<QAction *>(QString::fromLatin1(concordances[i])))
            connect(entry, &QAction::triggered, this, [this, i] { openConcordance(i); });
    }
}

bool Velnora2Pages::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the list's text opens it, as a click on its arrow does.
    if (watched == m_listText && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        m_window->comboApp()->showPopup();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

PageCheck Velnora2Pages::pageSizeCheck(const QString &path, const QString &query)
{
    std::optional<qint64> id;
    DataControl *check = m_window->checkApp();
    check->setRecordSource(query);
    if (check->refresh() && check->recordset()->hasCurrentRow()) {
        const QVariant value = check->recordset()->value(QStringLiteral("ID"));
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        if (!value.isNull() && ok)
            id = n;
    }
    return checkPageFile(path, id);
}

void Velnora2Pages::reportCorruptPage()
{
    dialogs().message(QString::fromUtf16(pageCorruptMessage), QString(), MessageIcon::Information,
                      MessageButtons::Ok, m_window);
}

void Velnora2Pages::showIntroduction()
{
    setCurrentMainWindow(m_window);
    const QString path = languagePagePath(QStringLiteral("Introduction.htm"));
    // A page that cannot be read or has no check value is not opened either.
    if (pageSizeCheck(path, titleRowQuery(QStringLiteral("Introduction"))) != PageCheck::Passed) {
        reportCorruptPage();
        return;
    }
    singleWindow<frmBrowser>()->openPage(path, QStringLiteral("Introduction"));
}

void Velnora2Pages::showFrontMatter()
{
    setCurrentMainWindow(m_window);
    for (int page = 1; page <= frontMatterPages; ++page) {
        const QString name = frontMatterPageName(page);
        // A page that cannot be read counts as passing here.
        if (pageSizeCheck(languagePagePath(name), titleRowQuery(name)) == PageCheck::Failed) {
            reportCorruptPage();
            return;
        }
    }
    mnuProcClick();
}

void Velnora2Pages::mnuProcClick()
{
    frmViewer *viewer = singleWindow<frmViewer>();
    viewer->loadfileprotected2(languagePagePath(frontMatterPageName(m_window->frontPage())),
                               QString());
    if (m_window->frontPage() == 1)
        viewer->ResetPage();
    m_window->setFrontPage(1);
    showOwned(viewer, currentMainWindow());
    viewer->cmdNext()->show();
    viewer->cmdPrevious()->show();
}

void Velnora2Pages::showGlossary()
{
    showGlossIndex(false);
}

void Velnora2Pages::showIndex()
{
    showGlossIndex(true);
}

void Velnora2Pages::showGlossIndex(bool index)
{
    const QString language = displayValues().language;
    if (index && isSvenska(language)) {
        dialogs().message(QString::fromUtf16(svenskaIndexMessage), QString(),
                          MessageIcon::Information, MessageButtons::Ok, m_window);
        return;
    }
    const QString title = index ? QStringLiteral("Index") : glossaryTitle(language);
    frmViewer *viewer = singleWindow<frmViewer>();
    DataControl *rows = viewer->Adodc1();
    rows->clearConnection();
    connectToLanguage(rows);
    rows->setRecordSource(glossIndexQuery(title));
    rows->refresh();

    RichTextBox *box = viewer->rtf();
    box->setText(QString());
    box->setSelAlignment(Qt::AlignHCenter);
    box->setSelBold(true);
    box->setSelText(title + QStringLiteral("\r\n\r\n"));
    box->setSelBold(false);
    box->setSelAlignment(Qt::AlignLeft);
    // One insertion for all rows: the index has thousands.
    QString text;
    Recordset *set = rows->recordset();
    for (bool row = set->moveFirst(); row && set->hasCurrentRow(); row = set->moveNext())
        text += set->text(QStringLiteral("Content")) + QStringLiteral("\r\n");
    if (!text.isEmpty())
        box->setSelText(text);
    box->setSelStart(0);

    Velnora2 *owner = currentMainWindow();
    showOwned(viewer, owner);
    if (!m_window->isMinimized() && !m_window->isMaximized() && !m_window->isFullScreen())
        viewer->move(m_window->pos());
    viewer->cmdNext()->hide();
    viewer->cmdPrevious()->hide();
}

void Velnora2Pages::chkShowAppClick()
{
    setCurrentMainWindow(m_window);
    QPushButton *button = m_window->button(QStringLiteral("chkShowApp"));
    QComboBox *list = m_window->comboApp();
    const bool show = button->text() == QLatin1String("Appendices");
    if (show) {
        list->show();
        list->raise();
        list->setEditText(QString::fromUtf16(appendixListPrompt));
        button->setText(QStringLiteral("Quran"));
    } else {
        list->hide();
        button->setText(QStringLiteral("Appendices"));
    }
    const QSignalBlocker quiet(button);
    button->setChecked(show);
    m_window->Msg2()->setFocus();
}

void Velnora2Pages::openSelectedAppendix()
{
    // Selecting the first entry below would run this handler again.
    if (m_openingAppendix)
        return;
    m_openingAppendix = true;
    const auto done = qScopeGuard([this] { m_openingAppendix = false; });

    QComboBox *list = m_window->comboApp();
    const QString prompt = QString::fromUtf16(appendixListPrompt);
    if (list->currentText() == prompt && list->count() > 0) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
        list->setEditText(list->itemText(0));
    }
    const QString text = list->currentText();
    const int appendix = appendixNumberOfText(text);
    // A text that names no appendix opens nothing and reaches neither SQL nor a path.
    if (!isAppendixNumber(appendix))
        return;
    const QString path = languagePagePath(appendixPageName(appendix));
    if (pageSizeCheck(path, appendixRowQuery(appendix)) == PageCheck::Failed) {
        reportCorruptPage();
        return;
    }
    const int entry =
        list->itemText(list->currentIndex()) == text ? list->currentIndex() : list->findText(text);
    if (entry >= 0 && entry < appendixCount)
        singleWindow<frmBrowser>()->openPage(path, text);
    list->setEditText(prompt);
}

void Velnora2Pages::openConcordance(int which)
{
    setCurrentMainWindow(m_window);
    const ConcordancePage &page = concordancePages().at(which);
    const QString path = languagePagePath(page.fileName);
    if (!FileExists(path)) {
        dialogs().message(QString::fromUtf16(concordanceMissingMessage), QString(),
                          MessageIcon::Information, MessageButtons::Ok, m_window);
        return;
    }
    if (pageSizeCheck(path, titleRowQuery(page.rowTitle)) != PageCheck::Passed) {
        reportCorruptPage();
        return;
    }
    singleWindow<frmBrowser>()->openPage(path, page.title);
}

} // namespace velnora

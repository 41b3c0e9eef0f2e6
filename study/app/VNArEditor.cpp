#include "VNArEditor.h"

#include "Clipboard.h"
#include "ColorValueGui.h"
#include "ColourTheme.h"
#include "CopyRtfAndText.h"
#include "DataControl.h"
#include "DefaultButton.h"
#include "DialogService.h"
#include "DisplayValues.h"
#include "FillProgress.h"
#include "GoToSelectedVerse.h"
#include "KeyPreview.h"
#include "LanguageConnection.h"
#include "MainWindowSearch.h"
#include "MenuEntries.h"
#include "ModHighlight.h"
#include "NamedWidgets.h"
#include "NoteQueries.h"
#include "Recordset.h"
#include "RichTextBox.h"
#include "ScopeGuards.h"
#include "TermEmphasis.h"
#include "TwipScale.h"
#include "VNArEditorFiles.h"
#include "VbConvert.h"
#include "Velnora2.h"
#include "Velnora2Emphasis.h"
#include "Velnora2Menus.h"
#include "VersePaste.h"
#include "WindowFrame.h"
#include "WindowPlacement.h"
#include "WindowRegistry.h"
#include "ctrTintwell.h"
#include "frmBrowser.h"
#include "frmFind.h"
#include "frmNum19.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace velnora {

namespace {

// The height the controls above the article take, and the margins around it.
constexpr double controlsHeight = 1200;
constexpr double heightLeft = 1500;
constexpr double widthLeft = 300;

const QColor greyWords(0x40, 0x40, 0x40);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    QPushButton *button = namedButton(parent, name, caption);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QComboBox *makeCombo(QWidget *parent, const char *name, const QString &text,
                     const QStringList &items, int width)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setEditText(text);
    combo->setFixedWidth(width);
    return combo;
}

// The alignment an alignment button stands for.
constexpr char alignmentProperty[] = "velnoraAlignment";

// Lines drawn as the alignment they stand for, in the button's text colour, so that they
// stand out on a dark button colour as well.
QIcon alignmentIcon(const QPushButton *button)
{
    const auto alignment = Qt::Alignment(button->property(alignmentProperty).toInt());
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(button->palette().color(QPalette::ButtonText), 1));
    const int lengths[] = {14, 9, 14, 9, 14};
    for (int i = 0; i < 5; ++i) {
        const int length = lengths[i];
        int left = 1;
        if (alignment == Qt::AlignHCenter)
            left = (16 - length) / 2;
        else if (alignment == Qt::AlignRight)
            left = 15 - length;
        painter.drawLine(left, 2 + 3 * i, left + length - 1, 2 + 3 * i);
    }
    return QIcon(picture);
}

bool inNormalState(const QWidget *window)
{
    return !(window->windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

// A dialog to the window system, so that it is told the owner.
VNArEditor::VNArEditor(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("VNArEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VN Editor"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);
    m_files = new VNArEditorFiles(this);
    buildControls();
    buildMenu();
    const double dpi = logicalDpiX();
    setMinimumSize(m_controls->sizeHint().width(), twipsToPixels(heightLeft + 1500, dpi));
    resize(qMax(twipsToPixels(12300, dpi), minimumWidth()), twipsToPixels(8000, dpi));
    new KeyPreview(this, [this](QKeyEvent *event) { return keyDown(event); });
    connectToLanguage(m_adodc1);
    backprocess(this);
    m_changed = false;
}

VNArEditor::~VNArEditor()
{
    // The find dialog searches this article only.
    if (frmFind *find = existingSingleWindow<frmFind>())
        find->unload();
    focusCurrentMainWindow();
}

void VNArEditor::buildControls()
{
    const double dpi = logicalDpiX();
    auto px = [dpi](double twips) {
        return twipsToPixels(twips, dpi);
    };

    m_controls = named(new QWidget(this), "controls");
    auto *rows = new QVBoxLayout(m_controls);
    rows->setContentsMargins(px(150), px(90), px(150), px(60));
    rows->setSpacing(px(90));
    auto *top = new QHBoxLayout;
    auto *bottom = new QHBoxLayout;
    rows->addLayout(top);
    rows->addLayout(bottom);

    struct Command
    {
        const char *name;
        const char *caption;
        std::function<void()> action;
        double width = 0; // twips; 0: as wide as the caption needs
    };
    auto addButtons = [&](QHBoxLayout *row, std::initializer_list<Command> commands) {
        for (const Command &c : commands) {
            QPushButton *b = makeButton(m_controls, c.name, QString::fromLatin1(c.caption));
            if (c.width > 0)
                b->setFixedWidth(px(c.width));
            connect(b, &QPushButton::clicked, this, c.action);
            row->addWidget(b);
        }
    };
    addButtons(top, {{"Command3", "New", [this] { m_files->newArticle(); }, 915},
                     {"Command1", "Open", [this] { m_files->openArticle(); }, 915},
                     {"Command2", "Save", [this] { m_files->save(); }, 915},
                     {"Command11", "Save As", [this] { m_files->saveAs(); }, 915},
                     {"Command15", "Print", [this] { m_files->printArticle(); }, 915},
                     {"Command16", "Exit", std::bind_front(&VNArEditor::exitEditor, this), 915}});
    top->addSpacing(px(120));

    m_combo1 = makeCombo(m_controls, "Combo1", QStringLiteral("Enter/Select Font"),
                         {QStringLiteral("Arial"), QStringLiteral("Arial Narrow"),
                          QStringLiteral("Arial Black"), QStringLiteral("Courier New"),
                          QStringLiteral("Garamond"), QStringLiteral("Times New Roman")},
                         px(2055));
    connect(m_combo1, &QComboBox::textActivated, this, &VNArEditor::fontChosen);
    top->addWidget(m_combo1);
    QStringList sizes;
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        sizes.append(QString::number(size));
    m_combo2 = makeCombo(m_controls, "Combo2", QStringLiteral("Size"), sizes, px(855));
    connect(m_combo2, &QComboBox::textActivated, this, &VNArEditor::sizeChosen);
    top->addWidget(m_combo2);
    addButtons(top, {{"Shape1", "Color", std::bind_front(&VNArEditor::chooseColor, this), 915}});
    findChild<QPushButton *>(QStringLiteral("Shape1"))->setDefault(true);

    auto styleBox = [&](const char *name, const QString &caption, void (VNArEditor::*action)(),
                        void (QFont::*style)(bool)) {
        QPushButton *box = makeButton(m_controls, name, caption);
        box->setCheckable(true);
        QFont f = box->font();
        f.setBold(true);
        (f.*style)(true);
        box->setFont(f);
        box->setFixedWidth(px(375));
        connect(box, &QPushButton::clicked, this, action);
        top->addWidget(box);
        return box;
    };
    m_bold = styleBox("Command4", QStringLiteral("B"), &VNArEditor::boldClicked, &QFont::setBold);
    m_italic =
        styleBox("Command5", QStringLiteral("I"), &VNArEditor::italicClicked, &QFont::setItalic);
    m_underline = styleBox("Command6", QStringLiteral("U"), &VNArEditor::underlineClicked,
                           &QFont::setUnderline);
    addButtons(top, {{"cmdUndo", "Undo", std::bind_front(&VNArEditor::undo, this), 915}});
    const struct
    {
        const char *name;
        const char *tip;
        Qt::Alignment alignment;
    } alignments[] = {{"Command7", "Align Left", Qt::AlignLeft},
                      {"Command8", "Centre", Qt::AlignHCenter},
                      {"Command9", "Align Right", Qt::AlignRight}};
    for (const auto &a : alignments) {
        QPushButton *b = makeButton(m_controls, a.name, QString());
        b->setProperty(alignmentProperty, int(a.alignment));
        b->setIcon(alignmentIcon(b));
        b->installEventFilter(this);
        b->setToolTip(QString::fromLatin1(a.tip));
        b->setFixedWidth(px(375));
        const Qt::Alignment alignment = a.alignment;
        connect(b, &QPushButton::clicked, this, [this, alignment] { align(alignment); });
        top->addWidget(b);
    }
    top->addStretch();

    auto *label = named(new QLabel(QStringLiteral("Highlight"), m_controls), "Label1");
    bottom->addWidget(label);
    addButtons(
        bottom,
        {{"Command12", "Word", std::bind_front(&VNArEditor::highlightWord, this), 915},
         {"Command17", "Selection", std::bind_front(&VNArEditor::highlightSelection, this), 915},
         {"chkUH", "Remove", std::bind_front(&VNArEditor::removeHighlight, this), 915}});
    bottom->addSpacing(px(120));
    addButtons(bottom, {{"Command13", "Find Text", std::bind_front(&VNArEditor::findText, this)},
                        {"Command14", "Divide Selected Num",
                         std::bind_front(&VNArEditor::divideSelectedNumber, this)}});
    bottom->addSpacing(px(120));
    auto verseBox = [&](const char *name, const QString &grey) {
        auto *box = named(new QLineEdit(m_controls), name);
        box->setPlaceholderText(grey);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedWidth(px(735));
        QPalette p = box->palette();
        p.setColor(QPalette::PlaceholderText, greyWords);
        box->setPalette(p);
        bottom->addWidget(box);
        return box;
    };
    m_text1 = verseBox("Text1", QStringLiteral("Sura"));
    m_text2 = verseBox("Text2", QStringLiteral("Verse"));
    addButtons(bottom,
               {{"Command10", "Paste Verse", std::bind_front(&VNArEditor::pasteVerse, this)}});
    bottom->addStretch();

    m_rtf = new RichTextBox(this);
    m_rtf->setObjectName(QStringLiteral("rtf"));
    QFont text(QStringLiteral("Times New Roman"));
    text.setPointSizeF(12);
    m_rtf->setFont(text);
    m_rtf->document()->setDefaultFont(text);
    m_rtf->setContextMenuPolicy(Qt::NoContextMenu);
    m_rtf->viewport()->installEventFilter(this);
    connect(m_rtf, &QTextEdit::textChanged, this, [this] { m_changed = true; });
    connect(m_rtf, &QTextEdit::cursorPositionChanged, this, [this] {
        if (!m_mouseDown)
            showSelectionStyle();
    });
    setFocusProxy(m_rtf);

    m_cp = new ctrTintwell(this);
    m_cp->setObjectName(QStringLiteral("cp"));
    m_adodc1 = new DataControl(this);
    m_adodc1->setObjectName(QStringLiteral("Adodc1"));
}

void VNArEditor::buildMenu()
{
    m_menu = named(new QMenu(QStringLiteral("Menu"), this), "mnuMenu");
    addMenuEntries(
        m_menu,
        {
            {"mnuSelectAll", "&Select All Text", std::bind_front(&VNArEditor::selectAllText, this)},
            {},
            {"mnuCopySelected", "&Copy Selected Text",
             std::bind_front(&VNArEditor::copySelectedText, this)},
            {"mnuCopyAll", "&Copy All Text", std::bind_front(&VNArEditor::copyAllText, this)},
            {},
            {"mnuPaste", "&Paste", std::bind_front(&VNArEditor::pasteText, this)},
            {},
            {"mnuGoToVerse", "&Go to Verse selected by the Cursor",
             std::bind_front(&VNArEditor::goToSelectedVerse, this)},
            {"mnuSearchSelected", "&Search Selected Word/Phrase",
             std::bind_front(&VNArEditor::searchSelectedText, this)},
            {"mnuDict", "Get &Dictionary Meaning from Merriam-Webster",
             std::bind_front(&VNArEditor::dictionaryMeaning, this)},
        });
}

void VNArEditor::applyLayout()
{
    const double dpi = logicalDpiX();
    m_controls->setGeometry(0, 0, width(), twipsToPixels(controlsHeight, dpi));
    m_rtf->setGeometry(twipsToPixels(widthLeft / 2, dpi), twipsToPixels(controlsHeight, dpi),
                       qMax(1, width() - twipsToPixels(widthLeft, dpi)),
                       qMax(1, height() - twipsToPixels(heightLeft, dpi)));
}

void VNArEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void VNArEditor::showFor(QWidget *owner, QWidget *caller)
{
    showOwned(this, owner);
    const bool byCaller = caller && inNormalState(caller);
    const bool placing = !m_placed || byCaller;
    m_placed = true;
    centreOnOwner(this, owner);
    if (byCaller)
        move(caller->pos());
    // Where it is placed here its whole frame stays on the screen (a caller at the top of the
    // screen would leave the title bar above it); where the reader put it, it stays.
    if (placing && inNormalState(this))
        keepFrameOnScreen(this);
    m_rtf->setFocus();
}

void VNArEditor::insertAtCaret(const QString &content)
{
    m_rtf->setSelText(content);
}

bool VNArEditor::pasteAtCaret(const QStringList &contents, QWidget *progressOwner)
{
    if (m_pasting)
        return false;
    m_pasting = true;
    const auto pasted = qScopeGuard([this] { m_pasting = false; });
    // The reader's input waits meanwhile: the paste is one step of the article's history.
    FillProgress progress(progressOwner, windowTitle(), QStringLiteral("Pasting the text…"),
                          FillProgress::Input::Held);
    return m_rtf->setSelTexts(contents,
                              [&](int done, int total) { return progress.step(done, total); });
}

void VNArEditor::replaceText(const QString &text)
{
    m_rtf->setText(text);
    // Another document now: a save never writes it over the file the article came from.
    m_files->forget();
}

void VNArEditor::exitEditor()
{
    close();
}

void VNArEditor::closeEvent(QCloseEvent *event)
{
    if (!m_files->mayDiscard(MessageButtons::YesNoCancel)) {
        event->ignore();
        return;
    }
    event->accept();
}

void VNArEditor::fontChosen(const QString &name)
{
    if (!name.trimmed().isEmpty())
        m_rtf->setSelFontName(name.trimmed());
    m_rtf->setFocus();
}

void VNArEditor::fontTyped()
{
    const QString typed = m_combo1->currentText().trimmed();
    if (typed.isEmpty())
        return;
    // An entry of the list stands as it is: a font that stored articles name, shown through
    // its substitute where it is not installed. Any other name must be an installed family.
    const int listed = m_combo1->findText(typed, Qt::MatchFixedString);
    QString family = listed >= 0 ? m_combo1->itemText(listed) : QString();
    if (family.isEmpty()) {
        const QStringList installed = QFontDatabase::families();
        const auto found = std::find_if(installed.begin(), installed.end(), [&](const QString &f) {
            return f.compare(typed, Qt::CaseInsensitive) == 0;
        });
        if (found == installed.end()) {
            dialogs().exclamation(QStringLiteral("The font \"%1\" is not installed on this "
                                                 "computer. Please enter or select another font.")
                                      .arg(typed),
                                  QString(), this);
            m_combo1->lineEdit()->selectAll();
            m_combo1->setFocus();
            return;
        }
        family = *found;
    }
    m_combo1->setEditText(family);
    fontChosen(family);
}

void VNArEditor::sizeChosen(const QString &size)
{
    const double points = vbVal(size);
    if (points >= 1 && points <= 1638)
        m_rtf->setSelFontSize(points);
    m_rtf->setFocus();
}

void VNArEditor::chooseColor()
{
    const std::optional<qint32> color = dialogs().pickColor(m_cp, QString(), 0, this);
    if (color && *color >= 0)
        m_rtf->setSelColor(toQColor(*color));
    m_rtf->setFocus();
}

void VNArEditor::boldClicked()
{
    if (!m_mouseDown)
        m_rtf->setSelBold(m_bold->isChecked());
    m_rtf->setFocus();
}

void VNArEditor::italicClicked()
{
    if (!m_mouseDown)
        m_rtf->setSelItalic(m_italic->isChecked());
    m_rtf->setFocus();
}

void VNArEditor::underlineClicked()
{
    if (!m_mouseDown)
        m_rtf->setSelUnderline(m_underline->isChecked());
    m_rtf->setFocus();
}

void VNArEditor::showSelectionStyle()
{
    m_bold->setChecked(m_rtf->selBold() != Qt::Unchecked);
    m_italic->setChecked(m_rtf->selItalic() != Qt::Unchecked);
    m_underline->setChecked(m_rtf->selUnderline() != Qt::Unchecked);
}

void VNArEditor::toggleStyle(QPushButton *box, void (VNArEditor::*handler)())
{
    // The keys turn the style of the selection over: on unless it is on throughout.
    const Qt::CheckState state = box == m_bold     ? m_rtf->selBold()
                                 : box == m_italic ? m_rtf->selItalic()
                                                   : m_rtf->selUnderline();
    box->setChecked(state != Qt::Checked);
    (this->*handler)();
}

void VNArEditor::undo()
{
    m_rtf->setFocus();
    m_rtf->undo();
}

void VNArEditor::align(Qt::Alignment alignment)
{
    m_rtf->setSelAlignment(alignment);
    m_rtf->setFocus();
}

void VNArEditor::highlightWord()
{
    const std::optional<QString> term =
        dialogs().inputBox(QStringLiteral("Enter the text to be highlighted: "),
                           QStringLiteral("Highlight Text"), QString(), this);
    // Nothing asked for, nothing to emphasise: the article stays as it is.
    if (!term || term->isEmpty())
        return;
    const UpdateSuspender still(this);
    const int top = m_rtf->firstVisibleLine();
    m_rtf->setTextRtf(emphasizeTermInRtf(m_rtf->textRtf(), *term, emphasisStyleFromSettings()));
    RestoreTopLine(this, m_rtf, top, true);
}

void VNArEditor::highlightSelection()
{
    HighlightSelection(this, m_rtf, displayValues().highlightColor);
}

void VNArEditor::removeHighlight()
{
    RemoveHighlight(this, m_rtf);
}

void VNArEditor::findText()
{
    frmFind *find = singleWindow<frmFind>();
    find->setTarget(m_rtf);
    find->showFor(this);
}

void VNArEditor::divideSelectedNumber()
{
    velnora::divideSelectedNumber(m_rtf->selText());
}

void VNArEditor::pasteVerse()
{
    const int sura = noteArgument(m_text1->text());
    const int verse = noteArgument(m_text2->text());
    if (!m_adodc1->hasConnection())
        connectToLanguage(m_adodc1);
    m_adodc1->setRecordSource(verseNoteQuery(sura, verse));
    QString error;
    if (!m_adodc1->refresh(&error)) {
        dialogs().exclamation(QStringLiteral("The verse could not be read: ") + error, QString(),
                              this);
        return;
    }
    const Recordset *rows = m_adodc1->recordset();
    if (!rows->hasCurrentRow()) {
        dialogs().message(QStringLiteral("Sura and/or Verse does not exist."), QString(),
                          MessageIcon::Information, MessageButtons::Ok, this);
        return;
    }
    m_rtf->setSelText(composeVersePaste(rows->text(QStringLiteral("Words")), verse,
                                        rows->text(QStringLiteral("YourNotes"))));
    m_rtf->setFocus();
}

void VNArEditor::selectAllText()
{
    m_rtf->setFocus();
    m_rtf->selectAll();
}

void VNArEditor::copySelectedText()
{
    CopyRtfAndText(m_rtf->selRtf());
}

void VNArEditor::copyAllText()
{
    selectAllText();
    CopyRtfAndText(m_rtf->textRtf());
}

void VNArEditor::pasteText()
{
    // What the reader's copy commands put on the clipboard comes in formatted.
    const QString rtf = clipboard().rtf();
    if (isRtfText(rtf)) {
        m_rtf->setSelText(rtf);
        return;
    }
    QString text = clipboard().text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.isEmpty())
        m_rtf->insertPlainText(text);
}

void VNArEditor::goToSelectedVerse()
{
    GoToSelectedVerse(m_rtf);
}

void VNArEditor::searchSelectedText()
{
    if (mainWindowSearch().searchSelectedText)
        mainWindowSearch().searchSelectedText(currentMainWindow(), m_rtf->selText());
}

void VNArEditor::dictionaryMeaning()
{
    singleWindow<frmBrowser>()->showAndNavigate(dictionaryAddress(m_rtf->selText()));
}

bool VNArEditor::keyDown(QKeyEvent *event)
{
    const bool inText = focusWidget() == m_rtf;
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (event->key() == Qt::Key_F10) {
        CopyRtfAndText(m_rtf->textRtf());
        return true;
    }
    if (inText && event->matches(QKeySequence::Paste)) {
        pasteText();
        return true;
    }
    if (inText && event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_B:
            toggleStyle(m_bold, &VNArEditor::boldClicked);
            return true;
        case Qt::Key_I:
            toggleStyle(m_italic, &VNArEditor::italicClicked);
            return true;
        case Qt::Key_U:
            toggleStyle(m_underline, &VNArEditor::underlineClicked);
            return true;
        default:
            break;
        }
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget *focus = focusWidget();
        if (focus == m_combo1 || focus == m_combo1->lineEdit()) {
            fontTyped();
            return true;
        }
        if (focus == m_text1 || focus == m_text2) {
            pasteVerse();
            return true;
        }
    }
    return pressDefaultButton(this, event);
}

bool VNArEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && button->property(alignmentProperty).isValid())
            button->setIcon(alignmentIcon(button));
    }
    if (m_rtf && watched == m_rtf->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_mouseDown = true;
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                m_mouseDown = false;
                m_menu->popup(mouse->globalPosition().toPoint());
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            showSelectionStyle();
            m_mouseDown = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velnora

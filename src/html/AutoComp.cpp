#include "html/AutoComp.h"

#include "app/ActionIds.h"
#include "app/ActionTable.h"
#include "app/Document.h"
#include "help/HelpWindow.h"
#include "app/FeatureHost.h"
#include "app/Settings.h"
#include "editor/zkRichEdit.h"
#include "html/AutoCompInsert.h"
#include "html/AutoCompLists.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompTyping.h"
#include "platform/PromptService.h"
#include "platform/SettingsStore.h"
#include "wizards/TagWriter.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFrame = 3; // the one-pixel panel frame plus the list's flat two-pixel frame

// The swatch colour of a colour-list row: six hexadecimal digits RRGGBB in either case. Rows that
// are not (the "..." row, or a hand-edited entry) get no swatch.
std::optional<QColor> swatchColour(const QString &row)
{
    // The length is tested first because the conversion below would also take shorter numbers,
    // such as "FF".
    if (row.size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint rgb = row.toUInt(&ok, 16);
    // The conversion may accept a signed number, so a six-character row like "+12345" has to be
    // turned away separately.
    if (!ok || row.startsWith(QLatin1Char('+')) || row.startsWith(QLatin1Char('-')))
        return std::nullopt;
    // "FF8000" becomes 0xFF8000, that is red 255, green 128, blue 0. The alpha byte is zero here,
    // but this overload ignores it and gives an opaque colour.
    return QColor::fromRgb(QRgb(rgb));
}

// Keys whose Windows virtual-key code lies above 64: letters, keypad digits and operators, function
// keys, the punctuation keys and the system keys. In the tag list they are the popup's own.
bool isVirtualKeyAbove64(const QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return true;
    // Keypad keys are settled here for good: with NumLock off, the keypad arrows fall outside this
    // set, so they answer false and still move the selection.
    if (event->modifiers() & Qt::KeypadModifier)
        return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Asterisk || key == Qt::Key_Plus
               || key == Qt::Key_Minus || key == Qt::Key_Period || key == Qt::Key_Slash || key == Qt::Key_Comma;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return true;
    switch (key) {
    case Qt::Key_Semicolon: case Qt::Key_Colon: case Qt::Key_Equal: case Qt::Key_Plus:
    case Qt::Key_Comma: case Qt::Key_Less: case Qt::Key_Minus: case Qt::Key_Underscore:
    case Qt::Key_Period: case Qt::Key_Greater: case Qt::Key_Slash: case Qt::Key_Question:
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: case Qt::Key_BracketLeft: case Qt::Key_BraceLeft:
    case Qt::Key_Backslash: case Qt::Key_Bar: case Qt::Key_BracketRight: case Qt::Key_BraceRight:
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: case Qt::Key_Meta: case Qt::Key_Super_L:
    case Qt::Key_Super_R: case Qt::Key_Menu: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

/** Draws each row through the popup's BoxDrawItem, every row 14 pixels high. */
class AutoCompRowDelegate : public QAbstractItemDelegate
{
public:
    explicit AutoCompRowDelegate(TAutoCompWin *form) : QAbstractItemDelegate(form), m_form(form) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        m_form->BoxDrawItem(painter, option.rect, index.row(), selected);
    }

    // The list box is set to uniform item sizes, so it may measure one row and use that for the
    // rest; the size must not depend on the index.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return QSize(TAutoCompWin::kWidth, TAutoCompWin::kRowHeight);
    }

private:
    TAutoCompWin *m_form;
};

/** The list box: a press selects the row under the pointer, then the popup accepts. */
class AutoCompBox : public QListWidget
{
public:
    explicit AutoCompBox(TAutoCompWin *form) : QListWidget(form), m_form(form)
    {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(kFrame - 1, kFrame - 1, kFrame - 1, kFrame - 1);
        setAutoFillBackground(true);
        setUniformItemSizes(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The base class must run first: it moves the selection to the pressed row, and accepting
        // reads that selection. Reversed, the previously selected row would be inserted.
        QListWidget::mousePressEvent(event);
        m_form->BoxMouseDown();
    }

private:
    TAutoCompWin *m_form;
};

// The editor is kept by reference and must outlive the popup. The rows are copied into the box in
// list order and must stay in that order, since a box row number is used directly as an index into
// m_list.
TAutoCompWin::TAutoCompWin(EditingInterface &editor, autocomp::OfferedList list, int items, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_editor(editor),
      m_list(std::move(list))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("AutoCompWin"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    // The extra 2 * kFrame makes room for the frames above and below, so the viewport shows whole
    // rows. With items at 10 the height is 10 * 14 + 6 = 146; a setting of 2 is raised to 4 rows,
    // giving 62.
    setFixedSize(kWidth, std::clamp(items, 4, 20) * kRowHeight + 2 * kFrame);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::NoFrame);
    QPalette shadow = Panel1->palette();
    shadow.setColor(QPalette::Window, shadow.color(QPalette::Dark));
    Panel1->setPalette(shadow);
    Panel1->setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel1);

    Box = new AutoCompBox(this);
    Box->setItemDelegate(new AutoCompRowDelegate(this));
    Box->addItems(m_list.rows);
    // The box has the keyboard focus, so the popup has to see its key presses before the list
    // handles them.
    Box->installEventFilter(this);
    auto *inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(Box);
    setFocusProxy(Box);
}

QPoint TAutoCompWin::placeOnScreen(QPoint below, int lineTop, QSize size, const QRect &screen)
{
    QPoint place = below;
    if (place.y() + size.height() > screen.bottom() + 1 && lineTop - size.height() >= screen.top())
        place.setY(lineTop - size.height());
    place.setY(std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    place.setX(std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
    return place;
}

void TAutoCompWin::popup(const QPoint &topLeft, const QString &fontFamily)
{
    move(topLeft);
    // Font and first row are set before show(), so the first painting already has them.
    FormShow(fontFamily);
    show();
    raise();
    activateWindow();
    Box->setFocus();
}

void TAutoCompWin::popupWhileTyping(const QPoint &topLeft, const QString &fontFamily)
{
    m_typing = true;
    // A tool tip's window: above the editor, outside the window manager's focus and activation.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    Box->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(nullptr);
    move(topLeft);
    FormShow(fontFamily);
    show();
}

void TAutoCompWin::setList(autocomp::OfferedList list)
{
    m_list = std::move(list);
    Box->clear();
    Box->addItems(m_list.rows);
    if (Box->count() > 0)
        Box->setCurrentRow(0);
}

bool TAutoCompWin::typingKey(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        QKeyEvent copy(event->type(), event->key(), event->modifiers());
        QApplication::sendEvent(Box, &copy);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        acceptSelected();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void TAutoCompWin::FormShow(const QString &fontFamily)
{
    QFont font(fontFamily);
    font.setPixelSize(11);
    font.setBold(true);
    Box->setFont(font);
    // Selecting row 0 lets Enter accept at once without an arrow key. An empty list keeps no
    // selection, and accepting then just closes.
    if (Box->count() > 0)
        Box->setCurrentRow(0);
}

bool TAutoCompWin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Box && event->type() == QEvent::ShortcutOverride)
        FormShortcutKey(static_cast<QKeyEvent *>(event));
    if (watched == Box && event->type() == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void TAutoCompWin::FormShortcutKey(QKeyEvent *event)
{
    // The main window's shortcuts reach a tool window's keys too. Keys without Ctrl or Alt and
    // F1 are the popup's own; any other key closes the popup before its command acts, so no command
    // works on a selection the popup was about to replace (Ctrl+Space, the popup's own command, is
    // only swallowed).
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const bool functionKey = key >= Qt::Key_F2 && key <= Qt::Key_F35;
    if ((mods == Qt::NoModifier && !functionKey) || key == Qt::Key_F1) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Space && mods == Qt::ControlModifier) {
        event->accept();
        return;
    }
    if (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta
        || key == Qt::Key_AltGr)
        return;
    // The owner takes the keyboard at once (the window manager follows): the command is matched
    // against the active window, which must not be the closed popup.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    close();
    if (owner)
        QApplication::setActiveWindow(owner);
}

bool TAutoCompWin::FormKeyDown(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier))
        return true; // the AutoComplete command's key: the popup is open already
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        acceptSelected();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F1:
        emit helpRequested();
        return true;
    default:
        break;
    }
    if (m_list.kind != autocomp::ListKind::Tags || !isVirtualKeyAbove64(event))
        return false;
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        jumpToLetter(QChar(u'A' + (event->key() - Qt::Key_A)));
    return true;
}

// The search starts at the top each time, so pressing the same letter again stays on the first
// match. Without a match the selection doesn't move.
void TAutoCompWin::jumpToLetter(QChar letter)
{
    for (int row = 0; row < m_list.rows.size(); ++row) {
        const QString &text = m_list.rows.at(row);
        if (text.size() > 1 && text.at(1).toUpper() == letter) {
            Box->setCurrentRow(row);
            return;
        }
    }
}

void TAutoCompWin::BoxMouseDown()
{
    acceptSelected();
}

void TAutoCompWin::BoxDrawItem(QPainter *painter, const QRect &rect, int row, bool selected) const
{
    // value() yields an empty string for a row out of range, where at() would assert.
    const QString text = m_list.rows.value(row);
    painter->fillRect(rect, selected ? QColor(96, 96, 96) : palette().color(QPalette::Base));
    int textLeft = rect.left() + 2;
    if (m_list.colourList) {
        if (const std::optional<QColor> colour = swatchColour(text))
            painter->fillRect(QRect(rect.left() + 2, rect.top() + 1, 16, 12), *colour);
        // The text starts 22 pixels in: 2 of margin, 16 of swatch and 4 of gap. The indent applies
        // to rows without a swatch as well, which keeps the column aligned.
        textLeft = rect.left() + 22;
    }
    painter->setPen(selected ? QColor(Qt::yellow) : palette().color(QPalette::Text));
    painter->setFont(Box->font());
    painter->drawText(QRect(textLeft, rect.top(), rect.right() - textLeft, rect.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TAutoCompWin::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Tool windows may count as active while their owner is; the popup stays only while it is itself
    // the active window.
    if (event->type() == QEvent::ActivationChange && !m_typing && QApplication::activeWindow() != this)
        FormDeactivate();
}

void TAutoCompWin::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    FormClose();
}

void TAutoCompWin::FormClose()
{
    // Lets TAutoCompCommands forget the popup right away, before the deferred deletion takes
    // place.
    emit closed();
}

void TAutoCompWin::FormDeactivate()
{
    // While a row is being accepted, the popup is hidden and a prompt may take the activation;
    // closing then would announce closed() before the insertion is done.
    if (!m_accepting)
        close();
}

void TAutoCompWin::acceptSelected()
{
    const QList<QListWidgetItem *> selected = Box->selectedItems();
    const int row = selected.isEmpty() ? -1 : Box->row(selected.first());
    if (row < 0) {
        close();
        return;
    }
    // The popup leaves the screen first, so that a question asked meanwhile is not behind it.
    m_accepting = true;
    hide();
    const autocomp::FollowUp followUp = autocomp::acceptRow(m_editor, m_list, row, prompts(), markupStyle(settings()));
    m_accepting = false;
    close();
    if (followUp == autocomp::FollowUp::HexColor)
        emit hexColorRequested();
}

TAutoCompCommands::TAutoCompCommands(TzkRichEdit &editor, std::function<QString()> documentFolder, QObject *parent)
    : QObject(parent),
      m_editor(editor),
      m_documentFolder(std::move(documentFolder)),
      m_wordsTimer(new QTimer(this))
{
    m_editor.focusWidget()->installEventFilter(this);
    // The style sheets are read again once typing pauses; the lists use what was read last.
    m_wordsTimer->setSingleShot(true);
    m_wordsTimer->setInterval(700);
    connect(m_wordsTimer, &QTimer::timeout, this, &TAutoCompCommands::refreshSelectorWords);
    connect(&m_editor, &TzkRichEdit::textChanged, this, [this] {
        if (settings().completeAsYouType && documentKind() != autocomp::DocumentKind::Classic)
            m_wordsTimer->start();
    });
    // A click or a command that moves the caret away from the name ends the typing popup.
    connect(&m_editor, &TzkRichEdit::selectionChanged, this, [this] {
        if (!m_popup || !m_popup->isTyping())
            return;
        const autocomp::OfferedList &list = m_popup->list();
        const int caret = m_editor.selStart();
        if (m_editor.selLength() != 0 || caret < list.stemStart || caret > list.stemStart + list.stemLength + 1)
            closeTypingPopup();
    });
}

void TAutoCompCommands::setDocumentName(std::function<QString()> fileName)
{
    m_fileName = std::move(fileName);
}

autocomp::DocumentKind TAutoCompCommands::documentKind() const
{
    return autocomp::documentKind(m_editor, m_fileName ? m_fileName() : QString());
}

QPoint TAutoCompCommands::popupPlace(int stemLength, QSize size) const
{
    // Under the first character of the name or selection: the caret stands at its end.
    const QFontMetrics metrics(m_editor.editorFont());
    const QRect caret = m_editor.caretRect();
    int x = caret.left();
    const int end = m_editor.selStart() + m_editor.selLength();
    const QString stem = m_editor.textRange(end - stemLength, stemLength);
    if (!stem.contains(QLatin1Char('\r')) && !stem.contains(QLatin1Char('\n')))
        x -= metrics.horizontalAdvance(stem);
    const QPoint below = m_editor.mapToGlobal(QPoint(x, caret.top() + metrics.height()));
    const int lineTop = m_editor.mapToGlobal(caret.topLeft()).y();
    const QScreen *screen = m_editor.screen();
    return screen ? TAutoCompWin::placeOnScreen(below, lineTop, size, screen->availableGeometry()) : below;
}

TAutoCompWin *TAutoCompCommands::createPopup(const autocomp::OfferedList &list)
{
    m_popup = new TAutoCompWin(m_editor, list, settings().autoItems, m_editor.window());
    connect(m_popup, &TAutoCompWin::hexColorRequested, this, &TAutoCompCommands::hexColorRequested);
    connect(m_popup, &TAutoCompWin::helpRequested, this, &TAutoCompCommands::helpRequested);
    connect(m_popup, &TAutoCompWin::closed, this, [this] { m_popup = nullptr; });
    return m_popup;
}

void TAutoCompCommands::closeTypingPopup()
{
    if (m_popup && m_popup->isTyping())
        m_popup->close();
}

bool TAutoCompCommands::eventFilter(QObject *watched, QEvent *event)
{
    // Keys typed faster than the event loop turns: the list catches up with the key before this
    // one first, so that an Enter right behind a letter accepts from the list.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        runPendingTypedKey();
    const bool typingPopup = m_popup && m_popup->isTyping();
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (typingPopup) {
            // The list's keys are the popup's while it shows, never a command's.
            auto *key = static_cast<QKeyEvent *>(event);
            const int k = key->key();
            if (key->modifiers() == Qt::NoModifier
                && (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab
                    || k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown))
                event->accept();
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape keeps the list closed for the rest of the name it was for.
        const int stem = typingPopup ? m_popup->list().stemStart : -1;
        const bool attributes = typingPopup && m_popup->list().kind == autocomp::ListKind::Attributes;
        if (typingPopup && m_popup->typingKey(key)) {
            if (key->key() == Qt::Key_Escape)
                m_dismissedStem = stem;
            // An accepted attribute or CSS property goes on with its values, as a typed ':' would.
            else if (attributes && !m_popup)
                queueTypedKey(QStringLiteral(":"), 0);
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            closeTypingPopup();
            break;
        }
        if (settings().completeAsYouType || typingPopup)
            queueTypedKey(key->text(), key->key()); // looked at once the editor has taken the key
        break;
    }
    case QEvent::FocusOut:
        closeTypingPopup();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TAutoCompCommands::queueTypedKey(const QString &typed, int key)
{
    m_pendingKey = std::pair(typed, key);
    QTimer::singleShot(0, this, &TAutoCompCommands::runPendingTypedKey);
}

void TAutoCompCommands::runPendingTypedKey()
{
    if (!m_pendingKey)
        return;
    const auto [typed, key] = *std::exchange(m_pendingKey, std::nullopt);
    TypedKey(typed, key);
}

void TAutoCompCommands::TypedKey(const QString &typed, int key)
{
    const bool open = m_popup && m_popup->isTyping();
    if (m_popup && !open)
        return; // the command's popup has the keyboard
    const autocomp::DocumentKind kind = documentKind();
    if (!settings().completeAsYouType || m_editor.isReadOnly() || !m_editor.focusWidget()->hasFocus()
        || kind == autocomp::DocumentKind::Classic) {
        closeTypingPopup();
        return;
    }
    const std::optional<autocomp::OfferedList> offer =
        autocomp::stemOffer(m_editor, kind, autocomp::StemRequest::Typing, markupStyle(settings()),
                            [this] { return m_selectorWords; });
    if (!offer || offer->rows.isEmpty()) {
        closeTypingPopup();
        if (!offer)
            m_dismissedStem = -1;
        return;
    }
    if (!open) {
        // A letter opens the list of the name it begins or continues; so does, for the list it
        // starts with nothing typed, the blank after an element's name, the '=' or quote of a
        // value, the ':' of a CSS value and the '.' or '#' of a selector.
        const QChar c = typed.size() == 1 ? typed.front() : QChar();
        const bool startsList = offer->stemLength == 0 && offer->css != autocomp::OfferedList::Css::Property
                                && QStringView(u" =\"':.#").contains(c);
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete || !(c.isLetter() || startsList)
            || offer->stemStart == m_dismissedStem)
            return;
        TAutoCompWin *popup = createPopup(*offer);
        popup->popupWhileTyping(popupPlace(offer->stemLength, popup->size()), m_editor.window()->font().family());
        return;
    }
    m_popup->setList(*offer);
    m_popup->move(popupPlace(offer->stemLength, m_popup->size()));
}

void TAutoCompCommands::refreshSelectorWords()
{
    QByteArray bytes;
    m_editor.copyUtf8(bytes);
    const int generation = ++m_wordsGeneration;
    const bool styleSheet = documentKind() == autocomp::DocumentKind::Css;
    const QString folder = m_documentFolder ? m_documentFolder() : QString();
    QPointer<TAutoCompCommands> self(this);
    QThreadPool::globalInstance()->start([bytes = std::move(bytes), styleSheet, folder, generation, self] {
        const QString text = QString::fromUtf8(bytes);
        QStringList words = autocomp::selectorWords(styleSheet ? text : autocomp::collectStyleText(text, folder));
        QMetaObject::invokeMethod(qApp, [self, generation, words = std::move(words)] {
            if (self && self->m_wordsGeneration == generation)
                self->m_selectorWords = words;
        }, Qt::QueuedConnection);
    });
}

void TAutoCompCommands::AutoComp1Click()
{
    closeTypingPopup();
    if (m_popup) {
        m_popup->raise();
        m_popup->activateWindow();
        return;
    }
    if (!m_editor.focusWidget()->hasFocus())
        return;
    const autocomp::Offer offer = autocomp::analyseAutoComplete(
        m_editor, m_documentFolder ? m_documentFolder() : QString(), markupStyle(settings()), documentKind());
    switch (offer.action) {
    case autocomp::Offer::Action::None:
        return;
    case autocomp::Offer::Action::AnchorUrl:
        emit anchorRequested();
        return;
    case autocomp::Offer::Action::ImageUrl:
        emit imageRequested();
        return;
    case autocomp::Offer::Action::Popup:
        break;
    }

    const int stemLength = offer.list.stemStart >= 0 ? offer.list.stemLength : m_editor.selLength();
    TAutoCompWin *popup = createPopup(offer.list);
    popup->popup(popupPlace(stemLength, popup->size()), m_editor.window()->font().family());
}

void TAutoCompCommands::ResetAutoCompleteStore1Click()
{
    resetAutoCompLists();
}

void installAutoComplete(FeatureHost &main)
{
    // Linked style sheets are found beside the document; an untitled or downloaded one has no folder.
    auto *commands = new TAutoCompCommands(*main.editor(), [&main] {
        const QString name = main.doc().fileName;
        return canSaveInPlace(name) ? folderOf(name) : QString();
    }, &main.mainWindow());
    commands->setDocumentName([&main] { return main.doc().fileName; });
    using Row = MenuCommandRow<TAutoCompCommands>;
    addActionTable<TAutoCompCommands>(main.menu(TopMenu::View), commands, {
        Row{{"AutoComp1", "&AutoComplete...", QKeySequence(Qt::CTRL | Qt::Key_Space),
             "AutoComplete|Show the AutoComplete popup"}, &TAutoCompCommands::AutoComp1Click},
    }, main.require(ActionId::ViewSepPreview));
    addActionTable<TAutoCompCommands>(main.menu(TopMenu::Tools), commands, {
        Row{{"ResetAutoCompleteStore1", "&Reset AutoComplete Lists", {},
             "Reset AutoComplete Lists|Clear the AutoComplete color and frame-target lists"},
            &TAutoCompCommands::ResetAutoCompleteStore1Click},
    });
    QObject::connect(commands, &TAutoCompCommands::helpRequested, commands, [] { ShowHelpTopic(HelpTopic::AutoComplete); });
    readAutoCompHandOver(SettingsStore::instance());
}

#pragma once

#include "html/AutoCompAnalysis.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class EditingInterface;
class QFrame;
class QKeyEvent;
class QListWidget;
class QPainter;
class QTimer;
class FeatureHost;
class TzkRichEdit;

/**
 * The AutoComplete popup: a borderless, always-on-top list of fixed 14-pixel rows under the caret.
 * Enter or a mouse press accepts the selected row into the editor, Escape closes, and so does
 * losing activation; it frees itself when it closes.
 */
class TAutoCompWin : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 14;
    static constexpr int kWidth = 220;

    /** A popup showing list for editor; items: the rows visible without scrolling (clamped 4..20). */
    TAutoCompWin(EditingInterface &editor, autocomp::OfferedList list, int items, QWidget *parent = nullptr);

    /**
     * Shows the popup with its top-left corner at a global point, the first row selected, in a bold
     * 11-pixel font of the given face.
     */
    void popup(const QPoint &topLeft, const QString &fontFamily);

    /**
     * Where a popup of the given size goes so that it is wholly on the screen: at `below` (under the
     * caret line) when it fits, else flipped above the caret line (whose top is lineTop) when that
     * fits, else as far down as the screen allows; moved left as far as the right edge needs.
     */
    static QPoint placeOnScreen(QPoint below, int lineTop, QSize size, const QRect &screen);

    /**
     * Shows the popup for a name being typed: it takes neither the keyboard nor the activation, so
     * typing goes on in the editor, whose keys reach the popup through typingKey().
     */
    void popupWhileTyping(const QPoint &topLeft, const QString &fontFamily);
    bool isTyping() const { return m_typing; }
    /** Replaces the rows by those for the name as typed so far, the first selected. */
    void setList(autocomp::OfferedList list);
    /**
     * A key typed in the editor while the popup shows for typing: Up, Down, Page Up and Page Down
     * move in the list, Enter and Tab accept, Escape closes. True when the popup took the key.
     */
    bool typingKey(QKeyEvent *event);

    QListWidget *box() const { return Box; }
    const autocomp::OfferedList &list() const { return m_list; }

signals:
    /** The colour list's "..." row was accepted: a colour is to be picked by the colour command. */
    void hexColorRequested();
    /** F1: the AutoComplete help page is to be shown. */
    void helpRequested();
    /** The popup closed; it frees itself. */
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class AutoCompRowDelegate;
    friend class AutoCompBox;

    bool FormKeyDown(QKeyEvent *event);
    void FormShortcutKey(QKeyEvent *event);
    void BoxMouseDown();
    void BoxDrawItem(QPainter *painter, const QRect &rect, int row, bool selected) const;
    void FormShow(const QString &fontFamily);
    void FormDeactivate();
    void FormClose();
    void acceptSelected();
    void jumpToLetter(QChar letter);

    EditingInterface &m_editor;
    autocomp::OfferedList m_list;
    QFrame *Panel1 = nullptr;
    QListWidget *Box = nullptr;
    bool m_accepting = false;
    bool m_typing = false;
};

/**
 * The AutoComplete command of one editor: opens the popup for the caret position, or brings an open
 * popup to the front.
 */
class TAutoCompCommands : public QObject
{
    Q_OBJECT

public:
    /** documentFolder: answers the folder of the current document ("" when unsaved). */
    TAutoCompCommands(TzkRichEdit &editor, std::function<QString()> documentFolder, QObject *parent = nullptr);

    /** fileName: answers the document's file name, which tells a style sheet (.css) from a page. */
    void setDocumentName(std::function<QString()> fileName);

    /** The popup while it is open. */
    TAutoCompWin *popup() const { return m_popup; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /** An address value (HREF, SRC, ...): the Anchor command picks it in its AutoComplete mode. */
    void anchorRequested();
    /** A picture address (BACKGROUND, SRC of img): the Image command picks it in its URL mode. */
    void imageRequested();
    /** A popup's colour list asked for a new colour (its "..." row). */
    void hexColorRequested();
    /** A popup asked for its help page (F1). */
    void helpRequested();

public slots:
    void AutoComp1Click();
    void ResetAutoCompleteStore1Click();

private:
    autocomp::DocumentKind documentKind() const;
    /** Where a popup opens whose list replaces the stemLength characters before the caret. */
    QPoint popupPlace(int stemLength, QSize size) const;
    TAutoCompWin *createPopup(const autocomp::OfferedList &list);
    /** After a key reached the editor: opens, narrows, widens or closes the typing popup. */
    void TypedKey(const QString &typed, int key);
    void queueTypedKey(const QString &typed, int key);
    void runPendingTypedKey();
    void closeTypingPopup();
    /** Reads the style sheets' selector words again, off the user-interface thread. */
    void refreshSelectorWords();

    TzkRichEdit &m_editor;
    std::function<QString()> m_documentFolder;
    std::function<QString()> m_fileName;
    QPointer<TAutoCompWin> m_popup;
    // The selector words of the document's style sheets as last read, for the typing lists: a
    // key never waits for them; they are read again a little after the text changes.
    QStringList m_selectorWords;
    QTimer *m_wordsTimer = nullptr;
    int m_wordsGeneration = 0;
    // Escape closed the typing popup for the name that starts here: it stays closed for it.
    int m_dismissedStem = -1;
    // The key the editor has taken whose list is still to be built.
    std::optional<std::pair<QString, int>> m_pendingKey;
};

/**
 * Adds View > "&AutoComplete..." (Ctrl+Space) and Tools > "&Reset AutoComplete Lists" to the main
 * window, and takes the remembered lists that the window which started this one handed over.
 */
void installAutoComplete(FeatureHost &main);

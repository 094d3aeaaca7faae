#pragma once

#include "html/AutoCompAnalysis.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class EditingInterface;
class QFrame;
class QKeyEvent;
class QListWidget;
class QPainter;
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

    /** The popup while it is open. */
    TAutoCompWin *popup() const { return m_popup; }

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
    TzkRichEdit &m_editor;
    std::function<QString()> m_documentFolder;
    QPointer<TAutoCompWin> m_popup;
};

/**
 * Adds View > "&AutoComplete..." (Ctrl+Space) and Tools > "&Reset AutoComplete Lists" to the main
 * window, and takes the remembered lists that the window which started this one handed over.
 */
void installAutoComplete(FeatureHost &main);

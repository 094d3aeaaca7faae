#pragma once

#include "spelling/LiveCheck.h"

#include <QObject>
#include <QTimer>

class Speller;
class TzkRichEdit;

/**
 * Live spelling in the editor: misspelled words are marked with a squiggle as the text is typed
 * and scrolled into view, and typed words from the auto-correct list are corrected. Only the lines
 * edited and the part of the text shown are checked, a chunk at a time while the program is idle.
 */
class LiveSpeller : public QObject
{
    Q_OBJECT

public:
    LiveSpeller(TzkRichEdit *editor, Speller &speller);

    /** Options, dictionaries, lists or the kind of document changed: everything shown is checked again. */
    void recheck();
    /** Checks what is waiting now (tests and the benchmark; the program does it when idle). */
    void checkNow();
    /** True while checking as you type is on, a dictionary is loaded and the text is not in long-line mode. */
    bool isActive() const;

private:
    void aboutToEdit(int position, int removed, int inserted);
    void schedule();
    void work();
    void addPending(int start, int end);

    TzkRichEdit *m_editor;
    Speller &m_speller;
    LiveCheck m_check;
    QTimer m_idle;
    QList<QPair<int, int>> m_pending; // ranges edited, not yet checked
    bool m_visiblePending = true;
    QList<int> m_typed;               // single characters typed here, for auto-correct
    bool m_correcting = false;
    bool m_toldNoDictionary = false;
};

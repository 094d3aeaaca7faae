#pragma once

#include "spelling/SpellScanner.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class EditingInterface;
class SpellChecker;
class UserWords;

/** The spelling dialog as the check sees it. */
class SpellDialogView
{
public:
    virtual ~SpellDialogView() = default;
    /** The next word to ask about; for a repeated word, text is both words ("the the"). */
    virtual void showWord(const QString &text, bool repeated) = 0;
    /** The check is over (done or cancelled): the dialog goes. */
    virtual void finished() = 0;
    /** A question of the check was answered and the check goes on: the dialog is active again. */
    virtual void resume() {}
};

/**
 * One spelling check through the document: the selection first (then, when the user agrees, the
 * rest of the text from the end of the selection and the text before it), or the whole text. Each
 * misspelled word, and each word written twice in a row when that option is on, is shown in the
 * dialog, whose commands come back here. The dialog is not modal: before any change the text at the
 * word is compared with what was checked, and an edited text is checked again from there instead
 * of being replaced. Every answer can be undone, back to the first word.
 */
class SpellSession
{
public:
    SpellSession(EditingInterface &editor, SpellChecker &checker, UserWords &words, SpellDialogView &view,
                 ScanRules rules, bool promptRepeated);

    /** Starts the check: shows the first word, or ends at once when there is none. */
    void start();
    bool isRunning() const { return m_running; }

    /** What the dialog shows: the word (both words of a repeated word) and whether it is repeated. */
    QString promptText() const { return m_promptText; }
    bool isRepeated() const { return m_repeated; }
    QStringList suggestions() const;
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool hasCustomDictionary() const;

    void ignore();
    void ignoreAll();
    /** For a repeated word, deletes the repetition; otherwise changes the word (never to nothing). */
    void change(const QString &replacement);
    void changeAll(const QString &replacement);
    /** Adds the word to the active custom dictionary (not for a repeated word). */
    void add();
    void autoCorrect(const QString &replacement);
    void undo();
    void cancel();

    /** The text was edited by someone else (the user, while the dialog waits). */
    void textEdited();

private:
    enum class Phase { Whole, Selection, Remainder, Beginning };
    // Where the walk stands just before reading a word: what undo and a resumed check go back to.
    struct Mark
    {
        int pos = 0;
        ScanState state;
        Phase phase = Phase::Whole;
        SpellWord previous;
        bool hasPrevious = false;
        int selStart = 0;
        int selEnd = 0;
    };
    struct Replacement
    {
        int start;
        QString oldText;
        QString newText;
    };
    enum class Action { Ignore, IgnoreAll, Change, ChangeAll, Add, AutoCorrect };
    struct Entry
    {
        Action action;
        Mark mark;
        QString word;
        QList<Replacement> replacements; // the answer's own change first, then the Change All ones after it
    };

    void walk();
    bool nextPhase();
    int phaseEnd() const;
    void prompt(const SpellWord &word, int start, int length, bool repeated);
    void finish(bool completed);
    void goTo(const Mark &mark);
    /** Resumes from the word when the text there is no longer what was checked; false then. */
    bool stillThere();
    /** Replaces text in the editor and in the copy; positions after it shift. */
    void replaceAt(int start, int length, const QString &text);
    void shift(int pos, int delta);
    /** Records the answer and goes on after the word (or at from). */
    void answered(Action action, int from, QList<Replacement> replacements = {});

    EditingInterface &m_editor;
    SpellChecker &m_checker;
    UserWords &m_words;
    SpellDialogView &m_view;
    ScanRules m_rules;
    bool m_promptRepeated;

    QString m_text; // what is being checked, kept equal to the editor's text
    SpellScanner m_scanner;
    Phase m_phase = Phase::Whole;
    int m_selStart = 0;
    int m_selEnd = 0;
    SpellWord m_previous;
    bool m_hasPrevious = false;
    bool m_running = false;
    bool m_resume = false; // a question was answered: the next word takes the dialog back
    bool m_stale = false;
    bool m_ownEdit = false;
    int m_skipRepeatAt = -1; // the second word of an ignored repetition: not a repetition again

    // The word shown.
    Mark m_at;
    SpellWord m_word;
    int m_promptStart = 0;
    QString m_promptText;
    bool m_repeated = false;

    QHash<QString, QString> m_changeAll;
    QList<Entry> m_undo;
};

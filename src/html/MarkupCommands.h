#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

class EditingInterface;
struct Settings;

/**
 * Replaces the selection (possibly empty) with text and puts the caret caretOffset characters after
 * the start of the insertion, nothing selected; a negative offset puts it right behind the text.
 * Repainting is suspended meanwhile. One undoable edit.
 */
void insertAtCaret(EditingInterface &editor, const QString &text, int caretOffset = -1);

/**
 * Runs the Tags or Characters menu item with the given object name ("Bold1", "HorizontalRule1",
 * "NonBreakingSpace1", ...) on the editor: wrapping the selection in a pair of tags, or inserting an
 * element, a block or an entity at the caret, following the tag-case and XHTML settings as they
 * stand now. Returns false, changing nothing, for a name that is no such item.
 */
bool runMarkupCommand(EditingInterface &editor, QStringView item, const Settings &settings);
/** The object names of every item runMarkupCommand knows, in menu order. */
QStringList markupCommandItems();

/** One item of the Language submenus of the Characters menu. */
struct LanguageCharacter
{
    const char *name;
    const char *caption; // UTF-8
    int code; // six decimal digits: Windows-1252 code of the lower-case form, then of the capital
};

/** The 33 language characters in menu order: A-E, I-O, U-Z, eleven each. */
std::span<const LanguageCharacter> languageCharacters();

/**
 * The numeric entity of a language character: "&#" + the lower-case code, or the capital's code
 * when shift is held, + ";".
 */
QString languageCharacterEntity(int code, bool shift);

/** Inserts languageCharacterEntity() at the caret, the caret right behind it. */
void insertLanguageCharacter(EditingInterface &editor, int code, Qt::KeyboardModifiers modifiers);

/** The four ways of Insert > Time & Date. */
enum class TimeDateFormat {
    TimeAndDate, // short time, ", ", long date
    ShortDate,
    LongDate,
    Time, // long time
};

/** The moment formatted with the locale's regional formats. */
QString timeDateText(TimeDateFormat format, const QDateTime &moment, const QLocale &locale);

/** Inserts timeDateText() at the caret, the caret right behind it. */
void insertTimeDate(EditingInterface &editor, TimeDateFormat format, const QDateTime &moment,
                    const QLocale &locale);

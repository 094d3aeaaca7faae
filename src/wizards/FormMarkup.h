#pragma once

#include "wizards/TagWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

class EditingInterface;

/** The eight kinds of form field, numbered as the field list's icons are. */
enum class FormFieldKind {
    Hidden = 0,
    Text = 1,     // text or password field
    Area = 2,     // multiline text area
    Checkbox = 3,
    RadioGroup = 4,
    Select = 5,
    Button = 6,
    SubmitReset = 7,
};

/** One radio button of a group: the value returned when it is checked and its text label. */
struct RadioButtonEntry
{
    QString value;
    QString text;
};

/**
 * A field as its dialog left it. Only the members of its kind are read; the start values are the
 * dialogs' start values.
 */
struct FormField
{
    FormFieldKind kind = FormFieldKind::Text;
    QString name;
    QString label;             // label text (the group's label for a radio group)
    QString value;             // value (hidden, text); default text (area)
    bool password = false;     // text: password characters
    int size = 40;             // text: SIZE
    int maxLength = 0;         // text: MAXLENGTH, left out when 0
    int columns = 38;          // area
    int rows = 10;             // area
    bool readOnly = false;     // area
    bool checked = false;      // checkbox
    bool span = true;          // checkbox, radio group: a row across both columns (table layout)
    QList<RadioButtonEntry> buttons; // radio group
    int checkedButton = -1;    // radio group: the checked button, -1 for none
    QStringList items;         // select list
    int selectedItem = -1;     // select list: the selected item, -1 for an empty one put first
    int visibleItems = 1;      // select list: SIZE
    bool multiple = false;     // select list
    QString caption;           // button: VALUE
    QString onClick;           // button: ONCLICK
    bool submit = false;       // submit/reset: the submit button ...
    QString submitName;
    QString submitCaption;
    bool reset = false;        // ... and the reset button
    QString resetName;
    QString resetCaption;
};

/** The form element's attributes from the wizard's first page; empty ones are left out. */
struct FormAttributes
{
    QString name;
    QString id;
    QString action;
    QString target;
    QString method = QStringLiteral("POST"); // always written
    QString encType;
    QString onSubmit;
    bool tableLayout = true; // fields as rows of a two-column table
};

/**
 * "<FORM" with NAME, ID, ACTION, TARGET, METHOD (always), ENCTYPE and ONSUBMIT, ">" and CR LF;
 * in table layout followed by the line "<TABLE BORDER="0" WIDTH="100%" CELLPADDING="5">".
 */
QString formOpening(const FormAttributes &form, const MarkupStyle &style);

/**
 * A field's piece of markup: its lines, each followed by CR LF. Table layout makes it a row (or
 * rows) of the two-column table ending with an empty line; flow layout writes label, break,
 * control and paragraph. A hidden field is its INPUT line alone in both layouts, ending with ">"
 * even when empty elements are closed. Tags and attribute names follow the style; values are
 * written as typed (a double quote as &quot;), text typed between tags (labels, option texts, a
 * text area's default text) goes through the tag-case rule on its own, so nothing typed can change
 * the case of the tags around it. A text area's line breaks become CR LF.
 */
QString formFieldMarkup(const FormField &field, bool tableLayout, const MarkupStyle &style);

/** The field's caption in the wizard's list: its name, or the kind's default caption. */
QString formFieldCaption(const FormField &field);

/**
 * The page the wizard's preview shows: "<HTML><HEAD></HEAD><BODY>", the form's opening, every
 * field's piece, the closing tags and "</BODY></HTML>", in capitals whatever the tag-case setting
 * (the preview is not the inserted text).
 */
QString formPreviewPage(const FormAttributes &form, const QList<FormField> &fields, const MarkupStyle &style);

/**
 * The text Finish inserts: the opening, every field's piece followed by CR LF, stripped of
 * characters up to the blank at both ends, then an empty line, "</TABLE>" (table layout) and
 * "</FORM>", without a final line break.
 */
QString formMarkup(const FormAttributes &form, const QList<FormField> &fields, const MarkupStyle &style);

/**
 * The wizard's field list: an ordered list of fields and the row that has the focus. Moving and
 * deleting act only on an existing focused row; the button states follow from it.
 */
class FormFieldList
{
public:
    const QList<FormField> &fields() const { return m_fields; }
    qsizetype count() const { return m_fields.size(); }
    /** The focused row, -1 for none. */
    qsizetype current() const { return m_current; }
    void setCurrent(qsizetype row);

    /** Appends the field as the last row; the focus stays where it was. */
    void append(const FormField &field);
    bool canMoveUp() const { return m_current > 0 && m_current < count(); }
    bool canMoveDown() const { return m_current >= 0 && m_current + 1 < count(); }
    bool canDelete() const { return m_current >= 0 && m_current < count(); }
    /** The focused row moves before (after) its neighbour and keeps the focus; false when it cannot. */
    bool moveUp();
    bool moveDown();
    /** Deletes the focused row; the focus goes to the row now in its place, or the new last row. */
    bool deleteCurrent();

private:
    QList<FormField> m_fields;
    qsizetype m_current = -1;
};

/**
 * Puts the form's markup in place of the selection, the caret right behind it; names follow the
 * style's tag-case rule.
 */
void insertForm(EditingInterface &editor, const FormAttributes &form, const QList<FormField> &fields,
                const MarkupStyle &style);

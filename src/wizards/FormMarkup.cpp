/*
 * Builds the HTML text of a form from its attributes and a list of fields, and keeps the order and
 * focus of that list. Markup is written through a TagWriter carrying the tag-case and closing
 * style; small helpers write the controls, and wrappers around them add the table row or the
 * flow-layout lines. formFieldMarkup picks helper and wrapper by the field's kind. formOpening
 * leaves FORM, and TABLE in table layout, open, so formPreviewPage and formMarkup append the
 * pieces in list order and then write the closing tags. Only FormFieldList holds state between
 * calls.
 */
#include "wizards/FormMarkup.h"

#include "html/MarkupCommands.h"
#include "html/TagCase.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

/** Text typed between tags: the tag-case rule applies to markup in it, within the text alone. */
QString typed(const QString &text, const MarkupStyle &style)
{
    return convertTagCase(text, style.lowercase);
}

/** Every line break of a multi-line box as CR LF. */
QString crLfBreaks(QString text)
{
    // The order matters: pairs shrink to LF first, so the next step finds only lone CRs. Were CR
    // replaced first, one CR LF would turn into two breaks. For example, "a\r\nb\rc" becomes
    // "a\nb\rc", then "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

/** Writes a piece line by line: each line() call is one line followed by CR LF. */
class Piece
{
public:
    explicit Piece(const MarkupStyle &style) : w(style) {}

    /** Ends the line written so far with CR LF. */
    void endLine() { w.newLine(); }
    void line(QStringView text) { w.text(text).newLine(); }
    /** "<BR>" or "<BR />". */
    void lineBreak() { w.open(u"BR").endEmpty(); }
    /** "<P>" or "<P />". */
    void paragraph() { w.open(u"P").endEmpty(); }
    // Opens the row and its label cell and leaves both open. The calls must run labelRowStart,
    // label, labelRowMiddle, control, rowEnd, or the TD and TR tags no longer pair up.
    void labelRowStart(bool topAligned)
    {
        w.tag(u"TR").open(u"TD").attribute(u"ALIGN", u"RIGHT");
        if (topAligned)
            w.attribute(u"VALIGN", u"TOP");
        w.end().newLine();
    }
    /** Between the label cell and the control cell. */
    void labelRowMiddle() { w.close(u"TD").tag(u"TD").newLine(); }
    // Opens a row whose single cell covers both columns; rowEnd closes it without a labelRowMiddle
    // in between.
    void spanRowStart(bool centred)
    {
        w.tag(u"TR").open(u"TD").attribute(u"COLSPAN", u"2");
        if (centred)
            w.attribute(u"ALIGN", u"CENTER");
        w.end().newLine();
    }
    // The first newLine ends the tag line, the second makes the empty line that separates rows in
    // the source.
    void rowEnd() { w.close(u"TD").close(u"TR").newLine().newLine(); }

    // Public so that the control helpers write into the same buffer as the row methods, which
    // keeps the output in call order.
    TagWriter w;
};

void textInput(TagWriter &w, const FormField &f)
{
    w.open(u"INPUT").attribute(u"TYPE", f.password ? u"PASSWORD" : u"TEXT").attribute(u"NAME", f.name);
    if (!f.value.isEmpty())
        w.attribute(u"VALUE", f.value);
    w.attribute(u"SIZE", f.size);
    if (f.maxLength != 0)
        w.attribute(u"MAXLENGTH", f.maxLength);
    w.endEmpty();
}

void textArea(TagWriter &w, const FormField &f)
{
    w.open(u"TEXTAREA").attribute(u"NAME", f.name);
    if (f.readOnly)
        w.flag(u"READONLY");
    w.attribute(u"ROWS", f.rows).attribute(u"COLS", f.columns).end();
    // Text and closing tag follow directly, because whatever stands between the TEXTAREA tags is
    // the control's content; a line break before the closing tag would become part of the default
    // text.
    w.text(typed(crLfBreaks(f.value), w.style())).close(u"TEXTAREA");
}

void checkbox(TagWriter &w, const FormField &f)
{
    w.open(u"LABEL").attribute(u"FOR", f.name).end();
    // The ID repeats the name because the label's FOR refers to an ID, not to a NAME.
    w.open(u"INPUT").attribute(u"TYPE", u"CHECKBOX").attribute(u"NAME", f.name).attribute(u"ID", f.name);
    if (f.checked)
        w.flag(u"CHECKED");
    w.endEmpty().text(u" ").text(typed(f.label, w.style())).close(u"LABEL");
}

// Writes the buttons with one shared NAME, which is what makes them exclude each other; the
// button's value doubles as the ID its label refers to. The output ends with a line break, so
// callers add none.
void radioButtons(Piece &p, const FormField &f)
{
    TagWriter &w = p.w;
    for (qsizetype i = 0; i < f.buttons.size(); ++i) {
        const RadioButtonEntry &b = f.buttons[i];
        w.open(u"LABEL").attribute(u"FOR", b.value).end().newLine();
        w.open(u"INPUT").attribute(u"TYPE", u"RADIO").attribute(u"NAME", f.name).attribute(u"VALUE", b.value);
        // A checkedButton of -1 equals no index, so no button gets the flag.
        if (i == f.checkedButton)
            w.flag(u"CHECKED");
        // Never closed: the label's text follows inside the LABEL element.
        w.attribute(u"ID", b.value).end().text(u" ").text(typed(b.text, w.style())).text(u"&nbsp;&nbsp;").newLine();
        w.close(u"LABEL").newLine();
    }
}

/** The select list's name: an empty or blank name is written as "Select List". */
QString selectName(const FormField &f)
{
    // Trimming serves the test alone: a name with blanks around it is written as typed.
    // formFieldCaption uses this function too, so the wizard's list shows the name that the markup
    // carries.
    return f.name.trimmed().isEmpty() ? QStringLiteral("Select List") : f.name;
}

void option(TagWriter &w, const QString &text, bool selected)
{
    w.tab().open(u"OPTION");
    if (selected)
        w.flag(u"SELECTED");
    w.end().text(typed(text, w.style()));
    // An OPTION holds its text: closed as an element, never as an empty one ("<OPTION />Red").
    if (w.style().closeEmpty)
        w.close(u"OPTION");
    w.newLine();
}

void selectList(Piece &p, const FormField &f)
{
    TagWriter &w = p.w;
    w.open(u"SELECT").attribute(u"NAME", selectName(f)).attribute(u"SIZE", f.visibleItems);
    if (f.multiple)
        w.flag(u"MULTIPLE");
    w.end().newLine();
    // Without a valid selected item an empty option is put first and selected. With items Red and
    // Blue, selectedItem 1 gives two options with Blue selected, while -1 or 2 gives three with
    // the empty one selected.
    const bool blankFirst = f.selectedItem < 0 || f.selectedItem >= f.items.size();
    if (blankFirst)
        option(w, QString(), true);
    for (qsizetype i = 0; i < f.items.size(); ++i)
        option(w, f.items[i], !blankFirst && i == f.selectedItem);
    w.close(u"SELECT").newLine();
}

void button(TagWriter &w, QStringView type, const QString &name, const QString &caption, const QString &onClick = {})
{
    w.open(u"INPUT").attribute(u"TYPE", type);
    if (!name.isEmpty())
        w.attribute(u"NAME", name);
    if (!caption.isEmpty())
        w.attribute(u"VALUE", caption);
    if (!onClick.isEmpty())
        w.attribute(u"ONCLICK", onClick);
    w.endEmpty();
}

// The spacer is written only between two buttons. With neither chosen nothing is written, and
// centred still adds its line and row.
void submitReset(TagWriter &w, const FormField &f)
{
    if (f.submit)
        button(w, u"SUBMIT", f.submitName, f.submitCaption);
    if (f.submit && f.reset)
        w.text(u"&nbsp;&nbsp;");
    if (f.reset)
        button(w, u"RESET", f.resetName, f.resetCaption);
}

/** A label and a control of one line or more: a label row, or label, break, control, paragraph. */
template<class Control>
void labelled(Piece &p, const FormField &f, bool table, bool topAligned, bool controlEndsLine, Control control)
{
    // controlEndsLine tells whether the control has already ended its last line, as radioButtons
    // and selectList do. Passing false for those would put an empty line after the control.
    if (table) {
        p.labelRowStart(topAligned);
        p.line(typed(f.label, p.w.style()));
        p.labelRowMiddle();
        control();
        if (!controlEndsLine)
            p.endLine();
        p.rowEnd();
        return;
    }
    p.line(typed(f.label, p.w.style()));
    p.lineBreak();
    p.endLine();
    control();
    if (!controlEndsLine)
        p.endLine();
    p.paragraph();
    p.endLine();
}

/** A one-line control across both columns, centred, or alone in flow layout. */
template<class Control>
void centred(Piece &p, bool table, Control control)
{
    if (table)
        p.spanRowStart(true);
    control();
    p.endLine();
    if (table)
        p.rowEnd();
}

} // namespace

// Attributes are written in the fixed order of the calls below.
QString formOpening(const FormAttributes &form, const MarkupStyle &style)
{
    TagWriter w(style);
    w.open(u"FORM");
    const auto optional = [&w](QStringView name, const QString &value) {
        if (!value.isEmpty())
            w.attribute(name, value);
    };
    optional(u"NAME", form.name);
    optional(u"ID", form.id);
    optional(u"ACTION", form.action);
    optional(u"TARGET", form.target);
    w.attribute(u"METHOD", form.method);
    optional(u"ENCTYPE", form.encType);
    optional(u"ONSUBMIT", form.onSubmit);
    w.end().newLine();
    if (form.tableLayout) {
        w.open(u"TABLE").attribute(u"BORDER", 0).attribute(u"WIDTH", u"100%").attribute(u"CELLPADDING", 5);
        w.end().newLine();
    }
    return w.take();
}

QString formFieldMarkup(const FormField &f, bool table, const MarkupStyle &style)
{
    Piece p(style);
    // An alias of the piece's own writer, so direct writes and Piece calls can be mixed freely in
    // one output.
    TagWriter &w = p.w;
    switch (f.kind) {
    case FormFieldKind::Hidden:
        // Not closed even under the XHTML rules: a hidden field stands between the rows as it always has.
        w.open(u"INPUT").attribute(u"TYPE", u"HIDDEN").attribute(u"NAME", f.name).attribute(u"VALUE", f.value).end();
        p.endLine();
        break;
    case FormFieldKind::Text:
        labelled(p, f, table, false, false, [&] { textInput(w, f); });
        break;
    case FormFieldKind::Area:
        labelled(p, f, table, true, false, [&] { textArea(w, f); });
        break;
    case FormFieldKind::Checkbox:
        // No label line comes first here, since checkbox writes its label text behind the box.
        if (!table) {
            checkbox(w, f);
            p.paragraph();
            p.endLine();
        } else if (f.span) {
            p.spanRowStart(false);
            checkbox(w, f);
            p.endLine();
            p.rowEnd();
        } else {
            // The label stands beside the box in the second column, so the first cell gets only a
            // non-breaking space.
            w.tag(u"TR").tag(u"TD").newLine();
            p.line(u"&nbsp;");
            p.labelRowMiddle();
            checkbox(w, f);
            p.endLine();
            p.rowEnd();
        }
        break;
    case FormFieldKind::RadioGroup:
        if (!table) {
            // Here the break follows the label on the same line, whereas labelled puts it on a
            // line of its own.
            w.text(typed(f.label, style));
            p.lineBreak();
            p.endLine();
            radioButtons(p, f);
            p.paragraph();
            p.endLine();
        } else if (f.span) {
            p.spanRowStart(false);
            p.line(typed(f.label, style));
            radioButtons(p, f);
            p.rowEnd();
        } else {
            labelled(p, f, table, false, true, [&] { radioButtons(p, f); });
        }
        break;
    case FormFieldKind::Select:
        labelled(p, f, table, false, true, [&] { selectList(p, f); });
        break;
    case FormFieldKind::Button:
        centred(p, table, [&] { button(w, u"BUTTON", f.name, f.caption, f.onClick); });
        break;
    case FormFieldKind::SubmitReset:
        centred(p, table, [&] { submitReset(w, f); });
        break;
    }
    return w.take();
}

QString formFieldCaption(const FormField &f)
{
    switch (f.kind) {
    case FormFieldKind::Hidden:
        return f.name.isEmpty() ? QStringLiteral("Hidden Field") : f.name;
    case FormFieldKind::Text:
        if (!f.name.isEmpty())
            return f.name;
        return f.password ? QStringLiteral("Password Field") : QStringLiteral("Text Field");
    case FormFieldKind::Area:
        return f.name.isEmpty() ? QStringLiteral("Text Area") : f.name;
    case FormFieldKind::Checkbox:
        return f.name.isEmpty() ? QStringLiteral("Checkbox") : f.name;
    case FormFieldKind::RadioGroup:
        return f.name.isEmpty() ? QStringLiteral("Radio Group") : f.name;
    case FormFieldKind::Select:
        return selectName(f);
    case FormFieldKind::Button:
        // A button without a name is listed by its caption, and by the default only when both are
        // empty.
        if (!f.name.isEmpty())
            return f.name;
        return f.caption.isEmpty() ? QStringLiteral("Button") : f.caption;
    case FormFieldKind::SubmitReset:
        if (f.submit && f.reset)
            return QStringLiteral("Submit/Reset");
        if (f.submit)
            return QStringLiteral("Submit");
        return f.reset ? QStringLiteral("Reset") : QString();
    }
    return {};
}

QString formPreviewPage(const FormAttributes &form, const QList<FormField> &fields, const MarkupStyle &style)
{
    // Works on a copy, so the caller's style stays as it is and its other settings still apply to
    // the preview.
    MarkupStyle capitals = style;
    capitals.lowercase = false;
    QString page = QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\n") + formOpening(form, capitals);
    for (const FormField &field : fields)
        page += formFieldMarkup(field, form.tableLayout, capitals);
    page += form.tableLayout ? QStringLiteral("\r\n</TABLE>\r\n</FORM>") : QStringLiteral("</FORM>");
    page += QStringLiteral("\r\n</BODY></HTML>\r\n");
    return page;
}

QString formMarkup(const FormAttributes &form, const QList<FormField> &fields, const MarkupStyle &style)
{
    QString text = formOpening(form, style);
    for (const FormField &field : fields)
        text += formFieldMarkup(field, form.tableLayout, style) + kCrLf;
    // Cuts characters up to code 32, so a non-breaking space (160) stays. The cut at the end
    // removes the varying breaks of the last piece: a table row leaves three CR LF pairs, a flow
    // field two. The begin and end checks keep the indexes from crossing.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    text = text.sliced(begin, end - begin);
    // The closing tags are added after the cut, so the two line breaks here always give exactly
    // one empty line before them.
    TagWriter w(style);
    w.newLine().newLine();
    if (form.tableLayout)
        w.close(u"TABLE").newLine();
    w.close(u"FORM");
    return text + w.take();
}

void FormFieldList::setCurrent(qsizetype row)
{
    // Keeps the rule the other methods rely on: m_current is an existing row or -1. With three
    // rows, setCurrent(5) gives -1.
    m_current = row >= 0 && row < count() ? row : -1;
}

void FormFieldList::append(const FormField &field)
{
    m_fields.append(field);
}

bool FormFieldList::moveUp()
{
    if (!canMoveUp())
        return false;
    // The index changes together with the swap, so the focus stays on the same field rather than
    // on the same position.
    m_fields.swapItemsAt(m_current, m_current - 1);
    --m_current;
    return true;
}

bool FormFieldList::moveDown()
{
    if (!canMoveDown())
        return false;
    m_fields.swapItemsAt(m_current, m_current + 1);
    ++m_current;
    return true;
}

bool FormFieldList::deleteCurrent()
{
    if (!canDelete())
        return false;
    m_fields.removeAt(m_current);
    // After the removal the old index already names the following row, so only deleting the last
    // row needs a correction. With three rows and row 2 deleted, the focus goes to 1; deleting the
    // only row gives 0 - 1 = -1, no focus.
    if (m_current >= count())
        m_current = count() - 1;
    return true;
}

void insertForm(EditingInterface &editor, const FormAttributes &form, const QList<FormField> &fields,
                const MarkupStyle &style)
{
    // The whole markup is built before the editor is called, so it goes in as one insertion.
    insertAtCaret(editor, formMarkup(form, fields, style));
}

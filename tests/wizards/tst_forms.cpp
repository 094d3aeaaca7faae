// The form wizard's markup without windows: the form's opening, every field kind in both layouts
// and under the XHTML settings, the list captions, the preview page, the inserted text with its
// trimming and closing, and the field list's moves.
#include "editor/MemoryEditor.h"
#include "support/CrLfLines.h"
#include "support/MarkedText.h"
#include "wizards/FormMarkup.h"

#include <QtTest>

// Compares form markup as whole strings, so one changed blank, attribute order or line break fails
// a row. A slot with a _data twin takes its rows from it: Qt Test runs the twin first, then the
// slot once per row, fetching the columns by name. The small builders make the starting fields,
// and rows change copies of them. From single openings and fields the tests go on to the joined
// form, the preview page, the insertion into an editor and the field list. The metatype
// declarations let the three types travel through the test columns.
Q_DECLARE_METATYPE(FormField)
Q_DECLARE_METATYPE(FormAttributes)
Q_DECLARE_METATYPE(MarkupStyle)

namespace {

// What isn't passed keeps the FormField default, and the expected strings below rest on those
// defaults: SIZE 40 for a text field, 10 by 38 for a text area, a spanning row for checkbox and
// radio group.
FormField field(FormFieldKind kind, const QString &name = {}, const QString &label = {})
{
    FormField f;
    f.kind = kind;
    f.name = name;
    f.label = label;
    return f;
}

// The argument is an index into the three buttons, so 1 puts CHECKED on Medium.
FormField radioGroup(int checked)
{
    FormField f = field(FormFieldKind::RadioGroup, QStringLiteral("size"), QStringLiteral("Size:"));
    // The value comes first, then the shown text. The value is written as VALUE and ID and as the
    // label's FOR, so the values in a group have to differ.
    f.buttons = {{QStringLiteral("s"), QStringLiteral("Small")},
                 {QStringLiteral("m"), QStringLiteral("Medium")},
                 {QStringLiteral("l"), QStringLiteral("Large")}};
    f.checkedButton = checked;
    return f;
}

// The argument is an index into the items; -1 selects none of them and makes the markup start with
// an empty selected option.
FormField selectList(int selected)
{
    FormField f = field(FormFieldKind::Select, QStringLiteral("colour"), QStringLiteral("Colour:"));
    f.items = {QStringLiteral("Red"), QStringLiteral("Green")};
    f.selectedItem = selected;
    return f;
}

// The flags go by position: lower-case names, attributes written out with a value, closing
// slashes. All three are bool, so reordering them in MarkupStyle would still compile and quietly
// change what these constants mean.
const MarkupStyle kPlain{};
const MarkupStyle kClosing{false, false, true};
const MarkupStyle kExpand{false, true, false};
const MarkupStyle kLower{true, false, false};

// These pieces stand on lines of their own in the table layout. A row is kTextRowStart, label,
// kRowMiddle, control, kRowEnd; the empty string that follows kRowEnd in the lists stands for one
// more line break behind the row.
const QString kTextRowStart = QStringLiteral("<TR><TD ALIGN=\"RIGHT\">");
const QString kRowMiddle = QStringLiteral("</TD><TD>");
const QString kRowEnd = QStringLiteral("</TD></TR>");
const QString kSpanStart = QStringLiteral("<TR><TD COLSPAN=\"2\">");
const QString kCentredStart = QStringLiteral("<TR><TD COLSPAN=\"2\" ALIGN=\"CENTER\">");

} // namespace

// The object holds no data, so the slots don't depend on their order and can be run singly by
// name.
class TstForms : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void fieldMarkup_data();
    void fieldMarkup();
    void captions_data();
    void captions();
    void insertedForm_data();
    void insertedForm();
    void lowercaseNamesKeepValuesAndSpareTheRest();
    void previewPageStaysInCapitals();
    void insertPutsCaretBehindForm();
    void fieldListMovesAndDeletes();
};

void TstForms::opening_data()
{
    QTest::addColumn<FormAttributes>("form");
    QTest::addColumn<QString>("expected");

    // The table layout is the default, as the second row shows, so the flow rows have to switch it
    // off.
    FormAttributes flow;
    flow.tableLayout = false;
    QTest::newRow("nothing set, flow") << flow << lines({"<FORM METHOD=\"POST\">"});
    FormAttributes table;
    QTest::newRow("nothing set, table")
        << table << lines({"<FORM METHOD=\"POST\">", "<TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"5\">"});
    FormAttributes all;
    // Filled by position in the order name, id, action, target, method, encoding, submit script,
    // table layout. The expected tag has the attributes in the same order, and the > inside the
    // script is left as it is.
    all = {"f", "fid", "send.php", "_blank", "GET", "multipart/form-data", "return check(a>b)", false};
    QTest::newRow("every attribute, in order")
        << all
        << lines({"<FORM NAME=\"f\" ID=\"fid\" ACTION=\"send.php\" TARGET=\"_blank\" METHOD=\"GET\" "
                  "ENCTYPE=\"multipart/form-data\" ONSUBMIT=\"return check(a>b)\">"});
    // A copy of the flow form, so the target is the one difference from the first row; METHOD
    // shows its POST default and the empty attributes stay out.
    FormAttributes remembered = flow;
    remembered.target = QStringLiteral("Frame2");
    QTest::newRow("a remembered target as it stands")
        << remembered << lines({"<FORM TARGET=\"Frame2\" METHOD=\"POST\">"});
    // A raw double quote would end the attribute early, so it has to come out as an entity while
    // the brackets around it stay.
    FormAttributes quoted = flow;
    quoted.onSubmit = QStringLiteral("alert(\"sent\")");
    QTest::newRow("a double quote in a value")
        << quoted << lines({"<FORM METHOD=\"POST\" ONSUBMIT=\"alert(&quot;sent&quot;)\">"});
}

// The style is plain throughout; lower-case names in the opening tag are covered by the test of
// the whole form.
void TstForms::opening()
{
    QFETCH(FormAttributes, form);
    QFETCH(QString, expected);
    QCOMPARE(formOpening(form, kPlain), expected);
}

// The table column picks the layout and the style column the XHTML settings, so one field value
// can serve several rows, as the text area and the checkbox do.
void TstForms::fieldMarkup_data()
{
    QTest::addColumn<FormField>("field");
    QTest::addColumn<bool>("table");
    QTest::addColumn<MarkupStyle>("style");
    QTest::addColumn<QString>("expected");

    // The maximum length stays 0 and the value empty here, and both attributes are then left out
    // instead of being written as 0 or as an empty string.
    FormField text = field(FormFieldKind::Text, QStringLiteral("user"), QStringLiteral("Name:"));
    QTest::newRow("text field, max length 0, table")
        << text << true << kPlain
        << lines({kTextRowStart, "Name:", kRowMiddle, "<INPUT TYPE=\"TEXT\" NAME=\"user\" SIZE=\"40\">", kRowEnd, ""});
    // In the flow layout the label, the break, the control and the paragraph tag take a line each.
    // With closing on, all three tags without content get the slash.
    FormField limited = text;
    limited.maxLength = 20;
    limited.value = QStringLiteral("guest");
    QTest::newRow("text field, max length 20, value, flow, closing")
        << limited << false << kClosing
        << lines({"Name:", "<BR />", "<INPUT TYPE=\"TEXT\" NAME=\"user\" VALUE=\"guest\" SIZE=\"40\" MAXLENGTH=\"20\" />",
                  "<P />"});
    // NAME is written even when it is empty, unlike VALUE, and the missing label leaves its line
    // empty instead of dropping it.
    FormField password = field(FormFieldKind::Text);
    password.password = true;
    password.size = 12;
    QTest::newRow("password field without a name, flow")
        << password << false << kPlain
        << lines({"", "<BR>", "<INPUT TYPE=\"PASSWORD\" NAME=\"\" SIZE=\"12\">", "<P>"});
    FormField quoted = field(FormFieldKind::Text, QStringLiteral("a\"b"));
    QTest::newRow("a double quote in the name")
        << quoted << false << kPlain
        << lines({"", "<BR>", "<INPUT TYPE=\"TEXT\" NAME=\"a&quot;b\" SIZE=\"40\">", "<P>"});

    // A hidden field writes VALUE even when it is empty, which a text field doesn't. It gives the
    // same bare tag in both layouts, so it gets neither a row nor a paragraph tag.
    FormField hidden = field(FormFieldKind::Hidden, QStringLiteral("id"));
    hidden.value = QStringLiteral("7");
    QTest::newRow("hidden field, table, closing: no row, no closing")
        << hidden << true << kClosing << lines({"<INPUT TYPE=\"HIDDEN\" NAME=\"id\" VALUE=\"7\">"});
    QTest::newRow("hidden field without name and value, flow")
        << field(FormFieldKind::Hidden) << false << kPlain << lines({"<INPUT TYPE=\"HIDDEN\" NAME=\"\" VALUE=\"\">"});

    // The value holds a bare LF, and the expected text has two list entries there, so the typed
    // break must come out like the breaks between the markup lines.
    FormField area = field(FormFieldKind::Area, QStringLiteral("notes"), QStringLiteral("Notes:"));
    area.value = QStringLiteral("one\ntwo");
    area.readOnly = true;
    QTest::newRow("text area, read-only, table: top-aligned label, CR LF breaks")
        << area << true << kPlain
        << lines({"<TR><TD ALIGN=\"RIGHT\" VALIGN=\"TOP\">", "Notes:", kRowMiddle,
                  "<TEXTAREA NAME=\"notes\" READONLY ROWS=\"10\" COLS=\"38\">one", "two</TEXTAREA>", kRowEnd, ""});
    // Same field with expanded attributes: READONLY gets its own name as its value, and the top
    // alignment is gone because flow has no label cell.
    QTest::newRow("text area, read-only expanded, flow")
        << area << false << kExpand
        << lines({"Notes:", "<BR>", "<TEXTAREA NAME=\"notes\" READONLY=\"READONLY\" ROWS=\"10\" COLS=\"38\">one",
                  "two</TEXTAREA>", "<P>"});

    // The one name is used three times, as NAME, as ID and as the label's FOR, which ties the text
    // to the box.
    FormField box = field(FormFieldKind::Checkbox, QStringLiteral("news"), QStringLiteral("Send news"));
    box.checked = true;
    const QString boxLine = QStringLiteral("<LABEL FOR=\"news\"><INPUT TYPE=\"CHECKBOX\" NAME=\"news\" ID=\"news\" CHECKED> "
                                           "Send news</LABEL>");
    QTest::newRow("checkbox checked, spanning row") << box << true << kPlain << lines({kSpanStart, boxLine, kRowEnd, ""});
    // For a checkbox the paragraph tag follows the label on the same line, unlike the text field,
    // where it has its own.
    QTest::newRow("checkbox checked and expanded, closing, flow")
        << box << false << MarkupStyle{false, true, true}
        << lines({"<LABEL FOR=\"news\"><INPUT TYPE=\"CHECKBOX\" NAME=\"news\" ID=\"news\" CHECKED=\"CHECKED\" /> "
                  "Send news</LABEL><P />"});
    // Without the span the row has two cells. The text belongs to the box in the second one, so
    // the first is filled with a non-breaking space and gets no ALIGN.
    FormField unspanned = box;
    unspanned.span = false;
    unspanned.checked = false;
    QTest::newRow("checkbox unchecked, without span")
        << unspanned << true << kPlain
        << lines({"<TR><TD>", "&nbsp;", kRowMiddle,
                  "<LABEL FOR=\"news\"><INPUT TYPE=\"CHECKBOX\" NAME=\"news\" ID=\"news\"> Send news</LABEL>", kRowEnd, ""});

    // A button takes three lines, and CHECKED stands between VALUE and ID. The same list serves
    // the closing and the plain rows, so the radio inputs are expected without a slash under both
    // styles; the last button has the two trailing spaces as well.
    const QStringList buttons = {
        "<LABEL FOR=\"s\">", "<INPUT TYPE=\"RADIO\" NAME=\"size\" VALUE=\"s\" ID=\"s\"> Small&nbsp;&nbsp;", "</LABEL>",
        "<LABEL FOR=\"m\">", "<INPUT TYPE=\"RADIO\" NAME=\"size\" VALUE=\"m\" CHECKED ID=\"m\"> Medium&nbsp;&nbsp;", "</LABEL>",
        "<LABEL FOR=\"l\">", "<INPUT TYPE=\"RADIO\" NAME=\"size\" VALUE=\"l\" ID=\"l\"> Large&nbsp;&nbsp;", "</LABEL>"};
    QTest::newRow("radio group of three, middle checked, spanning row, closing")
        << radioGroup(1) << true << kClosing << lines(QStringList{kSpanStart, "Size:"} + buttons + QStringList{kRowEnd, ""});
    FormField unspannedGroup = radioGroup(1);
    unspannedGroup.span = false;
    QTest::newRow("radio group without span: label row")
        << unspannedGroup << true << kPlain
        << lines(QStringList{kTextRowStart, "Size:", kRowMiddle} + buttons + QStringList{kRowEnd, ""});
    // The group's label carries the break on its own line, where the text field and the select
    // list put it on the next one.
    QTest::newRow("radio group, flow: the break on the label's line")
        << radioGroup(1) << false << kPlain << lines(QStringList{"Size:<BR>"} + buttons + QStringList{"<P>"});
    // With no buttons and -1 as the checked one, the row still appears and holds just the label.
    FormField emptyGroup = radioGroup(-1);
    emptyGroup.buttons.clear();
    QTest::newRow("radio group without buttons") << emptyGroup << true << kPlain
                                                 << lines({kSpanStart, "Size:", kRowEnd, ""});

    // Index 1 puts SELECTED on Green. The options are indented by a tab, and SIZE is 1 unless
    // visibleItems says otherwise.
    QTest::newRow("select list, Green selected, table")
        << selectList(1) << true << kPlain
        << lines({kTextRowStart, "Colour:", kRowMiddle, "<SELECT NAME=\"colour\" SIZE=\"1\">", "\t<OPTION>Red",
                  "\t<OPTION SELECTED>Green", "</SELECT>", kRowEnd, ""});
    // With -1 the list gets three options for two items: the added empty one is selected, so the
    // browser shows a blank at first.
    QTest::newRow("select list, blank chooser: an empty selected option first")
        << selectList(-1) << false << kPlain
        << lines({"Colour:", "<BR>", "<SELECT NAME=\"colour\" SIZE=\"1\">", "\t<OPTION SELECTED>", "\t<OPTION>Red",
                  "\t<OPTION>Green", "</SELECT>", "<P>"});
    QTest::newRow("select list, closing: options closed as elements")
        << selectList(0) << false << kClosing
        << lines({"Colour:", "<BR />", "<SELECT NAME=\"colour\" SIZE=\"1\">", "\t<OPTION SELECTED>Red</OPTION>",
                  "\t<OPTION>Green</OPTION>", "</SELECT>", "<P />"});
    // visibleItems becomes SIZE, 4 here, and MULTIPLE follows it. Both flag attributes are
    // expanded to name and value.
    FormField multi = selectList(0);
    multi.multiple = true;
    multi.visibleItems = 4;
    QTest::newRow("select list, multiple, expanded: SELECTED once, as its own value")
        << multi << false << kExpand
        << lines({"Colour:", "<BR>", "<SELECT NAME=\"colour\" SIZE=\"4\" MULTIPLE=\"MULTIPLE\">",
                  "\t<OPTION SELECTED=\"SELECTED\">Red", "\t<OPTION>Green", "</SELECT>", "<P>"});
    // Two blanks count as no name, and NAME then falls back to the caption Select List. The
    // selected index 0 points at nothing once the items are cleared, so one empty selected option
    // is written.
    FormField blankName = selectList(0);
    blankName.name = QStringLiteral("  ");
    blankName.items.clear();
    QTest::newRow("select list, blank name and no items")
        << blankName << false << kPlain
        << lines({"Colour:", "<BR>", "<SELECT NAME=\"Select List\" SIZE=\"1\">", "\t<OPTION SELECTED>", "</SELECT>",
                  "<P>"});

    FormField button = field(FormFieldKind::Button, QStringLiteral("go"));
    button.caption = QStringLiteral("Go");
    button.onClick = QStringLiteral("run()");
    QTest::newRow("button, table: centred row")
        << button << true << kClosing
        << lines({kCentredStart, "<INPUT TYPE=\"BUTTON\" NAME=\"go\" VALUE=\"Go\" ONCLICK=\"run()\" />", kRowEnd, ""});
    // A button leaves out its empty NAME, VALUE and ONCLICK, and in the flow layout no paragraph
    // tag follows it.
    QTest::newRow("button without anything, flow")
        << field(FormFieldKind::Button) << false << kPlain << lines({"<INPUT TYPE=\"BUTTON\">"});

    // Submit has a caption but no name and reset a name but no caption, so the row shows that the
    // empty one is left out for both.
    FormField both = field(FormFieldKind::SubmitReset);
    both.submit = true;
    both.submitCaption = QStringLiteral("Send");
    both.reset = true;
    both.resetName = QStringLiteral("r");
    QTest::newRow("submit and reset on one line")
        << both << true << kPlain
        << lines({kCentredStart, "<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\">&nbsp;&nbsp;<INPUT TYPE=\"RESET\" NAME=\"r\">",
                  kRowEnd, ""});
    FormField resetOnly = field(FormFieldKind::SubmitReset);
    resetOnly.reset = true;
    QTest::newRow("reset alone, flow") << resetOnly << false << kPlain << lines({"<INPUT TYPE=\"RESET\">"});
    QTest::newRow("neither: an empty line") << field(FormFieldKind::SubmitReset) << false << kPlain << lines({""});
}

// QFETCH declares a local variable named after the column, so field is the fetched value in here
// and hides the builder function of that name.
void TstForms::fieldMarkup()
{
    QFETCH(FormField, field);
    QFETCH(bool, table);
    QFETCH(MarkupStyle, style);
    QFETCH(QString, expected);
    QCOMPARE(formFieldMarkup(field, table, style), expected);
}

// The caption is what the wizard's list shows. The column is a QString, and Qt Test converts the
// plain literals streamed into it.
void TstForms::captions_data()
{
    QTest::addColumn<FormField>("field");
    QTest::addColumn<QString>("caption");

    QTest::newRow("named text field") << field(FormFieldKind::Text, "user") << "user";
    QTest::newRow("text field") << field(FormFieldKind::Text) << "Text Field";
    FormField password = field(FormFieldKind::Text);
    password.password = true;
    QTest::newRow("password field") << password << "Password Field";
    QTest::newRow("hidden") << field(FormFieldKind::Hidden) << "Hidden Field";
    QTest::newRow("area") << field(FormFieldKind::Area) << "Text Area";
    QTest::newRow("checkbox") << field(FormFieldKind::Checkbox) << "Checkbox";
    QTest::newRow("radio group") << field(FormFieldKind::RadioGroup) << "Radio Group";
    // A single blank is treated like no name, so the list doesn't show an empty-looking row.
    QTest::newRow("select with a blank name") << field(FormFieldKind::Select, " ") << "Select List";
    // Streaming copies the button into the row, so the later changes don't touch the earlier rows.
    // They show the precedence: name before caption before the fixed word, giving Button, then Go,
    // then go.
    FormField button = field(FormFieldKind::Button);
    QTest::newRow("button") << button << "Button";
    button.caption = QStringLiteral("Go");
    QTest::newRow("button with a caption") << button << "Go";
    button.name = QStringLiteral("go");
    QTest::newRow("named button") << button << "go";
    // For this kind the name has no say; the caption comes from the two flags alone, and is empty
    // with neither set.
    FormField submit = field(FormFieldKind::SubmitReset, "ignored");
    QTest::newRow("neither submit nor reset") << submit << "";
    submit.submit = true;
    QTest::newRow("submit") << submit << "Submit";
    submit.reset = true;
    QTest::newRow("submit and reset") << submit << "Submit/Reset";
}

void TstForms::captions()
{
    QFETCH(FormField, field);
    QFETCH(QString, caption);
    QCOMPARE(formFieldCaption(field), caption);
}

// The expected texts are written out with their CR LF pairs, because the number of breaks between
// the parts is what these rows check.
void TstForms::insertedForm_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QList<FormField>>("fields");
    QTest::addColumn<QString>("expected");

    // Without fields one empty line remains between the opening and the closing tags, in both
    // layouts.
    QTest::newRow("table layout, no fields")
        << true << QList<FormField>{}
        << QStringLiteral("<FORM METHOD=\"POST\">\r\n<TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"5\">\r\n\r\n"
                          "</TABLE>\r\n</FORM>");
    QTest::newRow("flow layout, no fields")
        << false << QList<FormField>{} << QStringLiteral("<FORM METHOD=\"POST\">\r\n\r\n</FORM>");
    const FormField text = field(FormFieldKind::Text, QString(), QStringLiteral("Name:"));
    // Behind the last row two breaks are left, which is one empty line before </TABLE>, however
    // many the field's own markup and the separator add up to.
    QTest::newRow("table layout, one text field")
        << true << QList<FormField>{text}
        << QStringLiteral("<FORM METHOD=\"POST\">\r\n<TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"5\">\r\n"
                          "<TR><TD ALIGN=\"RIGHT\">\r\nName:\r\n</TD><TD>\r\n<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"40\">\r\n"
                          "</TD></TR>\r\n\r\n</TABLE>\r\n</FORM>");
    FormField hidden = field(FormFieldKind::Hidden, QStringLiteral("h"));
    // The row is followed by three breaks and the hidden field by two, since the row's markup
    // brings one more of its own. Trimming applies at the end of the form, not between fields.
    QTest::newRow("table layout: two empty lines after a row, one after a hidden field")
        << true << QList<FormField>{text, hidden, text}
        << QStringLiteral("<FORM METHOD=\"POST\">\r\n<TABLE BORDER=\"0\" WIDTH=\"100%\" CELLPADDING=\"5\">\r\n"
                          "<TR><TD ALIGN=\"RIGHT\">\r\nName:\r\n</TD><TD>\r\n<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"40\">\r\n"
                          "</TD></TR>\r\n\r\n\r\n<INPUT TYPE=\"HIDDEN\" NAME=\"h\" VALUE=\"\">\r\n\r\n"
                          "<TR><TD ALIGN=\"RIGHT\">\r\nName:\r\n</TD><TD>\r\n<INPUT TYPE=\"TEXT\" NAME=\"\" SIZE=\"40\">\r\n"
                          "</TD></TR>\r\n\r\n</TABLE>\r\n</FORM>");
    // With neither flag set the field gives an empty line, and the result equals a form that ends
    // with the hidden field.
    FormField submit = field(FormFieldKind::SubmitReset);
    QTest::newRow("flow layout, a trailing empty submit line is trimmed")
        << false << QList<FormField>{hidden, submit}
        << QStringLiteral("<FORM METHOD=\"POST\">\r\n<INPUT TYPE=\"HIDDEN\" NAME=\"h\" VALUE=\"\">\r\n\r\n</FORM>");
}

void TstForms::insertedForm()
{
    QFETCH(bool, table);
    QFETCH(QList<FormField>, fields);
    QFETCH(QString, expected);
    FormAttributes form;
    form.tableLayout = table;
    QCOMPARE(formMarkup(form, fields, kPlain), expected);
}

// Lowering must touch tag and attribute names and leave attribute values and text alone, so the
// values here carry capitals of their own.
void TstForms::lowercaseNamesKeepValuesAndSpareTheRest()
{
    FormAttributes form;
    form.tableLayout = false;
    // The > inside the quoted script must not be taken for the end of the tag, or the rest of the
    // value would be read as text.
    form.onSubmit = QStringLiteral("return a>b && c(\"X\")");
    FormField text = field(FormFieldKind::Text, QStringLiteral("User"), QStringLiteral("<B>Name</B>:"));
    // The lone double quote is in the label's text, outside a tag. If it were taken for the start
    // of a value, the tags behind it would keep their capitals.
    FormField box = field(FormFieldKind::Checkbox, QStringLiteral("News"), QStringLiteral("Say \"yes"));
    box.checked = true;
    // Lower-case names and expansion together: checked is lowered as a name, while the CHECKED
    // added as its value keeps its capitals. The tags typed into the first label are lowered too.
    const QString markup = formMarkup(form, {text, box}, MarkupStyle{true, true, false});
    QCOMPARE(markup, QStringLiteral("<form method=\"POST\" onsubmit=\"return a>b && c(&quot;X&quot;)\">\r\n"
                                    "<b>Name</b>:\r\n<br>\r\n<input type=\"TEXT\" name=\"User\" size=\"40\">\r\n<p>\r\n\r\n"
                                    "<label for=\"News\"><input type=\"CHECKBOX\" name=\"News\" id=\"News\" "
                                    "checked=\"CHECKED\"> Say \"yes</label><p>\r\n\r\n</form>"));
}

// The style asks for lower case and closing. The expected page is put together from a plain
// opening and a closing field, so the preview drops the first wish and keeps the second.
void TstForms::previewPageStaysInCapitals()
{
    FormAttributes form;
    const FormField text = field(FormFieldKind::Text, QStringLiteral("q"));
    const QString page = formPreviewPage(form, {text}, MarkupStyle{true, false, true});
    QCOMPARE(page, QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\n") + formOpening(form, kPlain)
                       + formFieldMarkup(text, true, kClosing)
                       + QStringLiteral("\r\n</TABLE>\r\n</FORM>\r\n</BODY></HTML>\r\n"));
    // Flow layout without fields: here the preview has no empty line before </FORM>, which the
    // inserted form does have.
    form.tableLayout = false;
    QCOMPARE(formPreviewPage(form, {}, kPlain),
             QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\n<FORM METHOD=\"POST\">\r\n</FORM>\r\n</BODY></HTML>\r\n"));
}

void TstForms::insertPutsCaretBehindForm()
{
    // The text area's typed LF is a CR LF in the inserted text, so the caret lands right behind it.
    MemoryEditor editor;
    // The brackets mark the selection, which the form replaces, so x is gone afterwards; the bar
    // in the result is the caret.
    marked::load(editor, QStringLiteral("a[x]b"));
    FormAttributes form;
    form.tableLayout = false;
    FormField area = field(FormFieldKind::Area);
    // Both a bare LF and a bare CR become CR LF. The value grows from 5 to 7 characters, so a
    // caret computed from the typed length would stop two short of the end.
    area.value = QStringLiteral("1\n2\r3");
    insertForm(editor, form, {area}, kPlain);
    QCOMPARE(marked::show(editor),
             QStringLiteral("a<FORM METHOD=\"POST\">\r\n\r\n<BR>\r\n<TEXTAREA NAME=\"\" ROWS=\"10\" COLS=\"38\">1\r\n2\r\n3"
                            "</TEXTAREA>\r\n<P>\r\n\r\n</FORM>|b"));
}

void TstForms::fieldListMovesAndDeletes()
{
    FormFieldList list;
    QVERIFY(!list.canDelete() && !list.deleteCurrent()); // nothing focused, nothing to remove
    for (const char *name : {"a", "b", "c"})
        list.append(field(FormFieldKind::Text, QString::fromLatin1(name)));
    // Appending doesn't focus the new row, so the moves and the deletion still refuse although
    // three rows exist.
    QCOMPARE(list.current(), -1);
    QVERIFY(!list.moveUp() && !list.moveDown() && !list.deleteCurrent());
    // Joins the one-letter names, so the order of the list can be compared as one short string.
    const auto names = [&list] {
        QString out;
        for (const FormField &f : list.fields())
            out += f.name;
        return out;
    };

    // From abc the first move down gives bac with the focus on row 1, the second bca with the
    // focus on row 2. The focus travels with the moved field, so repeated moves carry the same one
    // along.
    list.setCurrent(0);
    QVERIFY(!list.canMoveUp() && list.canMoveDown() && list.canDelete());
    QVERIFY(list.moveDown());
    QCOMPARE(names(), QStringLiteral("bac"));
    QCOMPARE(list.current(), 1);
    QVERIFY(list.moveDown());
    QVERIFY(!list.canMoveDown() && !list.moveDown());
    QCOMPARE(names(), QStringLiteral("bca"));
    QVERIFY(list.moveUp());
    QCOMPARE(names(), QStringLiteral("bac"));

    // Deleting the last row focuses the new last one; the buttons follow.
    list.setCurrent(2);
    // The focus was on row 2 of bac. That row no longer exists after the deletion, so the focus
    // goes to row 1, now the last.
    QVERIFY(list.deleteCurrent());
    QCOMPARE(names(), QStringLiteral("ba"));
    QCOMPARE(list.current(), 1);
    QVERIFY(!list.canMoveDown() && list.canMoveUp());
    // Deleting the first of two keeps the focus on row 0, where the next field has moved up. As
    // the single row left it can be deleted but not moved.
    list.setCurrent(0);
    QVERIFY(list.deleteCurrent());
    QCOMPARE(list.current(), 0);
    QVERIFY(!list.canMoveUp() && !list.canMoveDown());
    QVERIFY(list.deleteCurrent());
    // Emptying the list puts the focus back to -1, the same state as at the start.
    QCOMPARE(list.current(), -1);
    QVERIFY(!list.canDelete() && !list.deleteCurrent());
    list.setCurrent(5); // no such row
    QCOMPARE(list.current(), -1);
}

// Starts with a QCoreApplication, without widgets or a display, so code reached from these tests
// must not create a window.
QTEST_GUILESS_MAIN(TstForms)
#include "tst_forms.moc"

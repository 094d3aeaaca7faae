// The form wizard: a form of 10,000 fields and a select list of 100,000 options built and put into
// the editor control (floor: a bare QScintilla widget taking the same text), and the preview after
// one more field in a form of 1,000 and after a move (floor: the same browser reloading that page file).
#include "Bench.h"

#include "editor/zkRichEdit.h"
#include "html/MarkupCommands.h"
#include "platform/TextFile.h"
#include "web/SafeWebPage.h"
#include "wizards/FormMarkup.h"
#include "wizards/FormWizard.h"

#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QListWidget>
#include <QWebEngineView>

namespace {

/** Fields of every kind in turn, as the dialogs would leave them. */
QList<FormField> mixedFields(int count)
{
    QList<FormField> fields;
    fields.reserve(count);
    for (int i = 0; i < count; ++i) {
        FormField f;
        f.kind = FormFieldKind(i % 8);
        f.name = QStringLiteral("field%1").arg(i);
        f.label = QStringLiteral("Field number %1:").arg(i);
        f.value = QStringLiteral("value %1").arg(i);
        f.buttons = {{QStringLiteral("a"), QStringLiteral("First")}, {QStringLiteral("b"), QStringLiteral("Second")}};
        f.checkedButton = 1;
        f.items = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
        f.selectedItem = 0;
        f.submit = f.reset = true;
        fields.append(f);
    }
    return fields;
}

/** Runs start and waits for the page's next successful load (at most a minute). */
void untilLoaded(QWebEnginePage *page, const std::function<void()> &start)
{
    QEventLoop loop;
    const auto done = QObject::connect(page, &QWebEnginePage::loadFinished, &loop, [&loop](bool ok) {
        if (ok)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    start();
    loop.exec();
    QObject::disconnect(done);
}

/** The editor part of one scenario: the text into a bare control and into ours, at the caret. */
void intoEditor(const QString &label, const QString &text)
{
    const QString page = QStringLiteral("<HTML>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    QsciScintilla bare;
    bare.setText(page);
    bare.setCursorPosition(2, 0);
    const double floor = bench::timeIt([&] { bare.insert(text); });
    bench::report(QStringLiteral("floor: %1 into a bare QsciScintilla").arg(label), text.size() * 2, floor);
    TzkRichEdit editor;
    editor.loadText(page);
    editor.setSelection(16, 0);
    const double t = bench::timeIt([&] { insertAtCaret(editor, text); });
    bench::report(QStringLiteral("insert %1 at the caret").arg(label), text.size() * 2, t,
                  QStringLiteral("%1x the floor").arg(t / floor, 0, 'f', 2));
}

} // namespace

QUILLO_BENCH("form-wizard")
{
    FormAttributes form;
    const MarkupStyle style{true, true, true};

    const QList<FormField> fields = mixedFields(10000);
    QString markup;
    double t = bench::timeIt([&] { markup = formMarkup(form, fields, style); });
    bench::report(QStringLiteral("formMarkup: 10,000 fields, table layout, lower case, XHTML"), markup.size() * 2, t);
    intoEditor(QStringLiteral("the 10,000-field form"), markup);

    FormField select;
    select.kind = FormFieldKind::Select;
    select.name = QStringLiteral("big");
    for (int i = 0; i < 100000; ++i)
        select.items << QStringLiteral("Option %1").arg(i);
    select.selectedItem = 50000;
    QString selectMarkup;
    t = bench::timeIt([&] { selectMarkup = formMarkup(form, {select}, style); });
    bench::report(QStringLiteral("formMarkup: a select of 100,000 options"), selectMarkup.size() * 2, t);
    intoEditor(QStringLiteral("the 100,000-option select"), selectMarkup);

    // The preview: a wizard on its fields page with 1,000 fields, then one more (until the page has
    // laid it out), then a move (the whole page loaded again). The floor: the browser reloading the
    // same page file.
    TFrmWizard wizard;
    wizard.resize(800, 600);
    wizard.show();
    untilLoaded(wizard.previewPage(), [&] { wizard.butNextClick(); });
    for (const FormField &f : mixedFields(1000))
        wizard.addField(f);
    untilLoaded(wizard.previewPage(), [&] { wizard.RefreshBrowser1Click(); });
    FormField one;
    one.name = QStringLiteral("one more");
    const double added = bench::timeIt([&] {
        wizard.addField(one);
        bool done = false;
        wizard.previewPage()->runJavaScript(QStringLiteral("document.forms[0].elements.length + document.body.offsetHeight"),
                                            [&done](const QVariant &) { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    const qint64 pageBytes = QFileInfo(wizard.previewFile()).size();
    wizard.Tree->setCurrentRow(0);
    const double moved = bench::timeIt([&] { untilLoaded(wizard.previewPage(), [&] { wizard.butDownClick(); }); });

    QWebEngineView floorView;
    floorView.setPage(new TSafeWebPage(&floorView));
    floorView.resize(800, 600);
    floorView.show();
    const QUrl file = QUrl::fromLocalFile(wizard.previewFile());
    untilLoaded(floorView.page(), [&] { floorView.load(file); });
    const double floor = bench::timeIt([&] {
        untilLoaded(floorView.page(), [&] { floorView.page()->triggerAction(QWebEnginePage::ReloadAndBypassCache); });
    });
    bench::report(QStringLiteral("floor: the browser reloads the 1,001-field page file"), pageBytes, floor);
    bench::report(QStringLiteral("preview after one added field, 1,000-field form"), pageBytes, added,
                  QStringLiteral("%1x the floor (goal: under 100 ms)").arg(added / floor, 0, 'f', 2));
    bench::report(QStringLiteral("preview after a move, 1,001-field form (page loaded)"), pageBytes, moved,
                  QStringLiteral("%1x the floor").arg(moved / floor, 0, 'f', 2));
    wizard.close();
}

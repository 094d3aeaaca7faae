// Runs the AutoComplete analysis on arbitrary text, caret and selection, as a classic page, an HTML5
// page or a style sheet, accepts a row of what it offers, and checks what the analysis promises: the
// text untouched, the selection inside it, the tag list's two forms row for row, a typed name's
// part before the caret.
#include "FuzzCheck.h"
#include "app/Settings.h"
#include "editor/MemoryEditor.h"
#include "html/AutoCompAnalysis.h"
#include "html/AutoCompInsert.h"
#include "html/AutoCompStyles.h"
#include "html/AutoCompTyping.h"
#include "platform/PromptService.h"
#include "wizards/TagWriter.h"

#include <QString>

#include <cstdint>
#include <cstring>

namespace {

// Fixed answers in place of dialogs, so accepting a row never waits for a user: messages get OK,
// while file, folder and colour choices count as cancelled.
class AnsweringPrompts : public PromptService
{
public:
    int message(const QString &, const QString &, MsgIcon, int) override { return MsgOk; }
    std::optional<QString> input(const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("frame");
    }
    bool openFile(FileDialogState &) override { return false; }
    bool saveFile(FileDialogState &) override { return false; }
    std::optional<QString> folder(const QString &, const QString &) override { return std::nullopt; }
    std::optional<quint32> color(quint32) override { return std::nullopt; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    const int caret = data[0] | (data[1] << 8);
    const int length = data[2] % 8;
    const uint8_t flags = data[3];
    const int row = data[4];
    data += 5;
    size -= 5;
    // Odd flags read raw UTF-16 (lone surrogates, NULs), even flags UTF-8 text.
    QString text;
    if (flags & 1) {
        text = QString(qsizetype(size / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data, size / 2 * sizeof(QChar));
    } else {
        text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    settings().lowercaseTags = flags & 2;
    settings().xmlExpand = flags & 4;
    settings().xmlClosing = flags & 8;

    MemoryEditor editor(text);
    const QString before = editor.text();
    editor.setSelection(caret % (int(before.size()) + 1), length);

    const auto kind = static_cast<autocomp::DocumentKind>((flags >> 4) % 3);
    const int caretBefore = editor.selStart();
    const autocomp::Offer offer = autocomp::analyseAutoComplete(editor, QString(), markupStyle(settings()), kind);
    check(editor.text() == before);
    check(editor.repaintSuspended() == 0);
    check(editor.selStart() >= 0 && editor.selStart() + editor.selLength() <= before.size());
    if (offer.list.stemStart >= 0) {
        check(offer.anchor == offer.list.stemStart);
        check(offer.list.stemLength >= 0 && offer.list.stemStart + offer.list.stemLength == caretBefore);
    } else {
        check(offer.anchor == editor.selStart());
    }
    // The list while typing reads the same text and leaves it as it is.
    const std::optional<autocomp::OfferedList> typed = autocomp::stemOffer(
        editor, kind, autocomp::StemRequest::Typing, markupStyle(settings()), [&] { return QStringList{before}; });
    check(editor.text() == before);
    if (typed)
        check(typed->stemStart >= 0 && typed->stemStart + typed->stemLength == editor.selStart());
    check((offer.action == autocomp::Offer::Action::Popup) == !offer.list.rows.isEmpty());
    if (offer.list.kind == autocomp::ListKind::Tags && !offer.list.rows.isEmpty())
        check(offer.list.marked.size() == offer.list.rows.size());

    const QStringList words = autocomp::selectorWords(autocomp::collectStyleText(before, QString()));
    for (const QString &word : words)
        check(!word.isEmpty() && !word.contains(QLatin1Char(',')) && !word.contains(QLatin1Char(' ')));

    if (!offer.list.rows.isEmpty()) {
        AnsweringPrompts prompts;
        autocomp::acceptRow(editor, offer.list, row % offer.list.rows.size(), prompts, markupStyle(settings()));
        check(editor.selStart() >= 0 && editor.selStart() + editor.selLength() <= editor.textLength());
    }
    return 0;
}

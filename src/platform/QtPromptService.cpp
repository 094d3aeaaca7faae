/*
 * Asks the user through modal Qt dialogs and turns the answers into the program's own types. Open
 * and save share one routine that fills a QFileDialog from the caller's state, runs it and writes
 * the choice back. Filter text and button bits are translated to Qt's forms on the way in, the
 * filter position and the pressed button back on the way out. Nothing is kept between calls; what
 * must be remembered lives in the state the caller passes.
 */
#include "platform/QtPromptService.h"

#include "platform/DialogOwner.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Changes state only after the dialog has closed. On cancel just filterIndex can change; fileName
// and folder keep their old values.
bool runFileDialog(FileDialogState &state, bool save)
{
    QFileDialog dialog(dialogOwner(), state.title, state.folder);
    const QStringList filters = QtPromptService::nameFilters(state.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1 and may not fit this filter: with three filters, 0 selects the
    // first and 9 the third. An empty list is skipped because clamp needs an upper bound of at
    // least 1.
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.value(std::clamp(state.filterIndex, 1, int(filters.size())) - 1));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(state.defaultExt);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!state.fileName.isEmpty())
        dialog.selectFile(state.fileName);
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // The filter picked is kept even when the dialog is cancelled.
    const qsizetype picked = filters.indexOf(dialog.selectedNameFilter());
    if (picked >= 0)
        state.filterIndex = int(picked) + 1;
    if (!accepted)
        return false;
    state.fileName = dialog.selectedFiles().first();
    state.folder = dialog.directory().absolutePath();
    return true;
}

} // namespace

// Takes the parts in pairs of caption and patterns. A last caption without patterns is dropped, so
// "A|*.a|B" gives just "A (*.a)".
QStringList QtPromptService::nameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A caption that already lists its patterns ("All files (*.*)") lists them once.
        QString caption = parts[i];
        // Stops at the first spelling that matches, so a caption loses one list at most: "Web
        // (*.htm, *.html)" becomes "Web" on the third try.
        for (const QString &separator : {QStringLiteral(";"), QStringLiteral(" "), QStringLiteral(", ")}) {
            const QString listed = QStringLiteral(" (") + patterns.join(separator) + QLatin1Char(')');
            if (caption.endsWith(listed)) {
                caption.chop(listed.size());
                break;
            }
        }
        // Comes after the caption check, which has to compare the patterns as the caller wrote
        // them. As a wildcard "*.*" wants a dot in the name, which would hide files without an
        // extension.
        for (QString &pattern : patterns) {
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result << caption + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

int QtPromptService::message(const QString &caption, const QString &text, MsgIcon icon, int buttons)
{
    QMessageBox box(boxIcon(icon), caption, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                    QMessageBox::NoButton, dialogOwner(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const std::pair<int, QMessageBox::StandardButton> map[] = {
        {MsgOk, QMessageBox::Ok}, {MsgYes, QMessageBox::Yes}, {MsgNo, QMessageBox::No}, {MsgCancel, QMessageBox::Cancel}};
    for (const auto &[ours, qt] : map) {
        if (buttons & ours)
            box.addButton(qt);
    }
    if (!(buttons & (MsgOk | MsgYes | MsgNo | MsgCancel)))
        box.addButton(QMessageBox::Ok);
    box.exec();
    // A box closed without a button gives NoButton here, which matches no row of the map and so
    // ends as MsgCancel.
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto &[ours, qt] : map) {
        if (pressed == qt)
            return ours;
    }
    return MsgCancel;
}

std::optional<QString> QtPromptService::input(const QString &caption, const QString &prompt, const QString &initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(dialogOwner(), caption, prompt, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

bool QtPromptService::openFile(FileDialogState &state)
{
    return runFileDialog(state, false);
}

bool QtPromptService::saveFile(FileDialogState &state)
{
    return runFileDialog(state, true);
}

std::optional<QString> QtPromptService::folder(const QString &caption, const QString &start)
{
    // The caption can be a sentence, which a title bar cuts: it stands whole above the folder view.
    QDialog box(dialogOwner());
    box.setObjectName(QStringLiteral("FolderDialog"));
    box.setWindowTitle(caption);
    auto *text = new QLabel(caption, &box);
    text->setObjectName(QStringLiteral("FolderPrompt"));
    text->setWordWrap(true);
    auto *view = new QFileDialog(&box, caption, start);
    // As a plain widget the file dialog sits in the box's layout instead of opening its own
    // window. A native dialog could not be embedded like this.
    view->setWindowFlags(Qt::Widget);
    view->setOption(QFileDialog::DontUseNativeDialog);
    view->setOption(QFileDialog::ShowDirsOnly);
    view->setFileMode(QFileDialog::Directory);
    // The view has the buttons that choose and cancel. Its result code closes the outer box, so
    // box.exec() returns what the user did in the view.
    QObject::connect(view, &QDialog::finished, &box, &QDialog::done);
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(text);
    layout->addWidget(view, 1);
    box.resize(box.sizeHint().expandedTo(QSize(560, 400)));
    if (box.exec() != QDialog::Accepted || view->selectedFiles().isEmpty())
        return std::nullopt;
    return view->selectedFiles().first();
}

std::optional<quint32> QtPromptService::color(quint32 initial)
{
    // Red is the low byte: 0x336699 starts with red 0x99, green 0x66 and blue 0x33. The top byte
    // is ignored.
    const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF), int((initial >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start, dialogOwner());
    if (!chosen.isValid())
        return std::nullopt;
    return quint32(chosen.red()) | (quint32(chosen.green()) << 8) | (quint32(chosen.blue()) << 16);
}

/*
 * Shows the hits of a running search in a docked list and reports the row to open. start() clears
 * the model and starts the job; the job's found batches go through arrived() into the model, and
 * its finished signal through ended() into the title. Both the title's count and the position F3
 * goes on from are read from the model and the list, so no separate counters have to be kept in
 * step. Escape stops a running search first and hides the panel when none runs.
 */
#include "findfiles/FindInFilesPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

/** Draws a row with its occurrence in bold. */
class HitDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw the row without its text, then draws the text itself in three parts:
    // before, in and after the occurrence. For "ab foo cd" with start 3 and length 3 these are "ab
    // ", "foo" in bold and " cd".
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        // Emptied so that the style paints background, selection and focus but no text, which
        // would otherwise lie under the text drawn below.
        opt.text.clear();
        QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        // The clamps keep start and start + length within the text, as first() and sliced()
        // require: for 10 characters, start 8 and length 5 give length 2.
        const int start = std::clamp(index.data(FileHitModel::MatchStartRole).toInt(), 0, int(text.size()));
        const int length = std::clamp(index.data(FileHitModel::MatchLengthRole).toInt(), 0, int(text.size()) - start);
        QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget).adjusted(2, 0, -2, 0);
        painter->save();
        painter->setClipRect(rect);
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        QFont bold = opt.font;
        bold.setBold(true);
        const QStringView parts[3] = {QStringView(text).first(start), QStringView(text).sliced(start, length),
                                      QStringView(text).sliced(start + length)};
        for (int i = 0; i < 3 && rect.width() > 0; ++i) {
            painter->setFont(i == 1 ? bold : opt.font);
            const QString part = parts[i].toString();
            painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, part);
            // Moves the left edge past the part just drawn, measured in the font it was drawn
            // with. The right edge stays, so the width shrinks, and the loop ends once no room is
            // left.
            rect.setLeft(rect.left() + QFontMetrics(painter->font()).horizontalAdvance(part));
        }
        painter->restore();
    }
};

} // namespace

void FileHitList::keyPressEvent(QKeyEvent *event)
{
    // Plain Escape goes no further than this signal; Escape with a modifier and other keys keep
    // the list's usual handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit escapePressed();
        return;
    }
    QListView::keyPressEvent(event);
}

FindInFilesPanel::FindInFilesPanel(QWidget *parent)
    : QDockWidget(tr("Find in Files"), parent),
      m_list(new FileHitList(this)),
      m_model(new FileHitModel(this)),
      m_job(new FileSearchJob(this))
{
    setObjectName(QStringLiteral("FindInFilesPanel1"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_list->setObjectName(QStringLiteral("FindInFilesList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new HitDelegate(m_list));
    // Lets the view measure one row instead of each, which matters with up to kMostFileHits rows.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTextElideMode(Qt::ElideNone);
    setWidget(m_list);

    connect(m_job, &FileSearchJob::found, this, &FindInFilesPanel::arrived);
    connect(m_job, &FileSearchJob::finished, this, &FindInFilesPanel::ended);
    connect(m_list, &FileHitList::escapePressed, this, &FindInFilesPanel::escape);
    connect(m_list, &QListView::activated, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit openRequested(m_model->hit(index.row()));
    });
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // visibilityChanged(false) also comes when the dock is merely covered by another tab;
        // isHidden() tells a real hide or close apart, and only that stops the search.
        if (!visible && isHidden())
            m_job->stop();
    });
}

void FindInFilesPanel::start(const FileSearchRequest &request)
{
    m_request = request;
    // Emptied before the title is set and the job started, so the title begins at 0 matches and
    // arrived() can recognise the first batch.
    m_model->reset(request.folder);
    show();
    raise();
    updateTitle(tr("searching..."));
    m_job->start(request);
}

bool FindInFilesPanel::selectNext()
{
    // With no current row it begins at row 0. At the end the current row stays, so a call made
    // after more hits have arrived goes on from there.
    const int row = m_list->currentIndex().isValid() ? m_list->currentIndex().row() + 1 : 0;
    if (row >= m_model->rowCount())
        return false;
    m_list->setCurrentIndex(m_model->index(row));
    return true;
}

void FindInFilesPanel::arrived(const QList<FileHit> &hits)
{
    // Read before appending. Only the batch that fills an empty list takes the focus; later ones
    // leave the user's row and focus alone.
    const bool first = m_model->rowCount() == 0;
    m_model->append(hits);
    updateTitle(tr("searching..."));
    if (first && m_model->rowCount() > 0) {
        m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus();
    }
}

void FindInFilesPanel::ended(const FileSearchSummary &summary)
{
    QString state = tr("%1 files searched").arg(QLocale().toString(summary.files));
    // The limit is tested before stopped, so its message wins if both flags are set.
    if (summary.limited)
        state = tr("stopped at the first %1").arg(QLocale().toString(kMostFileHits));
    else if (summary.stopped)
        state = tr("stopped");
    updateTitle(state);
}

void FindInFilesPanel::escape()
{
    if (m_job->isRunning())
        m_job->stop();
    else
        hide();
}

void FindInFilesPanel::updateTitle(const QString &state)
{
    const int count = m_model->rowCount();
    const QString matches = count == 1 ? tr("1 match") : tr("%1 matches").arg(QLocale().toString(count));
    setWindowTitle(tr("Find in Files - %1 (%2)").arg(matches, state));
}

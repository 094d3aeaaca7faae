// The folder bar's file list on a folder of 100,000 files: from setting the folder to the filled
// list, beside `ls -f | wc -l` on the same folder (one directory read, no status reads, no sorting),
// with the memory each listed entry costs.
#include "Bench.h"

#include "folders/FileListModel.h"
#include "folders/zkFileListView.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kFiles = 100000;

// Heap in use: what the listed entries, the model and the view's per-row items hold.
qint64 heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Names as a site's folder has them, with sizes from bytes to megabytes (sparse files: no data written).
QString makeFolder()
{
    const QString folder = bench::scratchPath(QStringLiteral("folder100k"));
    QDir().mkpath(folder);
    static const char *const kExtensions[] = {".htm", ".html", ".txt", ".css", ".js", ".png", ".jpg", ".xyz", ".php", ""};
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray path = QFile::encodeName(folder) + "/Page-" + QByteArray::number(i * 7919 % kFiles).rightJustified(6, '0')
                                + kExtensions[i % 10];
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ftruncate(fd, (i * 37LL) % 3000000) != 0)
            qFatal("cannot make the bench folder");
        ::close(fd);
    }
    return folder;
}

void listOnce(const QString &label, const QString &folder, bool singleColumn, const QString &mask, double floor)
{
    TzkFileListView view;
    view.setSingleColumn(singleColumn);
    view.setMask(mask);
    view.resize(300, 600);
    view.show();
    QApplication::processEvents();
    const qint64 before = heapBytes();
    const double t = bench::timeIt([&] {
        view.setFolder(folder);
        QApplication::processEvents(); // the view lays out and paints the first page
    });
    const int items = view.fileModel()->rowCount();
    const qint64 grown = heapBytes() - before;
    bench::report(label, 0, t,
                  QStringLiteral("%1 items, %2x ls, %3 bytes per entry (goal: under 1 s, 10x ls, 300 bytes)")
                      .arg(items)
                      .arg(t / floor, 0, 'f', 1)
                      .arg(items > 0 ? grown / items : 0));
}

} // namespace

QUILLO_BENCH("folders-list-100k")
{
    const QString folder = makeFolder();
    const QString ls = QStringLiteral("cd '%1' && ls -f | wc -l > /dev/null").arg(folder);
    bench::timeCommand(ls); // the directory in the cache for both sides
    const double floor = bench::timeCommand(ls);
    bench::report(QStringLiteral("floor: ls -f | wc -l, 100,000 files"), 0, floor);
    {
        FileTypeTable types;
        const double t = bench::timeIt([&] { readDirectory(folder + QLatin1Char('/'), ListingOptions(), types); });
        bench::report(QStringLiteral("directory read and sort only (no view)"), 0, t,
                      QStringLiteral("%1x ls").arg(t / floor, 0, 'f', 1));
    }
    listOnce(QStringLiteral("file list, folder bar layout, all files"), folder, true, QStringLiteral("*.*"), floor);
    listOnce(QStringLiteral("file list, five columns, all files"), folder, false, QStringLiteral("*.*"), floor);
    listOnce(QStringLiteral("file list, folder bar layout, web and text mask"), folder, true,
             QStringLiteral("*.txt;*.htm;*.html;*.shtm;*.shtml;*.asp;*.hta;*.wml;*.xml;*.js;*.asa;*.css"), floor);
}

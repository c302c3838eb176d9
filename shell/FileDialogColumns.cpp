#include "shell/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// QFileSystemModel formats sizes and dates with the desktop's locale and
// sizes in KiB; this view of it speaks the program's locale instead.
class JapaneseColumns final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    enum Column { Name = 0, Size = 1, Type = 2, Modified = 3 };

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == Size)
            return files->isDir(source) ? QString() : FileSizeText(files->size(source));
        const QDateTime modified = files->lastModified(source);
        return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
    }
};

}  // namespace

QString FileSizeText(qint64 bytes)
{
    const qint64 kb = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
    return QLocale().toString(kb) + QStringLiteral(" KB");
}

void ShowJapaneseColumns(QFileDialog& dialog)
{
    dialog.setProxyModel(new JapaneseColumns(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    // The widest text each column shows: its header with the sort arrow, or
    // a long value; the type of a project workbook is the one that matters.
    const QString samples[] = {
        QString(), FileSizeText(999'999LL * 1024),
        QMimeDatabase().mimeTypeForName(QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"))
            .comment(),
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat)};
    const QStyle* style = view->style();
    const int padding = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                        style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 16;
    for (int column = JapaneseColumns::Size; column <= JapaneseColumns::Modified; ++column) {
        const QString title = header->model() ? header->model()->headerData(column, Qt::Horizontal).toString() : QString();
        const int wanted = std::max(header->fontMetrics().horizontalAdvance(title),
                                    view->fontMetrics().horizontalAdvance(samples[column])) +
                           padding;
        // A column the user widened in an earlier dialog stays as wide.
        if (header->sectionSize(column) < wanted)
            header->resizeSection(column, wanted);
    }
    // Once the dialog stands on the screen, it grows to the right until every
    // column is in view, as far as the screen allows.
    QTimer::singleShot(0, &dialog, [&dialog, view, header] {
        // The places on the left show their Japanese names whole.
        auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        if (places && splitter && splitter->count() == 2) {
            const int wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8;
            QList<int> sizes = splitter->sizes();
            if (sizes[0] < wanted) {
                sizes[1] = std::max(0, sizes[1] - (wanted - sizes[0]));
                sizes[0] = wanted;
                splitter->setSizes(sizes);
            }
        }
        int columns = 0;
        for (int column = 0; column < header->count(); ++column)
            if (!header->isSectionHidden(column))
                columns += header->sectionSize(column);
        const int missing = columns - view->viewport()->width();
        if (missing <= 0)
            return;
        int width = dialog.width() + missing;
        if (const QScreen* screen = dialog.screen())
            width = std::min(width, screen->availableGeometry().right() - dialog.frameGeometry().left() -
                                        (dialog.frameGeometry().width() - dialog.width()));
        if (width > dialog.width())
            dialog.resize(width, dialog.height());
    });
}

#include "shell/FileDialogColumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>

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
    // a long value.
    const QString samples[] = {{},
                               FileSizeText(999'999LL * 1024),
                               QStringLiteral("Excel 2007 スプレッドシート"),
                               QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat)};
    const int padding = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                        view->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 16;
    for (int column = JapaneseColumns::Size; column <= JapaneseColumns::Modified; ++column) {
        const QString title = header->model() ? header->model()->headerData(column, Qt::Horizontal).toString() : QString();
        const int wanted = std::max(header->fontMetrics().horizontalAdvance(title),
                                    view->fontMetrics().horizontalAdvance(samples[column])) +
                           padding;
        // A column the user widened in an earlier dialog stays as wide.
        if (header->sectionSize(column) < wanted)
            header->resizeSection(column, wanted);
    }
}

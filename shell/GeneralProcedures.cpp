#include "shell/GeneralProcedures.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <filesystem>
#include <system_error>

bool FileExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    // A path that cannot be examined counts as no file.
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error) && !error;
}

QPoint FileDialogPlacement(QSize screenPixels)
{
    // Halves go to the even neighbour, as the window system's conversion does.
    const double x = std::nearbyint(screenPixels.width() / 2.0 - 300.0);
    const double y = std::nearbyint(screenPixels.height() / 2.0 - 150.0);
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

QPoint FileDialogPlacement()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return FileDialogPlacement(screen ? screen->geometry().size() : QSize(1024, 768));
}

BusyPointer::BusyPointer()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    Restore();
}

void BusyPointer::Restore()
{
    if (on_) {
        QGuiApplication::restoreOverrideCursor();
        on_ = false;
    }
}

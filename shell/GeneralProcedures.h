#pragma once
// Small procedures shared by the commands.

#include <QPoint>
#include <QSize>

#include <string>

// True when a file (not a folder) exists at the path.
bool FileExists(const std::string& path);

// Top-left corner of a file dialog in screen pixels: 300 pixels left of and
// 150 above the screen's centre, halves rounded to even (1024x768 -> 212, 234).
QPoint FileDialogPlacement(QSize screenPixels);
// The same for the primary screen.
QPoint FileDialogPlacement();

// The hourglass for the length of a command, also when it fails. Restore()
// gives the pointer back early, where the user is about to be told something.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Restore();

private:
    bool on_ = true;
};

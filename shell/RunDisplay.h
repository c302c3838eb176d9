#pragma once
// What a run shows while it works, as the command that started it hands it
// over: the text of the first status panel, the progress bar, the busy
// picture and the messages the run shows itself (message 10 when no
// embedment length is found). A run knows nothing else of where it is
// shown: Calculate passes the main window's, a test or a benchmark one that
// records, so that a run needs no window.

#include "shell/MessageCatalogue.h"

#include <string>

class RunDisplay {
public:
    virtual ~RunDisplay() = default;

    // The first panel of the status bar (UTF-8).
    virtual void SetStatusText(const std::string& text) = 0;
    // The progress bar: its range, its value (within that range) and
    // whether it shows.
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void SetProgressVisible(bool visible) = 0;
    virtual void SetBusyPicture(bool show) = 0;
    // One of the program's messages, in its button style.
    virtual void ShowMessage(msg::Code code, msg::Style style) = 0;
};

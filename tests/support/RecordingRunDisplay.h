#pragma once
// A run's display that shows nothing and keeps what the run showed: the
// status texts and progress values in their order, the bar as it stands,
// the busy picture and the messages. Shared by the tests and the benchmarks
// that calculate without a window.

#include "shell/RunDisplay.h"

#include <string>
#include <utility>
#include <vector>

class RecordingRunDisplay final : public RunDisplay {
public:
    void SetStatusText(const std::string& text) override
    {
        status = text;
        statuses.push_back(text);
    }
    void SetProgressRange(int min, int max) override
    {
        minimum = min;
        maximum = max;
    }
    void SetProgress(int v) override
    {
        value = v;
        values.push_back(v);
        // The status the bar shows each value under.
        statusAtValue.push_back(status);
    }
    void SetProgressVisible(bool v) override { visible = v; }
    void SetBusyPicture(bool show) override { busy = show; }
    void ShowMessage(msg::Code code, msg::Style style) override { messages.emplace_back(code, style); }

    std::string status;
    std::vector<std::string> statuses;
    std::vector<int> values;
    std::vector<std::string> statusAtValue;
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    bool visible = false;
    bool busy = false;
    std::vector<std::pair<msg::Code, msg::Style>> messages;
};

/*
 * Implements the main-window port by forwarding each call to the program's single main window,
 * reached through MainWindow() on every call, so the first call through the port creates and loads
 * that window. MainPort hands out one adapter that holds no state of its own. MainPortLoaded asks
 * the form registry instead, so it can test for the window without creating it.
 */
#include "shell/MainWindowPort.h"

#include "shell/MDIFrmMain.h"

#include <QMenu>
#include <QProgressBar>

namespace {

class MainWindowAdapter final : public MainWindowPort {
public:
    void SetProgressRange(int minimum, int maximum) override
    {
        QProgressBar& bar = *MainWindow().ProgressBar1;
        bar.setMinimum(minimum);
        bar.setMaximum(maximum);
    }
    int ProgressValue() const override { return MainWindow().ProgressBar1->value(); }
    void SetProgress(int value) override { MainWindow().ProgressBar1->setValue(value); }
    void SetProgressVisible(bool visible) override { MainWindow().ProgressBar1->setVisible(visible); }
    QString StatusText() const override { return MainWindow().StatusText(); }
    void SetStatusText(const QString& text) override { MainWindow().SetStatusText(text); }
    void SetBusyPicture(bool show) override { MainWindow().SetBusyPicture(show); }
    void ApplyUiState(UiEvent event, const QString& windowKey) override
    {
        MainWindow().ApplyUiState(event, windowKey);
    }
    void SetButtonPressed(const QString& key, bool pressed) override { MainWindow().SetButtonPressed(key, pressed); }
    void PopupEditMenu() override { MainWindow().PopupEditMenu(); }
    void SetRowEditCommands(std::function<void(const Project&)> deleteRow,
                            std::function<void(const Project&)> insertRow) override
    {
        // The pair is stored on the main window and replaces any earlier pair; MenuSakujo_Click
        // and MenuSonyu_Click call each one only when it is set.
        MainWindow().RowDeleteCommand = std::move(deleteRow);
        MainWindow().RowInsertCommand = std::move(insertRow);
    }
    Project& CurrentProject() override { return MainWindow().CurrentProject(); }
    QMdiArea* DocumentArea() override { return MainWindow().MdiArea(); }
};

}  // namespace

MainWindowPort& MainPort()
{
    // A function-local static, built on the first call and returned on every later one, so every
    // kind shares the same adapter.
    static MainWindowAdapter port;
    return port;
}

bool MainPortLoaded()
{
    return controls::IsLoaded<MDIFrmMain>();
}

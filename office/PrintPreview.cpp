#include "office/PrintPreview.h"

#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace office {

namespace {
std::function<void(QPrintPreviewDialog&)>& Hook()
{
    static std::function<void(QPrintPreviewDialog&)> hook;
    return hook;
}
}  // namespace

void SetPreviewDialogHook(std::function<void(QPrintPreviewDialog&)> hook)
{
    Hook() = std::move(hook);
}

void PreviewSheetAndClose(std::shared_ptr<ExcelApplication>& app, std::string_view sheetName)
{
    // Whatever happens, the preview copy is closed unsaved and the
    // application released: the user's file is never touched from here.
    struct Release {
        std::shared_ptr<ExcelApplication>& app;
        ~Release()
        {
            if (app) {
                app->Visible = false;
                while (app->hasActiveWorkbook())
                    app->CloseActiveWorkbook();
            }
            app.reset();
        }
    } release{app};

    if (!app)
        throw office::WorkbookError("the spreadsheet application has not been started");
    office::Workbook& book = app->ActiveWorkbook();
    office::Sheet& sheet = book.sheet(sheetName);
    app->Visible = true;
    book.activate(sheet.name());
    sheet.activeCell = {1, 1};
    sheet.selection = office::CellRange(1, 1, 1, 1);

    const office::SheetPainter painter(sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(painter.pageLayout());
    printer.setDocName(QString::fromStdString(sheet.name()));
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(QString::fromStdString(sheet.name()));
    // Maximised, and on desktops that do not maximise by themselves (or
    // have no window manager at all) the whole available area all the same.
    const QWidget* front = QApplication::activeWindow();
    if (QScreen* screen = front ? front->screen() : QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->availableGeometry());
    dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&painter](QPrinter* p) { painter.print(*p); });
    if (Hook())
        Hook()(dialog);
    dialog.exec();
}

}  // namespace office

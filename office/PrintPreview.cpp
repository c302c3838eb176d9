#include "office/PrintPreview.h"

#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"

#include <QApplication>
#include <QChildEvent>
#include <QLineEdit>
#include <QPrintDialog>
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

// Gives the print dialog that the preview makes for its print button the
// proposed PDF file, once the dialog is complete (polished before showing).
class PdfProposal : public QObject {
public:
    PdfProposal(QWidget& preview, QString path) : QObject(&preview), path_(std::move(path))
    {
        preview.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished)
            if (auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child()))
                ProposePdfFile(*dialog, path_);
        return QObject::eventFilter(watched, event);
    }

private:
    QString path_;
};

}  // namespace

void SetPreviewDialogHook(std::function<void(QPrintPreviewDialog&)> hook)
{
    Hook() = std::move(hook);
}

void ProposePdfFile(QPrinter& printer, const QString& path)
{
    if (!path.isEmpty() && printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(path);
}

void ProposePdfFile(QPrintDialog& dialog, const QString& path)
{
    // The file box of Qt's own print dialog; a dialog without one (another
    // platform's) keeps its own proposal.
    if (auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); box && !path.isEmpty())
        box->setText(path);
}

void PreviewSheetAndClose(std::shared_ptr<ExcelApplication>& app, std::string_view sheetName,
                          const QString& pdfFile)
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
    ProposePdfFile(printer, pdfFile);
    QPrintPreviewDialog dialog(&printer);
    if (!pdfFile.isEmpty())
        new PdfProposal(dialog, pdfFile);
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

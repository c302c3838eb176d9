#include "earth_pressure/Frm土質データ確認図.h"

#include "earth_pressure/ConfirmationDrawing.h"

#include "numeric/NumberRules.h"
#include "office/PrintPreview.h"
#include "shell/MessageCatalogue.h"
#include "shell/WorkbookSession.h"
#include "shell/core/Project.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

constexpr double kPictureHeightTwips = 8000;

}  // namespace

ConfirmationPicture::ConfirmationPicture(QWidget* parent)
    : controls::PictureBox(parent), office::DrawingCanvas(7995, 8000)
{
    onChanged = [this] { update(); };
}

void ConfirmationPicture::paintEvent(QPaintEvent* event)
{
    controls::PictureBox::paintEvent(event);
    QPainter painter(this);
    Paint(painter, QPointF(0, 0), 1.0 / controls::kTwipsPerPixel);
}

Frm土質データ確認図::Frm土質データ確認図()
{
    // A window of its own, never a child of the main window.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    SetCaption(QStringLiteral("土質データ確認図"));
    setFixedSize(controls::PixelsFromTwips(8670), controls::PixelsFromTwips(9165));

    Pic確認図 = new ConfirmationPicture(this);
    controls::MoveTwips(Pic確認図, 360, 300, 7995, 8000);
    Pic確認図->SetBackColor(controls::colour::White);

    Cmd印刷 = new controls::CommandButton(QStringLiteral("印刷"), this);
    controls::MoveTwips(Cmd印刷, 2400, 8520, 1335, 495);
    Cmd印刷->onClick = [this] { Cmd印刷_Click(); };

    Cmd閉じる = new controls::CommandButton(QStringLiteral("閉じる"), this);
    controls::MoveTwips(Cmd閉じる, 3720, 8520, 1400, 500);
    Cmd閉じる->onClick = [this] { Cmd閉じる_Click(); };
    SetEscapeCommand([this] { Cmd閉じる_Click(); });
}

void Frm土質データ確認図::Form_Load()
{
    // While the drawing is up the program's other windows take no input, at
    // every showing: the toolkit's modality blocks them and changes no
    // command's state. Above every other window, also while hidden and shown
    // again; place and size stay as they are.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // First shown in the middle of the screen's free area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool Frm土質データ確認図::TopMost() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Frm土質データ確認図::Form_QueryUnload(bool& cancel)
{
    (void)cancel;
}

void Frm土質データ確認図::Cmd閉じる_Click()
{
    Hide();
}

QPointF ConfirmationPrintOrigin(QSizeF pageTwips)
{
    // Whole-twip page size, halves kept with their fraction.
    const double w = std::round(pageTwips.width());
    const double h = std::round(pageTwips.height());
    return {static_cast<float>((w - kPictureHeightTwips) / 2),
            static_cast<float>((h - kPictureHeightTwips) / 2)};
}

bool Frm土質データ確認図::PrintPicture(QPrinter& printer)
{
    // Upright, one copy, positions measured from the corner of the sheet.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setCopyCount(1);
    printer.setFullPage(true);
    const QRectF paperMm = printer.paperRect(QPrinter::Millimeter);
    const QSizeF pageTwips(paperMm.width() / 25.4 * office::kTwipsPerInch,
                           paperMm.height() / 25.4 * office::kTwipsPerInch);
    const QPointF origin = ConfirmationPrintOrigin(pageTwips);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double perTwip = printer.resolution() / office::kTwipsPerInch;
    Pic確認図->Paint(painter, origin * perTwip, perTwip);
    return painter.end();
}

void Frm土質データ確認図::Cmd印刷_Click()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        if (!printer.isValid() || !PrintPicture(printer))
            ShowProgramMessage(msg::NoPrinter, msg::Warning);
        return;
    }
    // No printer installed: the print dialog that the print preview uses,
    // where the drawing can go into a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Caption());
    const QString pdfFile = ProjectPdfPath(project_ ? *project_ : Project(), Caption());
    office::ProposePdfFile(printer, pdfFile);
    QPrintDialog dialog(&printer, this);
    office::ProposePdfFile(dialog, pdfFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintPicture(printer))
        ShowProgramMessage(msg::NoPrinter, msg::Warning);
}

void ShowConfirmationDrawing(const Project& project, const QString& caption,
                             const std::function<void(office::DrawingCanvas&)>& draw)
{
    Frm土質データ確認図& window = ConfirmationWindow();
    window.SetProject(project);
    window.Show();
    window.SetCaption(caption);
    ConfirmationPicture& picture = *window.Pic確認図;
    picture.Clear();
    try {
        draw(picture);
    } catch (const CalcError&) {
        picture.Clear();
    }
}

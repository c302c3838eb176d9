#pragma once
// The window that shows a confirmation drawing of the input (the soil
// conditions, or the standard section of the anchored wall) and prints it.
// One window for both: a caller shows it, sets its caption, clears the
// picture and draws into it. It is a window of its own, not inside the main
// window, modal to the whole program while shown, and it stays above the
// other windows.

#include "office/DrawingCanvas.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QPointF>
#include <QString>
#include <QSizeF>

#include <functional>

class QPrinter;
struct Project;

// The picture box of the window: a twip canvas whose persistent picture is
// what the screen shows and what is printed.
class ConfirmationPicture : public controls::PictureBox, public office::DrawingCanvas {
public:
    explicit ConfirmationPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Frm土質データ確認図 : public controls::FormWindow {
public:
    Frm土質データ確認図();

    // Makes the window modal (the main window takes no input while it is
    // shown) and puts it on top of all others.
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    // Prints the picture centred on a page of the default printer (message 12
    // when that fails). Without any printer it opens the print dialog, where
    // printing to a PDF file works (proposed beside the project workbook).
    // The window stays either way.
    void Cmd印刷_Click();
    // Hides; the drawing and caption stay.
    void Cmd閉じる_Click();

    // Prints on the given printer (the print button uses the default one).
    // False when the printer cannot be painted on.
    bool PrintPicture(QPrinter& printer);

    ConfirmationPicture* Pic確認図 = nullptr;
    controls::CommandButton* Cmd印刷 = nullptr;
    controls::CommandButton* Cmd閉じる = nullptr;

    // Whether the window keeps itself above all others.
    bool TopMost() const;

    // The project whose input the drawing shows: printing to a PDF file
    // proposes the file beside its workbook (in the home folder before the
    // window has a project, or while the project has no workbook).
    void SetProject(const Project& project) { project_ = &project; }

private:
    const Project* project_ = nullptr;
};

// Where the top-left corner of the 8000-twip picture goes on a page of the
// given size (twips) so that it comes out centred; the halves keep their
// fraction, as single-precision values.
QPointF ConfirmationPrintOrigin(QSizeF pageTwips);

// The window, loaded on its first use.
inline Frm土質データ確認図& ConfirmationWindow()
{
    return controls::Form<Frm土質データ確認図>();
}



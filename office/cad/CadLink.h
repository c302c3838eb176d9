#pragma once
// One CAD pass on an embedded drawing of a workbook: open the drawing of a
// shape on the active sheet of an application, link the text box `acadtext`
// to the CAD program, erase, (the figure sends its commands), zoom, save and
// quit. Also the pinning of the main window above other windows while the
// figures are drawn. The caller hands over the application and tells the user
// when a drawing cannot be opened.
//
// A figure runs (through the program's wrapper that passes the project's
// application and shows the message of a refusal):
//     if (OpenEmbeddedCadShape("オブジェクト 1") != office::cad::CadOpenOutcome::Opened) return;
//     ... SendCadLine(...), SendCadLevelText(...) ...
//     SendCadCommand("zoom e");
//     SendCadSaveAndQuit();

#include "office/cad/DdeLink.h"

#include <memory>
#include <string>

namespace office {
class ExcelApplication;
}

namespace office::cad {

// What became of opening an embedded drawing.
enum class CadOpenOutcome {
    Opened,        // open, linked and erased
    NoShape,       // no such shape on the active sheet, or no workbook
    NoCadProgram,  // the CAD program did not respond (activation, link or erase failed)
};

}  // namespace office::cad

// Opens the embedded drawing `shapeName` on the active sheet of `app` and
// prepares it for drawing. A drawing left open by a failed link or erase is
// closed unsaved. Nothing is shown: the caller tells the user of a refusal
// and goes on either way.
office::cad::CadOpenOutcome OpenEmbeddedCadShape(const std::shared_ptr<office::ExcelApplication>& app,
                                                 const std::string& shapeName);

// Sets the link of a text box: mode none, then the topic "application|topic",
// then mode manual, which opens the conversation (throws DdeLinkError when no
// program answers under that topic).
void SetDdeLinkTopic(office::cad::DdeLink& textBoxLink, const std::string& application,
                     const std::string& topic);

// "_save quit " and CR as one execute on the link of acadtext.
void SendCadSaveAndQuit();

// Keep the main window above all other windows while the CAD program is in
// use, and return it to the ordinary order. Only the state is kept: the CAD
// program runs inside this process and never covers the main window, and the
// main window is neither moved nor resized.
void PinMainWindowOnTop();
void UnpinMainWindow();
bool MainWindowPinned();

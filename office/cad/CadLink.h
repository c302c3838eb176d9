#pragma once
// One CAD pass on an embedded drawing of a workbook: open the drawing of a
// shape on the active sheet of an application, link the text box `acadtext`
// to the CAD program, erase, (the figure sends its commands), zoom, save and
// quit. Also the pinning of the main window above other windows while the
// figures are drawn. The caller hands over the application and how the user
// is told that a drawing cannot be opened.
//
// A figure runs (through the program's wrapper that passes the project's
// application and its message box):
//     if (OpenEmbeddedCadShape("オブジェクト 1") != 1) return;
//     ... SendCadLine(...), SendCadLevelText(...) ...
//     SendCadCommand("zoom e");
//     SendCadSaveAndQuit();

#include "office/cad/DdeLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace office {
class ExcelApplication;
}

// Tells the user something about the CAD link (an OK-only box without icon).
using CadMessage = std::function<void(const std::string& text)>;

// Opens the embedded drawing `shapeName` on the active sheet of `app` and
// prepares it for drawing. 1: open, linked and erased. -2: no such shape (or
// no workbook), after the message "CADオブジェクトは開けません。". -1: the CAD
// program did not respond (activation, link or erase failed), after the
// message "AutoCADは開けません。". The messages go through `tell`; the caller
// goes on either way.
std::int16_t OpenEmbeddedCadShape(const std::shared_ptr<office::ExcelApplication>& app,
                                  const std::string& shapeName, const CadMessage& tell);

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

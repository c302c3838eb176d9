#include "office/cad/CadLink.h"

#include "office/ExcelApplication.h"
#include "office/Workbook.h"
#include "office/cad/CadProgram.h"
#include "office/cad/ShapeDrawingHost.h"

#include <memory>

namespace {

bool g_mainWindowPinned = false;

}  // namespace

void SetDdeLinkTopic(office::cad::DdeLink& textBoxLink, const std::string& application,
                     const std::string& topic)
{
    textBoxLink.SetLinkMode(office::cad::kLinkNone);
    textBoxLink.SetLinkTopic(application + "|" + topic);
    textBoxLink.SetLinkMode(office::cad::kLinkManual);
}

office::cad::CadOpenOutcome OpenEmbeddedCadShape(const std::shared_ptr<office::ExcelApplication>& app,
                                                 const std::string& shapeName)
{
    // Select the shape on the active sheet.
    office::Shape* shape = nullptr;
    try {
        if (app && app->hasActiveWorkbook())
            shape = app->ActiveSheet().findShape(shapeName);
    } catch (const std::exception&) {
        shape = nullptr;
    }
    if (shape == nullptr)
        return office::cad::CadOpenOutcome::NoShape;

    // Open it in the CAD program, link to it and clear it.
    try {
        if (shape->kind != office::ShapeKind::EmbeddedDrawing)
            throw office::cad::CadActivationError("the shape is not an embedded drawing");
        office::cad::ActivateEmbeddedDrawing(office::cad::MakeShapeDrawingHost(app, shapeName));
        SetDdeLinkTopic(office::cad::AcadTextLink(), office::cad::kCadDdeApplication,
                        office::cad::kCadDdeTopic);
        office::cad::AcadTextLink().LinkExecute("_AI_SELALL _erase\r");
    } catch (const std::exception&) {
        // A drawing left open by a failed link or erase is closed unsaved, so
        // the workbook keeps its drawing as it was.
        office::cad::CloseCadDrawing();
        return office::cad::CadOpenOutcome::NoCadProgram;
    }
    return office::cad::CadOpenOutcome::Opened;
}

void SendCadSaveAndQuit()
{
    office::cad::AcadTextLink().LinkExecute(std::string("_save ") + "quit " + '\r');
}

void PinMainWindowOnTop() { g_mainWindowPinned = true; }

void UnpinMainWindow() { g_mainWindowPinned = false; }

bool MainWindowPinned() { return g_mainWindowPinned; }

#pragma once
// The CAD program, in process. Activating an embedded drawing opens it for
// editing: the program reads the drawing from its container and answers DDE
// executes under "AutoCAD LT.DDE|System" with the command interpreter. SAVE
// renders the drawing at its extents into the container's picture and stores
// the drawing back; QUIT closes it and ends the conversation.

#include "office/cad/CadDrawing.h"

#include <QByteArray>
#include <QSize>

#include <memory>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>

namespace office::cad {

// The name under which the open drawing answers DDE executes.
inline constexpr const char* kCadDdeApplication = "AutoCAD LT.DDE";
inline constexpr const char* kCadDdeTopic = "System";
std::string CadDdeServerName();  // application "|" topic

// The container side of an embedded drawing (a workbook shape).
class EmbeddedDrawingHost {
public:
    virtual ~EmbeddedDrawingHost() = default;
    // The stored drawing text (empty for a new object).
    virtual std::string DrawingData() const = 0;
    // Pixel size of the picture that stands for the drawing.
    virtual QSize PicturePixels() const = 0;
    // Stores the drawing and its new picture (PNG); throws when the container
    // is gone.
    virtual void UpdateDrawing(const std::string& data, const QByteArray& png) = 0;
};

// The drawing could not be opened in the CAD program.
class CadActivationError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Opens the drawing of `host` in the CAD program (the object's primary verb).
// A drawing still open from an earlier activation is closed unsaved first.
// Throws CadActivationError when the program is not available or the stored
// drawing cannot be read.
void ActivateEmbeddedDrawing(std::unique_ptr<EmbeddedDrawingHost> host);

// Whether the CAD program can be started at all. True by default; an
// installation without it (or a test of that case) sets it false.
void SetCadProgramAvailable(bool available);

// True while a drawing is open in the CAD program.
bool CadDrawingOpen();
// The drawing now open (for inspection); null when none is.
const CadDrawing* OpenCadDrawing();
// Closes an open drawing without saving, as when the program is ended.
void CloseCadDrawing();

}  // namespace office::cad

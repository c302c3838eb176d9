#pragma once
// What the drawings of a project's input need of the confirmation window:
// showing it with a caption and a picture painted on its clean canvas.

#include <QString>

#include <functional>

namespace office {
class DrawingCanvas;
}
struct Project;

// Shows the confirmation window with `caption` and the picture `draw` paints
// on a clean canvas, a drawing of `project`'s input; a drawing that fails
// (CalcError) leaves it empty, since half a drawing would mislead.
void ShowConfirmationDrawing(const Project& project, const QString& caption,
                             const std::function<void(office::DrawingCanvas&)>& draw);

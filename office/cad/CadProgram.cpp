/*
 * Keeps at most one drawing open, as a CadSession in g_session that is registered as the DDE
 * server under CadDdeServerName, so that text sent over a link reaches its interpreter.
 * ActivateEmbeddedDrawing reads the drawing from its host, closes any earlier session unsaved and
 * registers the new one. The interpreter's save and quit commands call back into the session, and
 * a session that quits itself is parked in g_retired until the next activation.
 */
#include "office/cad/CadProgram.h"

#include "office/cad/CadInterpreter.h"
#include "office/cad/CadRenderer.h"
#include "office/cad/DdeLink.h"

namespace office::cad {

namespace {

class CadSession final : public DdeServer {
public:
    CadSession(std::unique_ptr<EmbeddedDrawingHost> host, CadDrawing drawing)
        : host_(std::move(host)), drawing_(std::move(drawing)), interpreter_(drawing_)
    {
        // The callbacks capture this, and they stay valid because the interpreter is a member and
        // ends with the session.
        interpreter_.onSave = [this] { Save(); };
        interpreter_.onQuit = [this] { Quit(); };
    }

    void Execute(const std::string& text) override { interpreter_.Type(text); }

    const CadDrawing& Drawing() const { return drawing_; }

private:
    void Save()
    {
        // The view of the saved picture is the extents, whatever was zoomed last.
        drawing_.view = drawing_.Extents();
        // When the shape is gone, UpdateDrawing throws out of the execute, and the link hands that
        // to its caller as a refusal.
        host_->UpdateDrawing(drawing_.Serialize(), RenderDrawingPng(drawing_, host_->PicturePixels()));
    }
    void Quit();

    std::unique_ptr<EmbeddedDrawingHost> host_;
    CadDrawing drawing_;
    // The interpreter is built on drawing_, which is declared earlier and so is already
    // constructed.
    CadInterpreter interpreter_;
};

bool g_available = true;
std::unique_ptr<CadSession> g_session;
// A session that quit from inside its own execute lives until the next
// activation, so that nothing deletes it while it is still on the stack.
std::unique_ptr<CadSession> g_retired;

void CadSession::Quit()
{
    UnregisterDdeServer(CadDdeServerName(), this);
    if (g_session.get() == this)
        g_retired = std::move(g_session);
}

}  // namespace

std::string CadDdeServerName() { return std::string(kCadDdeApplication) + "|" + kCadDdeTopic; }

void SetCadProgramAvailable(bool available) { g_available = available; }

void ActivateEmbeddedDrawing(std::unique_ptr<EmbeddedDrawingHost> host)
{
    if (!g_available)
        throw CadActivationError("The CAD program is not available");
    if (!host)
        throw CadActivationError("No embedded drawing to open");
    CadDrawing drawing;
    // The stored drawing is read before the open one is closed, so a failed read leaves an earlier
    // drawing open.
    try {
        drawing = CadDrawing::Deserialize(host->DrawingData());
    } catch (const CadDataError& e) {
        throw CadActivationError(e.what());
    }
    CloseCadDrawing();
    g_retired.reset();
    g_session = std::make_unique<CadSession>(std::move(host), std::move(drawing));
    RegisterDdeServer(CadDdeServerName(), g_session.get());
}

bool CadDrawingOpen() { return g_session != nullptr; }

const CadDrawing* OpenCadDrawing() { return g_session ? &g_session->Drawing() : nullptr; }

void CloseCadDrawing()
{
    if (!g_session)
        return;
    UnregisterDdeServer(CadDdeServerName(), g_session.get());
    g_session.reset();
}

}  // namespace office::cad

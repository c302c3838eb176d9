#pragma once
// The DDE link of a text box, in process: a conversation with a server
// registered under "application|topic", opened by the link mode, used by
// LinkExecute. The CAD program registers itself as such a server while a
// drawing is open in it.

#include <cstdint>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>

namespace office::cad {

// The link could not be opened, or an execute was not carried out.
class DdeLinkError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

class DdeServer {
public:
    virtual ~DdeServer() = default;
    // Carries out the command text; throws on text it refuses.
    virtual void Execute(const std::string& text) = 0;
};

// Makes `server` answer under `name` ("application|topic"), replacing any
// server of that name; conversations opened with the one replaced end.
void RegisterDdeServer(const std::string& name, DdeServer* server);
// Removes `server` if it is the one registered under `name`.
void UnregisterDdeServer(const std::string& name, const DdeServer* server);
bool DdeServerRegistered(const std::string& name);

// Link modes of a text box.
enum DdeLinkMode : int { kLinkNone = 0, kLinkAutomatic = 1, kLinkManual = 2, kLinkNotify = 3 };

class DdeLink {
public:
    const std::string& LinkTopic() const { return topic_; }
    void SetLinkTopic(const std::string& topic) { topic_ = topic; }

    int LinkMode() const { return mode_; }
    // kLinkNone ends the conversation. Any other mode opens one with the server
    // named by the topic; throws DdeLinkError (and stays at kLinkNone) when no
    // server answers.
    void SetLinkMode(int mode);

    // Hands the text to the server of the open conversation. Throws
    // DdeLinkError when no conversation is open, when the server has gone, or
    // when it refuses the text (its reason is kept in the message).
    void LinkExecute(const std::string& text);

private:
    std::string topic_;
    int mode_ = kLinkNone;
    std::uint64_t conversation_ = 0;  // registration the conversation was opened with
};

// The link carried by the main window's text box `acadtext`: one for the whole
// run of the program.
DdeLink& AcadTextLink();

}  // namespace office::cad

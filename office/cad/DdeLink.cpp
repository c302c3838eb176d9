/*
 * Keeps a process-wide map from a server name to the registered server and a registration number,
 * and lets a DdeLink hold a conversation with one entry. Opening a link records the number found
 * under its topic. Each execute looks the name up again and goes on only while that same
 * registration is there.
 */
#include "office/cad/DdeLink.h"

#include <map>

namespace office::cad {

namespace {

struct Registration {
    DdeServer* server = nullptr;
    std::uint64_t id = 0;
};

std::map<std::string, Registration>& Servers()
{
    static std::map<std::string, Registration> servers;
    return servers;
}

std::uint64_t g_nextRegistration = 1;

const Registration* Find(const std::string& name)
{
    const auto it = Servers().find(name);
    return it == Servers().end() ? nullptr : &it->second;
}

}  // namespace

void RegisterDdeServer(const std::string& name, DdeServer* server)
{
    // Every registration, even of the same server, gets a new number, which ends the conversations
    // opened with the one it replaces.
    Servers()[name] = Registration{server, g_nextRegistration++};
}

void UnregisterDdeServer(const std::string& name, const DdeServer* server)
{
    const auto it = Servers().find(name);
    // A stale unregister from a replaced server leaves its successor in place.
    if (it != Servers().end() && it->second.server == server)
        Servers().erase(it);
}

bool DdeServerRegistered(const std::string& name) { return Find(name) != nullptr; }

void DdeLink::SetLinkMode(int mode)
{
    if (mode == kLinkNone) {
        mode_ = kLinkNone;
        conversation_ = 0;
        return;
    }
    if (mode < kLinkNone || mode > kLinkNotify)
        throw DdeLinkError("Invalid link mode");
    const Registration* r = Find(topic_);
    // A failed open leaves the link closed, whatever mode it had before.
    if (r == nullptr) {
        mode_ = kLinkNone;
        conversation_ = 0;
        throw DdeLinkError("No foreign application responded to a DDE initiate (" + topic_ + ")");
    }
    mode_ = mode;
    conversation_ = r->id;
}

void DdeLink::LinkExecute(const std::string& text)
{
    if (mode_ == kLinkNone)
        throw DdeLinkError("No DDE conversation is open");
    const Registration* r = Find(topic_);
    if (r == nullptr || r->id != conversation_)
        throw DdeLinkError("The other application has closed the DDE conversation");
    try {
        r->server->Execute(text);
    } catch (const DdeLinkError&) {
        throw;
    } catch (const std::exception& e) {
        throw DdeLinkError(std::string("Foreign application won't perform DDE method or operation: ") +
                           e.what());
    }
}

DdeLink& AcadTextLink()
{
    static DdeLink link;
    return link;
}

}  // namespace office::cad

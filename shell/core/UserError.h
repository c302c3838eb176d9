#pragma once
// A failure the user is told of by a message of the catalogue
// (shell/MessageCatalogue.h): its code, button style and subject travel
// with it to the command's error path, which shows it — unless the place
// that found the failure has shown it already, which the error then says,
// so that the user never reads one failure twice.
//
// No Qt.

#include "numeric/ProgramError.h"

#include <string>
#include <utility>

struct CatalogueMessage {
    int code = 0;
    int style = 0;
    std::string subject;  // UTF-8, put in front of codes 0 and 1
    std::string detail;   // UTF-8, lines under the text
};

class UserError : public ProgramError {
public:
    enum class Shown { NotYet, Already };

    UserError(const std::string& what, CatalogueMessage message, Shown shown)
        : ProgramError(what), message_(std::move(message)), shown_(shown)
    {
    }

    const CatalogueMessage& message() const { return message_; }
    bool alreadyShown() const { return shown_ == Shown::Already; }

private:
    CatalogueMessage message_;
    Shown shown_;
};

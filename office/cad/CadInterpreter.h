#pragma once
// The CAD program's command line: it reads the very text a person would type
// at the prompt and turns it into entities of a drawing.
//
// Tokens: a blank or a CR ends a token, except at the prompt for the content
// of a text and for the replacement text of a dimension, where only a CR ends
// it (blanks are part of the text there). A line feed counts as a CR (one
// directly after a CR is dropped). An empty token at the command prompt does
// nothing.
//
// Points: "x,y" absolute, "@dx,dy" relative to the last point entered, "@" the
// last point itself, "d<a" and "@d<a" polar (a in degrees).
//
// Commands (case does not matter; a leading "_" or "." is accepted):
//   AI_SELALL                          select every entity
//   ERASE [ALL|L...] <empty>           erase the selection; right after AI_SELALL at
//                                      once, even when the drawing was empty
//   LINE p1 p2 [p3...] [U|C] <empty>   line segments
//   TEXT [J just] [S style] p height angle content<CR> ... <CR>
//                                      one text per non-empty line; an empty line ends
//   DIMLINEAR p1 p2 [T text<CR>] [H|V] location
//   CLAYER name                        make an existing layer current
//   ZOOM E|A                           zoom to the extents
//   SAVE / QSAVE                       hand the drawing to its container
//   QUIT / EXIT                        close the drawing; the rest of the input is not read
// Anything else throws CadCommandError, which ends the command in progress and
// leaves the interpreter at the command prompt.

#include "office/cad/CadDrawing.h"

#include <functional>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace office::cad {

class CadCommandError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

class CadInterpreter {
public:
    explicit CadInterpreter(CadDrawing& drawing);

    // Types the text at the prompt, character by character. Throws
    // CadCommandError on input that the prompt does not accept.
    void Type(std::string_view text);

    // Called by SAVE and QUIT. Without a handler SAVE does nothing more.
    std::function<void()> onSave;
    std::function<void()> onQuit;

    bool Closed() const { return closed_; }
    bool AtCommandPrompt() const { return prompt_ == Prompt::Command && buffer_.empty(); }
    CadPoint LastPoint() const { return lastPoint_; }
    // The prompt now waiting for input, in words (for messages and tests).
    std::string PromptText() const;

private:
    enum class Prompt {
        Command,
        EraseSelect,
        LineFirst,
        LineNext,
        TextStart,
        TextJustify,
        TextStyle,
        TextHeight,
        TextAngle,
        TextContent,
        DimFirst,
        DimSecond,
        DimLocation,
        DimText,
        ClayerValue,
        ZoomOption,
    };

    bool LineMode() const { return prompt_ == Prompt::TextContent || prompt_ == Prompt::DimText; }
    void EndToken();
    void Handle(const std::string& token);
    void StartCommand(const std::string& token);
    [[noreturn]] void Refuse(const std::string& token) const;
    CadPoint ReadPoint(const std::string& token);
    double ReadNumber(const std::string& token) const;
    void EraseSelection();
    void FinishCommand();

    CadDrawing& drawing_;
    Prompt prompt_ = Prompt::Command;
    std::string buffer_;
    bool lastWasCr_ = false;
    bool closed_ = false;
    CadPoint lastPoint_{};
    std::vector<std::size_t> selection_;
    // Set by AI_SELALL: the next ERASE takes the selection as it is, even empty.
    bool selectionMade_ = false;

    // LINE
    std::vector<std::size_t> lineSegments_;  // entity indices drawn by this command
    CadPoint lineStart_{};
    CadPoint lineCurrent_{};
    bool haveLastLineEnd_ = false;
    CadPoint lastLineEnd_{};

    // TEXT
    CadText pendingText_;
    double lastTextHeight_ = 2.5;
    double lastTextAngle_ = 0;

    // DIMLINEAR
    CadDimension pendingDim_;
    bool dimOrientationGiven_ = false;
};

// The command name with any leading "_", "." and "'" removed, in upper case.
std::string NormalizeCommandName(std::string_view token);

}  // namespace office::cad

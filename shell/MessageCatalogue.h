#pragma once
// The program's messages: fixed texts by code (0 to 13) and button styles by
// number (0 to 7), shown through Dialogs() with the title "Dorvane". Call
// sites name them: ShowProgramMessage(msg::ConfirmOverwrite, msg::YesNoQuestion).

#include <QString>

namespace msg {
// The message codes.
enum Code : int {
    InvalidValue = 0,        // "<subject>の値は不正です。"
    ErrorDuring = 1,         // "<subject>の途中でエラーが発生しました。ファイルは保存されません。"
    CannotOpenFile = 2,      // "指定されたファイルは開けません。"
    TooManyLayers = 3,       // eight layers at most
    LayerRequired = 4,       // at least one layer
    ConfirmOverwrite = 5,    // overwrite the current file with new results?
    CalculatedAndSaved = 6,  // "計算と保存が終わりました。"
    CloseWindowFirst = 7,    // close the open window first
    CalculateToSave = 8,     // saving means calculating again
    PreviewUnavailable = 9,  // the preview copy cannot be opened
    NoEmbedmentLength = 10,  // no embedment length under these conditions
    FileAlreadyOpen = 11,    // the file to overwrite is open
    NoPrinter = 12,          // "プリンタは見つかりません。"
    CannotOpenUrl = 13,      // "指定されたURLは開けません。"
};
// The button styles, with their message-box flags.
enum Style : int {
    Warning = 0,              // 48: OK, exclamation icon
    Information = 1,          // 64: OK, information icon
    Exclamation = 2,          // 48: OK, exclamation icon
    Question = 3,             // 32: OK, question icon
    YesNoQuestion = 4,        // 36
    OkCancelQuestion = 5,     // 33
    YesNoExclamation = 6,     // 52
    OkCancelExclamation = 7,  // 49
};
}  // namespace msg

// Shows message `code` in button style `style` and returns the answer
// (1 OK, 2 Cancel, 6 Yes, 7 No), which it also keeps in the main window's project
// (LastAnswer) as decimal text. Codes 0 and 1 put `subject` in front of their text with
// nothing between. A `detail` stands on lines of its own under the text
// (what the user needs to set things right). The dialog service keeps the
// text alone and the style as its lastProgramMessage, for the whole run in
// the program: an unknown code repeats the previous text, an unknown style
// keeps the previous style.
int ShowProgramMessage(int code, int style, const QString& subject = {}, const QString& detail = {});

// The fixed text of a code (codes 0 and 1 with the subject in front); empty
// for an unknown code. The CR of codes 9 and 10 is the single character 13.
QString ProgramMessageText(int code, const QString& subject = {});
// Message-box flags of a style (48, 64, 48, 32, 36, 33, 52, 49); -1 when unknown.
int ProgramMessageFlags(int style);

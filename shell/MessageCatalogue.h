#pragma once
// The program's messages: fixed texts by code (0 to 13) and button styles by
// number (0 to 7), shown through Dialogs() with the title "Dorvane".

#include <QString>

// The text and the style (decimal text of the message-box flags) last chosen.
// Kept for the whole run: an unknown code repeats the previous text, an
// unknown style keeps the previous style.
extern QString MessageText;
extern QString MessageStyleCode;

// Shows message `code` in button style `style` and returns the answer
// (1 OK, 2 Cancel, 6 Yes, 7 No). Codes 0 and 1 put `subject` in front of their
// text with nothing between. Callers keep the answer in LastAnswer.
int ShowProgramMessage(int code, int style, const QString& subject = {});

// The fixed text of a code (codes 0 and 1 with the subject in front); empty
// for an unknown code. The CR of codes 9 and 10 is the single character 13.
QString ProgramMessageText(int code, const QString& subject = {});
// Message-box flags of a style (48, 64, 48, 32, 36, 33, 52, 49); -1 when unknown.
int ProgramMessageFlags(int style);

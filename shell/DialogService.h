#pragma once
// The one road to message boxes and file dialogs. Windows and commands never
// call QMessageBox or QFileDialog themselves: they ask Dialogs(), which is the
// Qt implementation in the program and a ScriptedDialogs in the tests.

#include <QPoint>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Message-box style numbers as the windows of the program pass them: buttons
// plus icon, e.g. 48 OK with exclamation, 36 Yes/No with question.
namespace message_style {
constexpr int Ok = 0;
constexpr int OkCancel = 1;
constexpr int YesNo = 4;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
}  // namespace message_style

// Answers of a message box.
namespace message_answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace message_answer

// Flags of a file dialog, as the file commands pass them.
namespace file_dialog_flag {
constexpr int OverwritePrompt = 0x2;     // ask before overwriting an existing file
constexpr int PathMustExist = 0x800;     // the folder must exist
constexpr int FileMustExist = 0x1000;    // the file must exist
constexpr int CreatePrompt = 0x2000;     // ask before creating a file that does not exist
}  // namespace file_dialog_flag

struct FileDialogRequest {
    QString title;
    // Either "Excel ファイル (*.xlsx)|*.xlsx|" (description|pattern pairs) or a
    // Qt filter; QtFilterFromPairs() turns the first form into the second.
    QString filter;
    // File name shown at first, with or without folder.
    QString initialName;
    int flags = 0;
    // Top-left corner of the dialog in screen pixels, when it is to be placed.
    std::optional<QPoint> placement;
    // Folder the dialog starts in. Left empty, the dialog service chooses it
    // as the desktop's own dialog does: the folder of initialName when that
    // names one, else the folder last chosen in any file dialog (also in an
    // earlier run), else the user's home folder.
    QString folder{};
};

struct FileDialogResult {
    bool accepted = false;  // false when the user cancelled
    QString path;           // full path of the chosen file
    QString title;          // file name without folder, with extension
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // The text and the style (decimal text of the message-box flags) of the
    // catalogue message this service showed last (see ShowProgramMessage).
    struct ProgramMessage {
        QString text;
        QString styleCode;
    };
    ProgramMessage lastProgramMessage;

    // A modal message box; returns the answer (message_answer). An empty title
    // shows the program's title, "Dorvane". A lone CR in the text is a line break.
    int MessageBox(const QString& text, int flags, const QString& title = {});
    FileDialogResult OpenFile(const FileDialogRequest& request);
    FileDialogResult SaveFile(const FileDialogRequest& request);

    // True while a message box or file dialog is up: focus checks wait then.
    static bool DialogShowing();
    // How many message boxes have been shown so far, by any service.
    static unsigned MessagesShown();

protected:
    virtual int ShowMessageBox(const QString& text, int flags, const QString& title) = 0;
    virtual FileDialogResult ShowOpenFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult ShowSaveFile(const FileDialogRequest& request) = 0;
};

// The dialogs in use. SetDialogs(nullptr) returns to the Qt implementation.
DialogService& Dialogs();
void SetDialogs(DialogService* service);

// The text as a message box shows it: a CR not followed by LF becomes a line break.
QString DisplayText(const QString& text);
// Breaks each line of `text` wider than `limit` (by `width`) between phrases:
// after a Japanese comma or full stop, a closing bracket, a space or a folder
// separator, never inside a word. A phrase wider than the limit stays whole.
QString BreakBetweenPhrases(const QString& text, const std::function<int(const QString&)>& width, int limit);
// "Desc (*.a)|*.a|Other|*.b|" -> "Desc (*.a);;Other (*.b)"; a text without "|" is returned unchanged.
QString QtFilterFromPairs(const QString& filter);

class QtDialogService final : public DialogService {
protected:
    int ShowMessageBox(const QString& text, int flags, const QString& title) override;
    FileDialogResult ShowOpenFile(const FileDialogRequest& request) override;
    FileDialogResult ShowSaveFile(const FileDialogRequest& request) override;
};

// Records every call and answers from queues that the test fills. Installs
// itself as Dialogs() for its lifetime and restores the previous one after.
class ScriptedDialogs final : public DialogService {
public:
    enum class Kind { Message, OpenFile, SaveFile };
    struct Call {
        Kind kind = Kind::Message;
        QString text;    // message text as passed (CR kept)
        int flags = 0;
        QString title;   // title as passed; empty means the program's title
        FileDialogRequest request;  // file dialogs only
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers of the next message boxes; when the queue is empty, OK (1).
    void QueueAnswer(int answer) { answers_.push_back(answer); }
    // Result of the next file dialog; when the queue is empty, cancelled.
    void QueueFile(const QString& path);
    void QueueCancel() { files_.push_back(FileDialogResult{}); }

    // Run while each dialog is "up" (e.g. to process events meanwhile).
    std::function<void(const Call&)> whileShowing;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> messages() const;  // message boxes only
    const Call& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }

protected:
    int ShowMessageBox(const QString& text, int flags, const QString& title) override;
    FileDialogResult ShowOpenFile(const FileDialogRequest& request) override;
    FileDialogResult ShowSaveFile(const FileDialogRequest& request) override;

private:
    FileDialogResult NextFile(Kind kind, const FileDialogRequest& request);
    std::vector<Call> calls_;
    std::deque<int> answers_;
    std::deque<FileDialogResult> files_;
    DialogService* previous_ = nullptr;
};

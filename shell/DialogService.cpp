#include "shell/DialogService.h"

#include "office/Settings.h"
#include "shell/FileDialogColumns.h"
#include "shell/controls/Form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace {

QtDialogService& QtDialogs()
{
    static QtDialogService service;
    return service;
}

DialogService* current = nullptr;
int showingDepth = 0;
unsigned messagesShown = 0;

// Counts the dialogs that are up, also when a test's answer throws, and
// gives the focus back to the control that had it when the dialog came up.
struct ShowingScope {
    ShowingScope() : opener(controls::FocusOpener()) { ++showingDepth; }
    ~ShowingScope()
    {
        --showingDepth;
        controls::GiveFocusBack(opener);
    }
    QPointer<QWidget> opener;
    ShowingScope(const ShowingScope&) = delete;
    ShowingScope& operator=(const ShowingScope&) = delete;
};

QString ProgramTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Dorvane") : title;
}

}  // namespace

int DialogService::MessageBox(const QString& text, int flags, const QString& title)
{
    ShowingScope scope;
    ++messagesShown;
    return ShowMessageBox(text, flags, title);
}

namespace {

FileDialogRequest WithStartFolder(FileDialogRequest request)
{
    if (!request.folder.isEmpty())
        return request;
    if (!request.initialName.isEmpty()) {
        const QFileInfo named(request.initialName);
        const QString folder = named.isDir() ? named.absoluteFilePath() : named.absolutePath();
        // A name without its folder names none: the working directory is no
        // place of the user's projects.
        if (named.isAbsolute() && QFileInfo(folder).isDir()) {
            request.folder = folder;
            return request;
        }
    }
    const QString last = office::settings::LastFileDialogFolder();
    request.folder = !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
    return request;
}

// The folder of a chosen file is where the next dialog starts, also when the
// command then refuses the file: the user is left where they were.
FileDialogResult Remembered(const FileDialogResult& result)
{
    if (result.accepted && !result.path.isEmpty())
        office::settings::SetLastFileDialogFolder(QFileInfo(QDir::fromNativeSeparators(result.path)).absolutePath());
    return result;
}

}  // namespace

FileDialogResult DialogService::OpenFile(const FileDialogRequest& request)
{
    ShowingScope scope;
    return Remembered(ShowOpenFile(WithStartFolder(request)));
}

FileDialogResult DialogService::SaveFile(const FileDialogRequest& request)
{
    ShowingScope scope;
    return Remembered(ShowSaveFile(WithStartFolder(request)));
}

bool DialogService::DialogShowing()
{
    return showingDepth > 0;
}

unsigned DialogService::MessagesShown()
{
    return messagesShown;
}

DialogService& Dialogs()
{
    return current ? *current : QtDialogs();
}

void SetDialogs(DialogService* service)
{
    current = service;
}

QString DisplayText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))
            out += u'\n';
        else
            out += c;
    }
    return out;
}

QString QtFilterFromPairs(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ');
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        if (description.contains(u'(') && description.contains(patterns))
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

QString BreakBetweenPhrases(const QString& text, const std::function<int(const QString&)>& width, int limit)
{
    // Where a line may break: after a Japanese comma or full stop, a closing
    // bracket, a space or a folder separator.
    auto breaksAfter = [](QChar c) {
        return c == u'、' || c == u'。' || c == u'，' || c == u'）' || c == u')' || c == u' ' || c == u'/' ||
               c == u'\\';
    };
    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        if (width(line) <= limit) {
            out << line;
            continue;
        }
        QStringList phrases;
        QString phrase;
        for (const QChar c : line) {
            phrase += c;
            if (breaksAfter(c)) {
                phrases << phrase;
                phrase.clear();
            }
        }
        if (!phrase.isEmpty())
            phrases << phrase;
        QString current;
        for (const QString& p : phrases) {
            if (!current.isEmpty() && width(current + p) > limit) {
                out << current;
                current.clear();
            }
            current += p;
        }
        out << current;
    }
    return out.join(u'\n');
}

// ---------------------------------------------------------------- Qt

int QtDialogService::ShowMessageBox(const QString& text, int flags, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ProgramTitle(title));
    // The box wraps a long line anywhere, in the middle of a word of
    // Japanese too: lines longer than it takes are broken between phrases
    // first, so that it has nothing left to wrap.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    // The box's own rooms for its text (beside the icon): the width it
    // prefers, and the most it takes on this screen.
    const int lineRoom = std::min(screenWidth / 2, 500) - 110;
    const int widestRoom = std::min(screenWidth - 480, 1000) - 110;
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QFontMetrics metrics(label ? label->font() : box.font());
    const auto width = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
    const QString shown = BreakBetweenPhrases(DisplayText(text), width, lineRoom);
    box.setText(shown);
    // A phrase wider than the preferred room widens the box, as far as the
    // screen allows, rather than being wrapped inside a word.
    if (label) {
        int widest = 0;
        for (const QString& line : shown.split(u'\n'))
            widest = std::max(widest, width(line));
        label->setMinimumWidth(std::clamp(widest + 2, 0, std::max(widestRoom, 0)));
    }
    switch (flags & 0x70) {
    case 16: box.setIcon(QMessageBox::Critical); break;
    case 32: box.setIcon(QMessageBox::Question); break;
    case 48: box.setIcon(QMessageBox::Warning); break;
    case 64: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct Button { QMessageBox::StandardButton qt; int answer; };
    std::vector<Button> buttons;
    switch (flags & 0x7) {
    case 1: buttons = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
    case 2: buttons = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}}; break;
    case 3: buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}}; break;
    case 4: buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
    case 5: buttons = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
    default: buttons = {{QMessageBox::Ok, 1}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // The default button is the first one unless the flags name the second or third.
    const std::size_t defaultIndex = static_cast<std::size_t>((flags & 0x300) >> 8);
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].qt);
    const int clicked = box.exec();
    for (const Button& b : buttons)
        if (b.qt == clicked)
            return b.answer;
    // Closed by Escape or the close box: the box's cancel answer, else the only button.
    for (const Button& b : buttons)
        if (b.answer == 2 || b.answer == 7)
            return b.answer;
    return buttons.front().answer;
}

namespace {

FileDialogResult RunFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    // Qt's own dialog speaks the program's Japanese whatever the desktop's
    // language; a desktop's dialog would follow the desktop instead.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QtFilterFromPairs(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool mustExist = (request.flags & file_dialog_flag::FileMustExist) != 0;
    dialog.setFileMode(save || !mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!(request.flags & file_dialog_flag::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDirectory(request.folder);
    if (const QFileInfo info(request.initialName); !request.initialName.isEmpty() && !info.isDir())
        dialog.selectFile(info.fileName());
    ShowJapaneseColumns(dialog);
    if (request.placement)
        dialog.move(*request.placement);
    if (save) {
        // Save dialogs get the extension of the filter when the user typed none.
        const QString pattern = QtFilterFromPairs(request.filter).section(u'*', 1).section(u')', 0, 0)
                                    .section(u' ', 0, 0);
        if (pattern.startsWith(u'.'))
            dialog.setDefaultSuffix(pattern.mid(1));
    }
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        const QString path = dialog.selectedFiles().constFirst();
        const QFileInfo info(path);
        if ((request.flags & file_dialog_flag::CreatePrompt) && !info.exists()) {
            const auto answer = QMessageBox::question(
                &dialog, request.title,
                QStringLiteral("%1 は存在しません。\n作成しますか?").arg(info.fileName()));
            if (answer != QMessageBox::Yes)
                continue;
        }
        return {true, QDir::toNativeSeparators(info.absoluteFilePath()), info.fileName()};
    }
}

}  // namespace

FileDialogResult QtDialogService::ShowOpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, false);
}

FileDialogResult QtDialogService::ShowSaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(request, true);
}

// ---------------------------------------------------------------- scripted

ScriptedDialogs::ScriptedDialogs() : previous_(&Dialogs())
{
    SetDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    SetDialogs(previous_ == &QtDialogs() ? nullptr : previous_);
}

void ScriptedDialogs::QueueFile(const QString& path)
{
    files_.push_back({true, path, QFileInfo(path).fileName()});
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::messages() const
{
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.kind == Kind::Message)
            out.push_back(c);
    return out;
}

int ScriptedDialogs::ShowMessageBox(const QString& text, int flags, const QString& title)
{
    calls_.push_back({Kind::Message, text, flags, title, {}});
    if (whileShowing)
        whileShowing(calls_.back());
    if (answers_.empty())
        return message_answer::Ok;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::NextFile(Kind kind, const FileDialogRequest& request)
{
    calls_.push_back({kind, request.title, request.flags, request.title, request});
    if (whileShowing)
        whileShowing(calls_.back());
    if (files_.empty())
        return {};
    FileDialogResult result = files_.front();
    files_.pop_front();
    return result;
}

FileDialogResult ScriptedDialogs::ShowOpenFile(const FileDialogRequest& request)
{
    return NextFile(Kind::OpenFile, request);
}

FileDialogResult ScriptedDialogs::ShowSaveFile(const FileDialogRequest& request)
{
    return NextFile(Kind::SaveFile, request);
}

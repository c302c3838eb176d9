#include "shell/HelpCommands.h"

#include "office/Settings.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"

#include "shell/DialogService.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrlQuery>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace help {

namespace {
UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}

bool Open(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (Opener())
        return Opener()(url);
    return OpenWithDesktop(url);
}

// How long xdg-open may take to say that it found nothing. One that runs
// longer has started a program that keeps it waiting (a browser started in
// the foreground): the URL was taken.
constexpr int kVerdictMilliseconds = 3000;
}  // namespace

void SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

QUrl WebPageUrl()
{
    const QString text = office::settings::WebPageUrl().trimmed();
    QUrl url(text, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("http://") + text, QUrl::StrictMode);
    return url;
}

bool OpenWithDesktop(const QUrl& url)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (tool.isEmpty())
        return false;
    // Everything the child processes need is made before they start: after
    // fork only plain system calls are safe in a program with threads.
    const QByteArray program = QFile::encodeName(tool);
    const QByteArray argument = url.toEncoded();
    std::vector<char*> argv = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()),
                               nullptr};
    // A watcher between us and xdg-open: it waits for xdg-open's verdict for
    // a while and then leaves it running on its own, so that the program it
    // started never belongs to us and outlives us.
    const pid_t watcher = ::fork();
    if (watcher < 0)
        return false;
    if (watcher == 0) {
        ::setsid();
        const pid_t opener = ::fork();
        if (opener < 0)
            ::_exit(126);
        if (opener == 0) {
            // The tool's complaints (in English) stay off the terminal; the
            // user gets a message of ours instead.
            const int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
            if (quiet >= 0) {
                ::dup2(quiet, STDIN_FILENO);
                ::dup2(quiet, STDOUT_FILENO);
                ::dup2(quiet, STDERR_FILENO);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        const timespec step{0, 20 * 1000 * 1000};
        for (int waited = 0; waited < kVerdictMilliseconds; waited += 20) {
            int status = 0;
            const pid_t done = ::waitpid(opener, &status, WNOHANG);
            if (done == opener)
                ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 125);
            if (done < 0 && errno != EINTR)
                ::_exit(125);
            ::nanosleep(&step, nullptr);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(watcher, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString NoBrowserText(const QUrl& page)
{
    const QChar cr(13);
    return QStringLiteral("Webブラウザが設定されていないため、Webページを表示できません。") + cr +
           QStringLiteral("次のアドレスをWebブラウザで開いて下さい。") + cr + page.toString();
}

QString NoMailProgramText(const QString& address)
{
    const QChar cr(13);
    return QStringLiteral("メールプログラムが設定されていないため、メールを作成できません。") + cr +
           QStringLiteral("次のアドレスに件名「メールサポート」でメールをお送り下さい。") + cr + address;
}

QUrl SupportMailUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(office::settings::SupportMailAddress().trimmed());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("メールサポート"));
    url.setQuery(query);
    return url;
}

}  // namespace help

void MDIFrmMain::ZelmorWeb_Click()
{
    const QUrl page = help::WebPageUrl();
    if (!help::Open(page))
        ShowProgramMessage(msg::CannotOpenUrl, msg::Warning, {}, help::NoBrowserText(page));
}

void MDIFrmMain::MnuSupportQ_Click()
{
    if (!help::Open(help::SupportMailUrl()))
        Dialogs().MessageBox(help::NoMailProgramText(office::settings::SupportMailAddress().trimmed()),
                             message_style::Exclamation);
}

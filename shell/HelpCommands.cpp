#include "shell/HelpCommands.h"

#include "office/Settings.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/ProjectState.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include <string>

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
    return QDesktopServices::openUrl(url);
}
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
    if (!help::Open(help::WebPageUrl()))
        ShowProgramMessage(msg::CannotOpenUrl, msg::Warning);
}

void MDIFrmMain::MnuSupportQ_Click()
{
    // A mail program that cannot be reached is reported as a URL that cannot
    // be opened: the mail is a mailto address.
    if (!help::Open(help::SupportMailUrl()))
        ShowProgramMessage(msg::CannotOpenUrl, msg::Warning);
}

#pragma once
// The help menu's outside programs: the maker's web page in the desktop's
// browser and a support mail in its mail program, both through the desktop's
// URL handling (xdg-open). Where no browser or mail program is set up the
// user is told so, in Japanese, with the address to use by hand. Tests put
// their own opener in its place.

#include <QUrl>

#include <functional>

namespace help {

// Hands a URL to the desktop; false when nothing could take it.
using UrlOpener = std::function<bool(const QUrl&)>;
// Replaces the desktop's opener; nullptr restores it.
void SetUrlOpener(UrlOpener opener);

// The web page of the settings; a host name without a scheme gets "http://".
QUrl WebPageUrl();
// "mailto:" the support address of the settings, with the subject "メールサポート".
QUrl SupportMailUrl();

// Hands `url` to the desktop's xdg-open, its output kept off the terminal.
// True when it took the URL: it ended without a fault, or it is still
// running the program it started after a short wait. False when there is no
// xdg-open or it found no program for the URL.
bool OpenWithDesktop(const QUrl& url);

// The messages for a page or a mail that could not be handed on: what is
// missing and the address.
QString NoBrowserText(const QUrl& page);
QString NoMailProgramText(const QString& address);

}  // namespace help

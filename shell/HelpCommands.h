#pragma once
// The help menu's outside programs: the maker's web page in the desktop's
// browser and a support mail in its mail program, both through the desktop's
// URL handling. Tests put their own opener in its place.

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

}  // namespace help

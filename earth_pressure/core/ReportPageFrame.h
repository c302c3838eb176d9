#pragma once
// What every printed page of the report carries besides its sheet: the
// project's title at the head, so that a loose page can be placed, and its
// number among the sheet's pages at the foot. Written in the spreadsheet's
// header and footer codes; the template sets the footer, the run the header.

#include <string>
#include <string_view>

namespace earth_pressure {

// Page n of N, centred.
inline constexpr const char* kReportPageFooter = "&C&9&P / &N";

// The most characters (UTF-16 units, as Excel counts them) a header or footer
// may hold, codes included.
inline constexpr std::size_t kHeaderFooterCharacters = 255;

// The title at the right of the head, in 9 pt; empty for an untitled
// project. The type size's code "&9" reads every digit after it, so a title
// that begins with a digit ("1号岸壁") is set off from it by the code of
// the default font in its regular style, &"-,Regular", which changes nothing
// of the type (Excel and LibreOffice both read it). An ampersand is doubled
// (it starts a code), and a title is cut, at a whole character, where the
// whole header would pass the 255 characters spreadsheet programs accept.
inline std::string ReportPageHeader(std::string_view title)
{
    if (title.empty())
        return {};
    std::string header = "&R&9";
    if (title.front() >= '0' && title.front() <= '9')
        header += "&\"-,Regular\"";
    std::size_t characters = header.size();  // the codes are ASCII
    for (std::size_t i = 0; i < title.size();) {
        // Whole UTF-8 characters only; one beyond the basic plane takes two
        // UTF-16 units.
        std::size_t n = 1;
        const unsigned char lead = static_cast<unsigned char>(title[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        std::string piece(title.substr(i, n));
        std::size_t units = n == 4 ? 2 : 1;
        if (piece == "&") {
            piece = "&&";
            units = 2;
        }
        if (characters + units > kHeaderFooterCharacters)
            break;
        header += piece;
        characters += units;
        i += n;
    }
    return header;
}

}  // namespace earth_pressure

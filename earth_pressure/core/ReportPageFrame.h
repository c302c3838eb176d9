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

// The title at the right of the head; empty for an untitled project. An
// ampersand is doubled (it starts a code), and a title is cut where the
// codes would pass the 255 characters spreadsheet programs accept.
inline std::string ReportPageHeader(std::string_view title)
{
    std::string header = "&R&9";
    const std::size_t empty = header.size();
    for (std::size_t i = 0; i < title.size();) {
        // Whole UTF-8 characters only.
        std::size_t n = 1;
        const unsigned char lead = static_cast<unsigned char>(title[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        std::string piece(title.substr(i, n));
        if (piece == "&")
            piece = "&&";
        if (header.size() + piece.size() > 255)
            break;
        header += piece;
        i += n;
    }
    return header.size() == empty ? std::string() : header;
}

}  // namespace earth_pressure

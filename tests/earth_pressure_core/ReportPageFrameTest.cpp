// The head of every printed page: the project's title as typed, 9 pt, at the right.

#include "earth_pressure/core/ReportPageFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using earth_pressure::ReportPageHeader;

// UTF-16 units of a UTF-8 text, as Excel counts a header's length.
std::size_t Utf16Units(const std::string& s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? (c >= 0xF0 ? 2 : 1) : 0;
    return n;
}

TEST(ReportPageHeader, TitlesThatPrintRightStayAsTheyWere)
{
    EXPECT_EQ(ReportPageHeader("サンプルデータ"), "&R&9サンプルデータ");
    EXPECT_EQ(ReportPageHeader("A&B岸壁"), "&R&9A&&B岸壁");
    EXPECT_EQ(ReportPageHeader("'Quay 1"), "&R&9'Quay 1");
    EXPECT_EQ(ReportPageHeader(" 岸壁"), "&R&9 岸壁");  // a space typed first stays, none is added
    EXPECT_EQ(ReportPageHeader(""), "");
}

// "&91号岸壁" would read as the size 91 and the text "号岸壁": the
// default font's regular style sets the digits off from the size.
TEST(ReportPageHeader, ATitleBeginningWithADigitIsSetOffFromTheTypeSize)
{
    EXPECT_EQ(ReportPageHeader("1号岸壁"), "&R&9&\"-,Regular\"1号岸壁");
    EXPECT_EQ(ReportPageHeader("2024年度 A岸壁"), "&R&9&\"-,Regular\"2024年度 A岸壁");
    EXPECT_EQ(ReportPageHeader("2号物揚場&護岸"), "&R&9&\"-,Regular\"2号物揚場&&護岸");
    // A full-width digit is no code's digit.
    EXPECT_EQ(ReportPageHeader("１号岸壁"), "&R&9１号岸壁");
}

// The whole header holds at most 255 characters, counted as Excel counts
// them, and a title is cut only there, at a whole character.
TEST(ReportPageHeader, ALongTitleIsCutAtTheCharactersTheCodesAllow)
{
    EXPECT_EQ(ReportPageHeader(std::string(300, 'x')), "&R&9" + std::string(251, 'x'));

    std::string kanji;
    for (int i = 0; i < 300; ++i)
        kanji += "岸";
    const std::string header = ReportPageHeader(kanji);
    EXPECT_EQ(Utf16Units(header), 255u);
    EXPECT_EQ(header.size(), 4u + 251u * 3u);  // characters, not bytes

    // A title the header holds whole is not cut, however many bytes it takes.
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "岸";
    EXPECT_EQ(ReportPageHeader(sixty), "&R&9" + sixty);

    // The separator and the doubled ampersands count; a doubled one is never split.
    const std::string digits = "1" + std::string(300, '&');
    const std::string cut = ReportPageHeader(digits);
    EXPECT_LE(Utf16Units(cut), 255u);
    EXPECT_EQ(cut, "&R&9&\"-,Regular\"1" + std::string(2 * 119, '&'));

    // A character beyond the basic plane takes two units and is kept whole.
    std::string wide = std::string(250, 'x');
    for (int i = 0; i < 3; ++i)
        wide += "𠮷";
    EXPECT_EQ(ReportPageHeader(wide), "&R&9" + std::string(250, 'x'));
}

}  // namespace

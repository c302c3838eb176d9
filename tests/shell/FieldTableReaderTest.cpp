// The one walk of a field table over a saved block, on a table of four rows
// of its own: a derived box whose sources come after it in the cells, a box
// that recomputes it, a list and a pair of options.

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "office/Workbook.h"
#include "shell/FieldTableReader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

struct Texts {
    std::string spacing, width, count;
    bool metric = false;
};
struct Values {};
using Row = field_table::FieldRow<Texts, Values>;
using field_table::CharSet;
using field_table::Check;
using field_table::ControlType;
using field_table::Restore;

// clang-format off
const Row kRows[] = {
    {"TxtSpacing", ControlType::TextBox, [](Texts& t) { return &t.spacing; }, nullptr, "B1", nullptr, nullptr, nullptr,
     CharSet::Decimal, BoxFormat::Keep, Check::None, Restore::Derived, BoxFormat::TwoDecimals, 6, nullptr, nullptr},
    {"TxtWidth", ControlType::TextBox, [](Texts& t) { return &t.width; }, nullptr, "B2", nullptr, "幅", nullptr,
     CharSet::Decimal, BoxFormat::OneDecimal, Check::NotEmptyNorZero, Restore::Write, BoxFormat::OneDecimal, 5, nullptr, nullptr},
    {"CmbCount", ControlType::List, [](Texts& t) { return &t.count; }, nullptr, "B3", nullptr, nullptr, nullptr,
     CharSet::None, BoxFormat::Keep, Check::None, Restore::ByReader, BoxFormat::Keep, 0, nullptr, nullptr},
    {"OpnMetric", ControlType::Option, nullptr, [](Texts& t) { return &t.metric; }, "B4", nullptr, nullptr, nullptr,
     CharSet::None, BoxFormat::Keep, Check::None, Restore::ByReader, BoxFormat::Keep, 0, nullptr, nullptr},
};
// clang-format on

class TinyReader : public project_reader::FieldTableReader<Texts, Values> {
public:
    TinyReader(const office::Sheet& condition, Texts start, const std::function<void(int)>& progress)
        : FieldTableReader(condition, std::move(start), progress, field_table::SavedShape::AsLeft, "tiny: ")
    {
    }
    Texts Run() { return ReadRows(kRows); }

    std::vector<std::string> written;

private:
    project_reader::Entries ListEntries(const Row&) override { return {"1", "2", "3"}; }
    project_reader::Entries OptionTexts(const Row&) override { return {"metric", "imperial"}; }
    void OptionChosen(const Row& row, std::size_t index) override { *row.flag(texts()) = index == 0; }
    void Written(const Row& row) override { written.push_back(row.control); }
    void Derive() override
    {
        texts().spacing = FormatNumber(RunValueOfText(texts().width) * RunValueOfText(texts().count), "#0.00");
    }
    void ProgressAfter(const Row& row) override
    {
        if (row.cell == std::string("B2"))
            Progress(50);
    }
};

class FieldTableReaderTest : public ::testing::Test {
protected:
    void SetUp() override { condition = &book.addSheet("Condition"); }

    // A block as the kind writes it: the width 1.5 twice makes 3.00.
    void WriteBlock()
    {
        condition->setValue("B1", 3.0);
        condition->setValue("B2", 1.5);
        condition->setValue("B3", 2.0);
        condition->setValue("B4", std::string("metric"));
    }

    Texts Read(Texts start = {}, std::vector<std::string>* written = nullptr, std::vector<int>* bar = nullptr)
    {
        TinyReader reader(*condition, std::move(start), [bar](int v) {
            if (bar)
                bar->push_back(v);
        });
        Texts texts = reader.Run();
        if (written)
            *written = reader.written;
        // The width is in use unless the option says otherwise.
        project_reader::RefuseBoxRefusedWhenLeft(std::span<const Row>(kRows), texts,
                                                 [](const Row&, const Texts& t) { return t.metric; });
        return texts;
    }

    office::Workbook book;
    office::Sheet* condition = nullptr;
};

TEST_F(FieldTableReaderTest, TheRowsComeBackInTheirShapesAndADerivedBoxIsJudgedOnceItsSourcesAreRead)
{
    WriteBlock();
    std::vector<std::string> written;
    std::vector<int> bar;
    const Texts read = Read({}, &written, &bar);
    EXPECT_EQ(read.spacing, "3.00");
    EXPECT_EQ(read.width, "1.5");
    EXPECT_EQ(read.count, "2");
    EXPECT_TRUE(read.metric);
    EXPECT_EQ(bar, std::vector<int>{50});
    EXPECT_EQ(written, std::vector<std::string>{"TxtWidth"});

    // A box that already holds the saved text is not written again: its
    // window's rule does not run.
    Texts start;
    start.width = "1.5";
    Read(start, &written);
    EXPECT_TRUE(written.empty());

    // A saved text the box shows once left is taken, though longer than typing it.
    condition->setValue("B1", 2468.0);
    condition->setValue("B2", std::string("1234.0"));
    EXPECT_EQ(Read().width, "1234.0");
}

TEST_F(FieldTableReaderTest, WhatNoUserCouldHaveGivenIsRefused)
{
    struct Case {
        const char* what;
        const char* cell;
        office::CellValue value;
    };
    const Case cases[] = {
        {"a derived box that is not what its sources give", "B1", 4.0},
        {"a sign in an unsigned box", "B2", -1.5},
        {"a number longer than its box", "B2", 123456.0},
        {"a text where a number belongs", "B2", std::string("1.5x")},
        {"a text longer than its box", "B2", std::string("1.50000")},
        {"a count the list does not offer", "B3", 4.0},
        {"an option that is none of the two", "B4", std::string("metre")},
    };
    for (const Case& c : cases) {
        WriteBlock();
        condition->setValue(c.cell, c.value);
        EXPECT_THROW(Read(), office::WorkbookError) << c.what;
    }
    // A zero width (and so a zero spacing) is refused in a box in use, and
    // taken in one out of use.
    WriteBlock();
    condition->setValue("B1", 0.0);
    condition->setValue("B2", 0.0);
    EXPECT_THROW(Read(), office::WorkbookError);
    condition->setValue("B4", std::string("imperial"));
    EXPECT_NO_THROW(Read());
}

}  // namespace

// The anchored-wall block of "Condition" read into the project's input
// without the window: what a saved project gives back, what it refuses, how
// the bar moves, and the window's opening texts it starts from.

#include "earth_pressure/core/SampleInput.h"
#include "office/Workbook.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/AnchoredWallReader.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "shell/ProjectFixture.h"
#include "support/AnchoredVariants.h"
#include "support/ProjectWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fields = anchored_wall_fields;
using sheet_pile_design::AnchoredWallFormTexts;

// A saved value is either a number or a text; a number goes into the cell as a double, anything
// else is taken as the text alternative.
office::CellValue CellOf(const field_table::SavedValue& saved)
{
    if (const double* number = std::get_if<double>(&saved))
        return *number;
    return std::get<std::string>(saved);
}

// "Condition" as a run of `texts` writes it.
std::vector<fields::ConditionCell> Cells(const AnchoredWallFormTexts& texts)
{
    // The texts are read into design inputs. The tie-rod corrosion and the wale modulus are then
    // doubled before the cells are built. Both sides of each comparison go through this same step,
    // so the saved block and the read block are compared alike.
    sheet_pile_design::AnchoredWallInputs inputs;
    sheet_pile_design::ReadAnchoredWallInputTexts(texts, inputs);
    inputs.TieRodCorrosion *= 2;
    inputs.WaleModulus *= 2;
    return fields::AnchoredWallConditionCells(inputs, texts);
}

// Each cell is written at its address over whatever the sheet already holds, so writing a second
// block replaces the first.
void WriteBlock(office::Sheet& condition, const AnchoredWallFormTexts& texts)
{
    for (const fields::ConditionCell& cell : Cells(texts))
        condition.setValue(cell.address, CellOf(cell.value));
}

// The sample as a new project's window completes it: sections from the lists.
AnchoredWallFormTexts CompletedSample()
{
    const AnchoredWallFormTexts sample = fields::SampleInputTexts();
    AnchoredWallFormTexts t = fields::AfterFrontSheetPileChoice(sample);
    t.Txt前モーメントI[1] = sample.Txt前モーメントI[1];
    t.Txt前係数Z[1] = sample.Txt前係数Z[1];
    t = fields::AfterTieSpacingEdit(t);
    t = fields::AfterWaleChoice(t);
    return fields::AfterAnchorSectionChoice(t);
}

// Copies: a row reaches its text through a mutable input.
void ExpectSameTexts(AnchoredWallFormTexts got, AnchoredWallFormTexts want, const std::string& what)
{
    // A row may carry a text accessor, a flag accessor or both; each one present is compared, and
    // the row's control name is added to the failure.
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        if (row.text) {
            EXPECT_EQ(*row.text(got), *row.text(want)) << what << " " << row.control;
        }
        if (row.flag) {
            EXPECT_EQ(*row.flag(got), *row.flag(want)) << what << " " << row.control;
        }
    }
}

// One saved variant: `pipeFront` switches the front wall to pipes, `anchorage` is passed to the
// anchorage variant as written, and `bar` is the run of progress values expected in order.
struct Variant {
    const char* what;
    bool pipeFront;
    const char* anchorage;
    std::vector<int> bar;
};

class BlockReaderTest : public ::testing::Test {
protected:
    void SetUp() override { condition = &book.addSheet("Condition"); }

    AnchoredWallFormTexts Read(std::vector<int>* bar = nullptr)
    {
        // The block is read from the opening texts with kind 1's earth-pressure sample. Each
        // progress value is appended to `bar` when one is given; with nullptr the values are
        // dropped.
        return ReadAnchoredWallBlock(*condition, fields::OpeningTexts(), earth_pressure::SampleInputTexts(1),
                                     [bar](int v) {
                                         if (bar)
                                             bar->push_back(v);
                                     });
    }

    office::Workbook book;
    // Points into `book`, which owns the sheet; it is set in SetUp before any read.
    office::Sheet* condition = nullptr;
};

TEST_F(BlockReaderTest, ASavedWallComesBackAsItWasSavedAndReadsTheSameAgain)
{
    // A pipe front wall reports 15, 25, 30, 35 where the other variants report 10, 20, 30.
    const Variant variants[] = {
        {"the sample", false, "", {10, 20, 30, 40, 60, 70, 90}},
        {"a front wall of pipes", true, "", {15, 25, 30, 35, 40, 60, 70, 90}},
        {"an anchorage of sheet piles", false, "鋼矢板", {10, 20, 30, 40, 60, 70, 90}},
        {"an anchorage of pipes", false, "鋼管杭", {10, 20, 30, 40, 60, 70, 90}},
        {"an H-beam of a size the list does not hold", true, "H型鋼その他", {15, 25, 30, 35, 40, 60, 70, 90}},
    };
    for (const Variant& v : variants) {
        AnchoredWallFormTexts saved = CompletedSample();
        if (v.pipeFront)
            anchored_variants::PipeSheetPileFrontWall(saved);
        anchored_variants::Anchorage(saved, QString::fromUtf8(v.anchorage));
        WriteBlock(*condition, saved);
        std::vector<int> bar;
        AnchoredWallFormTexts read;
        ASSERT_NO_THROW(read = Read(&bar)) << v.what;
        EXPECT_EQ(bar, v.bar) << v.what;
        const auto want = Cells(saved);
        // The comparison is of the cells each input writes, so texts that differ but save alike
        // still pass.
        const auto got = Cells(read);
        ASSERT_EQ(got.size(), want.size()) << v.what;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i].value, want[i].value) << v.what << " " << want[i].address;
        // Saved and read again, the input is the same.
        WriteBlock(*condition, read);
        // The second read, from the block the first read wrote, must give the first read's texts
        // field for field.
        ExpectSameTexts(Read(), read, v.what);
    }
    EXPECT_FALSE(AnchoredWallWindowLoaded());
}

TEST_F(BlockReaderTest, AValueNoUserCouldHaveGivenIsRefused)
{
    struct Case {
        const char* what;
        const char* cell;
        office::CellValue value;
    };
    // Each case starts from a complete block and spoils one cell; every such read must throw
    // WorkbookError.
    const Case cases[] = {
        {"a front wall of neither kind", "B44", "コンクリート矢板"},
        {"a section none of the list", "B45", "ＳＰ－Ⅸ型"},
        {"a text where a number belongs", "B46", "abc"},
        {"a number longer than its box", "B46", 1234567.0},
        {"a count of piles per tie between the entries", "C64", 3.0},
        {"a wale modulus its section does not give", "B67", 999.0},
        {"a tie spacing its sources do not give", "D64", 9.5},
        {"an anchorage method none of the three", "B69", "ロウの方式"},
        {"an anchorage kind none of the three", "B70", "鋼管矢板"},
        {"an H size that does not split", "B75", "458×417×30"},
        {"a safety factor its box refuses when left", "B58", 0.0},
    };
    for (const Case& c : cases) {
        WriteBlock(*condition, CompletedSample());
        condition->setValue(c.cell, c.value);
        EXPECT_THROW(Read(), office::WorkbookError) << c.what;
    }
}

class OpeningTextsTest : public project_test::ProjectFixture {
protected:
    void TearDown() override
    {
        UnloadAnchoredWallWindow();
        ProjectFixture::TearDown();
    }
};

TEST_F(OpeningTextsTest, AreTheTextsOfTheWindowAsItOpensForASavedProject)
{
    // The window is unloaded first, so it opens anew for a saved project of kind 1 rather than
    // keeping its earlier state.
    UnloadAnchoredWallWindow();
    MainProject().NewProjectFlag = false;
    MainProject().CalcKind = 1;
    const AnchoredWallFormTexts shown = AnchoredWallWindowTexts(AnchoredWallWindow());
    ExpectSameTexts(shown, fields::OpeningTexts(), "opening");
}

}  // namespace

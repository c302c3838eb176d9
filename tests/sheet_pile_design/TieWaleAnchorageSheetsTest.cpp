// The tie-rod, wale and anchorage steps written into the real template:
// every written cell is a field of the template, and the anchorage sheet
// keeps only the chosen method's layout after its tidy-up.

#include <optional>

#include <gtest/gtest.h>

#include "numeric/NumberRules.h"
#include "office/AccessLayer.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "office/NumberFormats.h"
#include "office/Settings.h"
#include "office/SheetPainter.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"
#include "sheet_pile_design/SheetEditsWriter.h"
#include "sheet_pile_design/core/AnchorageDesign.h"
#include "sheet_pile_design/core/TieRodDesign.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"
#include "sheet_pile_design/core/WaleCheck.h"
#include "sheet_pile_design_core/AnchoredSample.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <tuple>
#include <vector>

using namespace sheet_pile_design;
namespace anc = layout::anchorage;

namespace {

using anchored_sample::Ground;
using anchored_sample::Layer;

AnchoredWallRecords Records(AnchorMethod method)
{
    AnchoredWallRecords r;
    AnchoredWallInputs& in = r.Inputs;
    in.TieRodGrade = "SS400";
    in.TieRodCorrosion = 1.0;
    in.TiePileWidth = 0.4;
    in.TiePileInterval = 5;
    in.TieRodSpacing = 2.0;
    in.WaleSection = "[250×90×9×13";
    in.WaleModulus = 334;
    anchored_sample::HBeamAnchorage(in, method);
    r.Results.TieReactionNormal = 100;
    r.Results.TieReactionSeismic = 150;
    return r;
}

class TemplateSheets : public ::testing::Test {
protected:
    std::optional<WorkbookSession> session;
    void SetUp() override
    {
        office::settings::SetFilePath(dir.filePath(QStringLiteral("missing.ini")));
        session.emplace();
        book = &WorkbookSession::Application().Open(DORVANE_BINARY_DIR "/Template/Razav.dat");
        window.Cmb控え使用杭 = "428×407×20×35";
    }
    void TearDown() override
    {
        WorkbookSession::Release();
        office::settings::SetFilePath(QString());
    }

    // Runs the three steps and applies their edits; returns the edits.
    std::vector<SheetEdits> Run(AnchorMethod method, const std::vector<Layer>& layers = anchored_sample::kThreeLayers)
    {
        AnchoredWallRecords r = Records(method);
        const auto ground = Ground(layers);
        std::vector<SheetEdits> all;
        all.push_back(DesignTieRod(r));
        all.push_back(CheckWaleBending(r));
        all.push_back(DesignAnchorageWork(r, window, {ground, layers[2].bottom}));
        for (const SheetEdits& e : all) {
            CheckWritesLandOnFields(e);
            ApplySheetEdits(*session, e);
        }
        KeepPages(method == AnchorMethod::Chang ? "chang" : "phri");
        return all;
    }

    // A written cell must be a field of its own: unmerged or the first
    // cell of its merge (a write into the middle of a merge never shows).
    void CheckWritesLandOnFields(const SheetEdits& e)
    {
        const office::Sheet& s = book->sheet(e.sheet);
        for (const SheetOp& op : e.ops) {
            if (op.kind != SheetOp::Kind::SetCell)
                continue;
            const office::CellRef c = office::ParseCellRef(op.a);
            const office::CellRange* m = s.mergeAt(c.row, c.col);
            EXPECT_TRUE(!m || (m->top == c.row && m->left == c.col)) << e.sheet << " " << op.a;
        }
    }

    // DORVANE_PAGES_DIR keeps the three sheets' pages as pictures for a look.
    void KeepPages(const char* tag)
    {
        const QString keep = qEnvironmentVariable("DORVANE_PAGES_DIR");
        for (const char* name : {"タイ材", "腹起し", "控え工"}) {
            const office::SheetPainter painter(book->sheet(name));
            ASSERT_GT(painter.pageCount(), 0) << name;
            if (keep.isEmpty())
                continue;
            for (int p = 0; p < painter.pageCount(); ++p)
                painter.renderPage(p, 110.0).save(QStringLiteral("%1/%2-%3-%4.png")
                                                      .arg(keep, QString::fromLatin1(tag), QString::fromUtf8(name))
                                                      .arg(p + 1));
        }
    }

    std::string Text(const char* sheet, const std::string& cell) const
    {
        return book->sheet(sheet).value(office::ParseCellRef(cell).row, office::ParseCellRef(cell).col).text();
    }
    double Number(const char* sheet, const std::string& cell) const
    {
        const office::CellValue& v =
            book->sheet(sheet).value(office::ParseCellRef(cell).row, office::ParseCellRef(cell).col);
        EXPECT_TRUE(v.isNumber()) << cell;
        return v.number();
    }
    bool HasShape(const char* name) const { return book->sheet(anc::kSheet).findShape(name) != nullptr; }
    // Nothing at all (no value, no format) in the range.
    bool Blank(const char* sheet, const char* range) const
    {
        const office::CellRange r = office::ParseRange(range);
        const office::Sheet& s = book->sheet(sheet);
        for (int row = r.top; row <= r.bottom; ++row)
            for (int col = r.left; col <= r.right; ++col)
                if (!s.cell(row, col).blank())
                    return false;
        return true;
    }

    QTemporaryDir dir;
    office::Workbook* book = nullptr;
    AnchoredWallFormTexts window;
};

}  // namespace

TEST_F(TemplateSheets, TheColumnsThatMoveWhenChangsTableClosesUpAreEmpty)
{
    EXPECT_TRUE(Blank(anc::kSheet, "AU118:AW192"));
    EXPECT_TRUE(Blank(anc::kSheet, "BS118:CU192"));
    EXPECT_TRUE(Blank(anc::kSheet, "X98:AT127"));
    EXPECT_TRUE(Blank(anc::kSheet, "AU39:CU39"));
    for (const char* name : {"Object 1", "Object 3", "Object 4", "Object 5"})
        EXPECT_TRUE(HasShape(name)) << name;
}

TEST_F(TemplateSheets, PhriKeepsItsBlockAndClosesUpItsPositionTable)
{
    Run(AnchorMethod::PhriC);
    EXPECT_EQ(Number("タイ材", "S33"), 57.0);
    EXPECT_EQ(Text("タイ材", "T47"), "O.K");
    EXPECT_EQ(Number("腹起し", "N29"), 668.0);

    EXPECT_TRUE(HasShape("Object 1"));
    for (const char* name : {"Object 3", "Object 4", "Object 5"})
        EXPECT_FALSE(HasShape(name)) << name;
    EXPECT_EQ(Text(anc::kSheet, "A40"), "【港研式】");
    EXPECT_EQ(Number(anc::kSheet, "W62"), 380.8);  // seismic, T = 300 kN
    EXPECT_EQ(Number(anc::kSheet, "V16"), 5.342423);
    // Chang's block and its caption of k are gone; the PHRI caption stays.
    EXPECT_TRUE(Blank(anc::kSheet, "AU39:CU192"));
    EXPECT_TRUE(Text(anc::kSheet, "C15").starts_with("横抵抗定数"));
    EXPECT_TRUE(Blank(anc::kSheet, "AJ15:AZ15"));
    // Three table rows (98-100); the sum and the position close up under them.
    EXPECT_EQ(Number(anc::kSheet, "W100"), 5.07);
    EXPECT_EQ(Text(anc::kSheet, "C101"), "合計");
    EXPECT_DOUBLE_EQ(Number(anc::kSheet, "W101"), 13.89);
    EXPECT_EQ(Number(anc::kSheet, "R105"), 14.0);
    EXPECT_EQ(book->sheet(anc::kSheet).selection, office::ParseRange("A1"));
}

TEST_F(TemplateSheets, PhriTableOverItsPageKeepsTheContinuedCaption)
{
    // Wall rows of 0.2 m: part A 98-109, part B 110-120 and 124-125.
    std::vector<Layer> layers;
    double top = 1.0;
    for (int k = 0; k < 12; ++k, top = RoundHalfUp(top - 0.2, 2))
        layers.push_back({top, RoundHalfUp(top - 0.2, 2), 45, 30});
    layers.push_back({top, top - 20, 40, 30});
    AnchoredWallRecords r = Records(AnchorMethod::PhriC);
    r.Results.TieForceNormal = r.Results.TieForceSeismic = 300;
    const auto ground = Ground(layers);
    const SheetEdits e = DesignAnchorageWork(r, window, {ground, top});
    CheckWritesLandOnFields(e);
    ApplySheetEdits(*session, e);
    EXPECT_EQ(Text(anc::kSheet, "C121"), "（控え工の設置位置　続き）");
    EXPECT_TRUE(book->sheet(anc::kSheet).value(125, 23).isNumber());
    EXPECT_EQ(Text(anc::kSheet, "C126"), "合計");
}

TEST_F(TemplateSheets, ChangMovesItsBlockToColumnAAndKeepsItsPages)
{
    Run(AnchorMethod::Chang);
    EXPECT_FALSE(HasShape("Object 1"));
    for (const char* name : {"Object 3", "Object 4", "Object 5"}) {
        ASSERT_TRUE(HasShape(name)) << name;
        EXPECT_LE(book->sheet(anc::kSheet).findShape(name)->anchor.from.col, 46) << name;
    }
    // The header: Chang's caption of k, no logarithm rows, a closing line.
    EXPECT_TRUE(Text(anc::kSheet, "C15").starts_with("横方向地盤反力係数"));
    EXPECT_TRUE(book->sheet(anc::kSheet).value(16, 22).isEmpty());
    EXPECT_EQ(book->sheet(anc::kSheet).format(16, 3).top.style, office::LineStyle::Medium);
    // The line between E and k runs the table's whole width, also under
    // the caption pasted into C15.
    for (int col = 3; col <= office::ColumnNumber("AI"); ++col) {
        const office::Sheet& s = book->sheet(anc::kSheet);
        EXPECT_TRUE(s.format(14, col).bottom.present() || s.format(15, col).top.present()) << col;
    }
    // Chang's block from column A: AU -> A, BC -> I, BN -> T, BR -> X.
    EXPECT_EQ(Text(anc::kSheet, "A40"), "【チャンの方式】");
    EXPECT_EQ(Number(anc::kSheet, "T51"), Number(anc::kSheet, "I65"));
    EXPECT_TRUE(Blank(anc::kSheet, "AU40:CU192"));
    // Ordinary table: four rows from 103, its sum right under it; the
    // seismic part keeps its page from row 121.
    EXPECT_EQ(Text(anc::kSheet, "D107"), "合計");
    EXPECT_EQ(Text(anc::kSheet, "D122"), "地震時");
    EXPECT_TRUE(book->sheet(anc::kSheet).value(128, 24).isNumber());
    EXPECT_EQ(Text(anc::kSheet, "D130"), "合計");
    EXPECT_EQ(Text(anc::kSheet, "M133"), "地震時");
    EXPECT_EQ(Number(anc::kSheet, "R134"), 15.0);
}

// The formula rows as they print: each power right after its mantissa and
// number, the operators between the factors, the tie rod's root with its bar
// over the whole fraction and the "× 1000" of kN to N; the header's box
// keeps its left edge beside Chang's caption of k.
TEST_F(TemplateSheets, FormulaRowsReadAsEngineersWriteThem)
{
    Run(AnchorMethod::Chang);
    const auto shown = [this](const char* sheet, const char* cell) {
        const office::CellRef c = office::ParseCellRef(cell);
        return office::SheetPainter::DisplayText(book->sheet(sheet), c.row, c.col).toStdString();
    };
    const auto endsAt = [this](const char* sheet, const char* cell) {
        const office::CellRef c = office::ParseCellRef(cell);
        const office::CellRange* m = book->sheet(sheet).mergeAt(c.row, c.col);
        return m ? m->right : c.col;
    };

    // タイ材: d = √( 4 × T × 1000 / (π × σa) ) + 2c, T = 100 × 2.0.
    EXPECT_EQ(shown("タイ材", "M22"), "200.00 × 1000");
    EXPECT_EQ(shown("タイ材", "I22"), "4 ×");
    EXPECT_EQ(shown("タイ材", "G22"), "√");
    for (const char* c : {"I22", "P22", "U22"})
        EXPECT_EQ(book->sheet("タイ材").format(office::ParseCellRef(c).row, office::ParseCellRef(c).col).top.style,
                  office::LineStyle::Thin)
            << "the root's bar over " << c;
    EXPECT_EQ(shown("タイ材", "V22"), "+");
    // 腹起し: M = Ap × ℓ² / 10, the square on the span.
    EXPECT_EQ(shown("腹起し", "Q11"), "2.000²");
    EXPECT_EQ(shown("腹起し", "K12"), "10");

    // 控え工 after Chang's block moved 46 columns left: E and I in the
    // header row, and the denominator 2 × E × I × β³, each power of ten one
    // text as engineers write it (2.0×10⁸, 1.10×10⁻³, 5.19×10⁻⁵), ending where
    // the next term begins.
    EXPECT_EQ(shown(anc::kSheet, "K47"), "2.0×10⁸");
    EXPECT_EQ(endsAt(anc::kSheet, "K47") + 1, office::ColumnNumber("S"));
    EXPECT_EQ(shown(anc::kSheet, "T47"), "I = 1.10×10⁻³");
    EXPECT_EQ(endsAt(anc::kSheet, "T47") + 1, office::ColumnNumber("AB"));
    EXPECT_EQ(shown(anc::kSheet, "Q56"), "2 × 2.0×10⁸");
    EXPECT_EQ(endsAt(anc::kSheet, "Q56") + 1, office::ColumnNumber("X"));
    EXPECT_EQ(shown(anc::kSheet, "X56"), "×");
    EXPECT_EQ(shown(anc::kSheet, "Z56"), "1.10×10⁻³");
    EXPECT_EQ(endsAt(anc::kSheet, "Z56") + 1, office::ColumnNumber("AH"));
    EXPECT_EQ(shown(anc::kSheet, "AH56"), "×");
    EXPECT_EQ(shown(anc::kSheet, "AI56"), FormatNumber(Number(anc::kSheet, "AI56"), "0.000") + "³");
    EXPECT_EQ(shown(anc::kSheet, "AL56"), "");
    EXPECT_EQ(shown(anc::kSheet, "O60"), "5.19×10⁻⁵");
    EXPECT_EQ(endsAt(anc::kSheet, "O60") + 1, office::ColumnNumber("Y"));
    EXPECT_EQ(book->sheet(anc::kSheet).format(15, 3).left.style, office::LineStyle::Medium);
}

// Each symbol the anchorage's length and position use is defined where it
// is printed: h beside the length, the pile width B with what is taken off
// it, and the failure-plane angles each row of the position tables takes.
TEST_F(TemplateSheets, TheAnchorageDefinesWhatItsLengthAndPositionUse)
{
    struct Case {
        AnchorMethod method;
        const char* headCell;    // where h is defined, after the tidy-up
        const char* shape;       // the position formula
        const char* ordinary;    // said of the ordinary case, or nullptr (seismic only)
    };
    const Case cases[] = {{AnchorMethod::PhriC, "W77", "Object 1", nullptr},
                          {AnchorMethod::Chang, "X78", "Object 3", "常時は θ = 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        SetUp();
        Run(c.method);
        EXPECT_EQ(Text(anc::kSheet, c.headCell), "（h = 控え工天端高 − タイ材取付点高 T.R.L.）");
        const std::string& position = book->sheet(anc::kSheet).shape(c.shape).description;
        for (const char* said : {"\\cot(ω_a - β) = -\\tan(φ + δ + ψ - β)", "\\cot(ω_p - β) = \\tan(φ - δ - ψ + β)",
                                 "θ = \\tan^{-1} k'", "ω_a = \\tan^{-1} \\sqrt{1 - \\frac{(q' + σ_v) \\tan k'}{2 c_m}}",
                                 "q'\\text{：地震時の上載荷重"})
            EXPECT_NE(position.find(said), std::string::npos) << said;
        if (c.ordinary) {
            EXPECT_NE(position.find(c.ordinary), std::string::npos);
            EXPECT_NE(book->sheet(anc::kSheet).shape("Object 5").description.find("フランジ幅 − 2c"), std::string::npos);
        } else {
            EXPECT_EQ(position.find("常時"), std::string::npos);
            // B of L2 as the step takes it: the flange 407 less 2 × 1 mm.
            const office::CellRef b = office::ParseCellRef(anc::PhriWidth);
            EXPECT_EQ(office::SheetPainter::DisplayText(book->sheet(anc::kSheet), b.row, b.col).toStdString(),
                      "B = 405 mm");
            EXPECT_NE(Text(anc::kSheet, "L41").find("フランジ幅 − 2c"), std::string::npos);
        }
        TearDown();
    }
}

TEST_F(TemplateSheets, ValuesShowTheDecimalsTheyHave)
{
    // A small channel (20.2 cm3) and allowances to hundredths of a millimetre
    // are shown as computed with, never rounded to a figure the report did
    // not use.
    AnchoredWallRecords r = Records(AnchorMethod::PhriC);
    r.Inputs.WaleSection = "[75×40×5×7";
    r.Inputs.WaleModulus = 20.2;
    r.Inputs.TieRodCorrosion = 1.25;
    r.Inputs.AnchorCorrosion = 1.25;
    r.Inputs.AnchorYoungModulus = 205.5;
    ApplySheetEdits(*session, DesignTieRod(r));
    ApplySheetEdits(*session, CheckWaleBending(r));
    ApplySheetEdits(*session, DesignAnchorageWork(r, window, {Ground(anchored_sample::kThreeLayers), -10.0}));
    const auto shown = [&](const char* sheet, const char* cell) {
        const office::CellRef c = office::ParseCellRef(cell);
        const office::Sheet& s = book->sheet(sheet);
        return office::FormatCellNumber(s.value(c.row, c.col).number(), s.format(c.row, c.col).numberFormat)
            .toStdString();
    };
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"腹起し", "F29", "20.2"},  {"腹起し", "N29", "40.4"}, {"腹起し", "Q34", "40.4"},
        {"腹起し", "Q38", "40.4"},  {"タイ材", "U14", "1.25"}, {"タイ材", "AA14", "= 2.5"},
        {"タイ材", "W22", "2.5"},   {"タイ材", "W30", "2.5"},  {"タイ材", "R36", "2.5"},
        {"控え工", "V11", "1.25"},  {"控え工", "V14", "205.5"},
    };
    for (const auto& [sheet, cell, want] : cases)
        EXPECT_EQ(shown(sheet, cell), want) << sheet << " " << cell;
    // Whole values keep their plain look.
    AnchoredWallRecords whole = Records(AnchorMethod::PhriC);
    ApplySheetEdits(*session, DesignTieRod(whole));
    ApplySheetEdits(*session, CheckWaleBending(whole));
    EXPECT_EQ(shown("腹起し", "F29"), "334");
    EXPECT_EQ(shown("腹起し", "N29"), "668");
    EXPECT_EQ(shown("タイ材", "U14"), "1.0");
}

TEST_F(TemplateSheets, PositionRowsNameTheirWedgeAndASheetPileAnchorageTakesItsForcePerMetre)
{
    for (const char* type : {"H型鋼", "鋼矢板"}) {
        SetUp();
        AnchoredWallRecords r = Records(AnchorMethod::PhriC);
        r.Inputs.AnchorTypeText = type;
        r.Results.TieForceNormal = 300;
        r.Results.TieForceSeismic = 450;
        const auto ground = Ground(anchored_sample::kThreeLayers);
        const SheetEdits e = DesignAnchorageWork(r, window, {ground, anchored_sample::kThreeLayers[2].bottom});
        CheckWritesLandOnFields(e);
        ApplySheetEdits(*session, e);
        const bool perMetre = std::string(type) == "鋼矢板";
        EXPECT_EQ(Number(anc::kSheet, "K44"), perMetre ? 150.0 : 300.0) << type;
        EXPECT_EQ(Text(anc::kSheet, "O44"), perMetre ? "kN/m" : "kN") << type;
        EXPECT_EQ(Text(anc::kSheet, "AD44"), perMetre ? "（F ＝ T／s ＝ 300.00 kN／2.00 m）" : "") << type;
        EXPECT_EQ(Text(anc::kSheet, "AD59"), perMetre ? "（F ＝ T／s ＝ 450.00 kN／2.00 m）" : "") << type;
        // Two layers of the wall's active wedge, one of the anchorage's passive one.
        EXPECT_EQ(Text(anc::kSheet, "C96"), "区分");
        EXPECT_EQ(Text(anc::kSheet, "C98"), "主働");
        EXPECT_EQ(Text(anc::kSheet, "C99"), "主働");
        EXPECT_EQ(Text(anc::kSheet, "C100"), "受働");
        TearDown();
    }
}

// Every caption of the template as an engineer writes it: no "^", "_",
// "E+" or "(1/4)"; no "×10" split from its exponent (the run writes each
// power of ten whole, "2.0×10⁸").
TEST_F(TemplateSheets, CaptionsUseAnEngineersNotation)
{
    for (int i = 0; i < book->sheetCount(); ++i) {
        const office::Sheet& s = book->sheet(i);
        if (s.name() == "Condition")
            continue;  // the raw input, never printed
        for (std::size_t row = 0; row < s.rows().size(); ++row)
            for (std::size_t col = 0; col < s.rows()[row].cells.size(); ++col) {
                const office::CellValue& v = s.rows()[row].cells[col].value;
                const std::string& format = s.format(int(row) + 1, int(col) + 1).numberFormat;
                EXPECT_EQ(format.find("×10"), std::string::npos) << s.name() << " " << row + 1 << "," << col + 1;
                if (!v.isText())
                    continue;
                const std::string at = s.name() + "!" + office::ToA1(office::CellRef{int(row) + 1, int(col) + 1});
                // What stays on the line (a raised "2.5" after "kN/m" is right).
                std::string line = v.text();
                if (v.runs()) {
                    line.clear();
                    for (const office::TextRun& run : *v.runs())
                        line += run.script == office::Script::Baseline ? run.text : "|";
                }
                for (const char* programmer : {"^", "_", "E+", "(1/4)", "m2", "m3"})
                    EXPECT_EQ(line.find(programmer), std::string::npos) << at << " " << v.text();
                EXPECT_FALSE(v.text().ends_with("×10")) << at;
            }
    }
    const office::CellRange k = office::ParseRange(anc::PhriKCaption);
    EXPECT_EQ(book->sheet(anc::kSheet).value(k.top, k.left),
              office::CellValue::Scripted("横抵抗定数 k（C型 kN/m^{2.5}・S型 kN/m^{3.5}）"));
    // The ω of the position formulas with its subscript, σa and Mmax too.
    EXPECT_EQ(book->sheet("タイ材").value(12, 3), office::CellValue::Scripted("許容引張応力度 σ_{ta}"));
}

// A project's whole road through the File commands and Calculate: named,
// filled with the sample, calculated into its workbook, closed, opened again,
// previewed and copied.

#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "office/PrintPreview.h"
#include "shell/GeneralProcedures.h"
#include "shell/MessageCatalogue.h"

#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTimer>

using namespace project_test;

namespace {

QStringList WindowTexts(Frm土圧計算& f)
{
    QStringList t;
    for (controls::TextBox* b : {f.Txtタイトル, f.Txt地表面高, f.Txt設計水深, f.TxtHWL, f.TxtLWL, f.TxtRWL,
                                 f.Txt設計震度, f.Txt水の単位体積重量, f.Txt主荷重常, f.Txt主荷重地, f.Txt受荷重常,
                                 f.Txt受荷重地, f.Txt壁面摩擦角, f.Txt鉛直角, f.Txt主水平角, f.Txt受水平角,
                                 f.Txt動水圧計算水位})
        t << b->Text() + (b->Enabled() ? "" : " (off)");
    t << f.Cmb動水圧計算ピッチ->Text() + (f.Cmb動水圧計算ピッチ->Enabled() ? "" : " (off)") << f.Cmb土層層数->Text();
    t << QString::number(f.Opn港湾基準->Value()) << QString::number(f.Opn漁港基準->Value());
    for (int i = 0; i < Frm土圧計算::kLayerRows; ++i) {
        if (!f.Cmd層数[i].Visible()) {
            t << QStringLiteral("row %1 hidden").arg(i + 1);
            continue;
        }
        QStringList row{f.Txt下側標高[i].Text(), f.Cmb土質[i].Text()};
        for (controls::TextBox* b : {&f.TxtGanmat[i], &f.TxtGanmad[i], &f.TxtFai[i], &f.Txt粘着力[i], &f.TxtZ標高[i],
                                     &f.Txt増加割合[i]})
            row << b->Text() + (b->Enabled() ? "" : " (off)");
        t << row.join(" ");
    }
    return t;
}

class ProjectPathTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MainProject().AppFolder = DORVANE_BINARY_DIR;  // the template beside the program
    }
    void TearDown() override
    {
        office::SetPreviewDialogHook(nullptr);
        ProjectFixture::TearDown();
    }
};

TEST_F(ProjectPathTest, NewSampleCalculateCloseOpenGivesTheWindowBack)
{
    const std::string path = Path("quay.xlsx");
    dialogs->QueueFile(QString::fromStdString(Path("quay")));
    main->ToolbarButton(toolbar_key::New)->trigger();
    controls::Form<Frm新規>().CmdCalKind_Click(0);
    Settle();
    ASSERT_EQ(MainProject().CurrentFilePath, path);
    main->ToolbarButton(toolbar_key::Calculate)->trigger();
    Settle();
    ASSERT_EQ(Messages(), QStringList{ProgramMessageText(6)});
    // What the run designed with: the boxes as the window shows them.
    QStringList before = WindowTexts(EarthPressureWindow());
    ASSERT_TRUE(FileExists(path));
    const QByteArray bytes = FileBytes(path);
    EXPECT_TRUE(main->MnuPreview->isEnabled());

    UnloadEarthPressureWindow();
    controls::Unload<Frm新規>();
    Settle();
    dialogs->clear();
    OpenThroughMenu(path);
    ASSERT_TRUE(EarthPressureWindowLoaded());
    EXPECT_TRUE(Messages().isEmpty());
    const QStringList after = WindowTexts(EarthPressureWindow());
    // Open gives back what the run designed with, in the reader's formats:
    // the water's unit weight with two decimals, Z0 signed.
    before.replace(7, "10.10");
    for (QString& line : before)
        line.replace(QStringLiteral(" 0.00 (off) 0.00 (off)"), QStringLiteral(" ±0.00 (off) 0.00 (off)"))
            .replace(QStringLiteral(" 0.00 0.00"), QStringLiteral(" ±0.00 0.00"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_TRUE(MainProject().FileOnDisk);

    // The preview dropdown opens the chosen sheet of a copy.
    QStringList shown;
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& dialog) {
        shown << dialog.windowTitle();
        QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    main->ButtonMenu(toolbar_key::Print)->actions()[1]->trigger();
    EXPECT_EQ(shown, QStringList{"土圧計算(常時)"});
    EXPECT_EQ(FileBytes(path), bytes);

    // Save As makes a true copy; the next Calculate writes the copy without
    // asking whether to overwrite it.
    const std::string copy = Path("copy.xlsx");
    dialogs->QueueFile(QString::fromStdString(copy));
    main->ToolbarButton(toolbar_key::Save)->trigger();
    EXPECT_EQ(FileBytes(copy), bytes);
    EXPECT_FALSE(main->MnuPreview->isEnabled());
    EXPECT_FALSE(main->ToolbarButton(5)->isEnabled());
    dialogs->clear();
    main->MnuCalculate->trigger();
    Settle();
    EXPECT_EQ(Messages(), QStringList{ProgramMessageText(6)});
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_TRUE(main->MnuPreview->isEnabled());
}

}  // namespace

#include "shell/ProjectReader.h"

#include "earth_pressure/Frm土圧計算.h"
#include "shell/ProjectWorkbook.h"
#include "office/ExcelApplication.h"
#include "shell/MDIFrmMain.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <QProgressBar>

#include <cmath>

namespace project_reader {

QString PlainText(const office::CellValue& value)
{
    return QString::fromStdString(value.toText());
}

double NumberOf(const office::CellValue& value)
{
    if (value.isNumber())
        return value.number();
    if (value.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = QString::fromStdString(value.text()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw office::WorkbookError("the cell holds the text \"" + value.text() + "\" where a number belongs");
    return v;
}

QString SignedText(const office::CellValue& value)
{
    return QString::fromStdString(FormatSigned(NumberOf(value), "00"));
}

QString PatternText(const office::CellValue& value, const char* pattern)
{
    return QString::fromStdString(FormatNumber(NumberOf(value), pattern));
}

}  // namespace project_reader

namespace {

using namespace project_reader;

const char* const kConditionSheet = "Condition";

void Progress(int value)
{
    MainWindow().ProgressBar1->setValue(value);
}

office::CellValue Cell(const std::string& address)
{
    return GetCellValue(address);
}

// A list takes only one of its entries: a saved text that is none of them
// means the workbook is not one this program wrote, and the reading stops
// rather than leave the window showing something else than the file holds.
void Choose(controls::ComboBox& list, const QString& text, const char* what)
{
    if (!list.SetText(text))
        throw office::WorkbookError(std::string("the saved ") + what + " \"" + text.toStdString() +
                                    "\" is not an entry of its list");
}

}  // namespace

office::CellValue OpenDataWorkbook(const std::string& path)
{
    MDIFrmMain& main = MainWindow();
    SetBusyPicture(true);
    main.ProgressBar1->setVisible(true);
    main.ProgressBar1->setValue(0);
    main.SetStatusText(QStringLiteral("読込中:"));
    Progress(5);
    if (!ExcelApp)
        throw office::WorkbookError("the spreadsheet application has not been started");
    ExcelApp->Open(path);
    CurrentSheetName = kConditionSheet;
    Progress(10);
    ShowAndActivateSheet(CurrentSheetName);
    UnprotectSheet(CurrentSheetName);
    Progress(20);
    const office::CellValue kind = GetCellValue("B2");
    ProtectSheet(CurrentSheetName);
    // The anchored-wall reader carries the bar on from 100 to 200.
    bool zero = false;
    try {
        zero = NumberOf(kind) == 0.0;
    } catch (const office::WorkbookError&) {
        zero = false;
    }
    main.ProgressBar1->setMaximum(zero ? 100 : 200);
    return kind;
}

void ReadEarthPressureConditions()
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();

    CurrentSheetName = kConditionSheet;
    ShowAndActivateSheet(CurrentSheetName);
    UnprotectSheet(CurrentSheetName);
    Progress(25);

    f.Txtタイトル->SetText(PlainText(Cell("B3")));
    f.Txt地表面高->SetText(SignedText(Cell("B4")));
    f.Txt設計水深->SetText(SignedText(Cell("B5")));
    f.TxtHWL->SetText(SignedText(Cell("B6")));
    f.TxtLWL->SetText(SignedText(Cell("B7")));
    Progress(30);
    f.TxtRWL->SetText(SignedText(Cell("B8")));
    f.Txt設計震度->SetText(PatternText(Cell("B9"), "#0.00"));
    f.Txt水の単位体積重量->SetText(PatternText(Cell("B10"), "#0.00"));
    f.Txt主荷重常->SetText(PatternText(Cell("B12"), "#0.0"));
    Progress(35);
    f.Txt主荷重地->SetText(PatternText(Cell("B13"), "#0.0"));
    f.Txt受荷重常->SetText(PatternText(Cell("B15"), "#0.0"));
    f.Txt受荷重地->SetText(PatternText(Cell("B16"), "#0.0"));
    f.Txt壁面摩擦角->SetText(PatternText(Cell("B17"), "#0.0"));
    Progress(40);
    f.Txt鉛直角->SetText(PatternText(Cell("B18"), "#0.0"));
    f.Txt主水平角->SetText(PatternText(Cell("B19"), "#0.0"));
    f.Txt受水平角->SetText(PatternText(Cell("B20"), "#0.0"));
    // Switching an option on runs its reaction (the hydrodynamic boxes
    // follow the standard); switching the other off runs nothing.
    if (PlainText(Cell("B22")) == QStringLiteral("港湾")) {
        f.Opn港湾基準->SetValue(true);
        f.Opn漁港基準->SetValue(false);
    } else {
        f.Opn港湾基準->SetValue(false);
        f.Opn漁港基準->SetValue(true);
    }
    Choose(*f.Cmb動水圧計算ピッチ, PatternText(Cell("B25"), "#0.00"), "hydrodynamic pitch");
    f.Txt動水圧計算水位->SetText(SignedText(Cell("B26")));
    Progress(45);

    // Choosing the count shows rows 1 to n and hides the others.
    Choose(*f.Cmb土層層数, PlainText(Cell("B29")), "layer count");
    const int n = static_cast<int>(std::nearbyint(NumberOf(Cell("B29"))));
    for (int i = 0; i < n; ++i) {
        const std::string row = std::to_string(32 + i);
        f.Txt下側標高[i].SetText(SignedText(Cell("C" + row)));
        // The soil type goes first: choosing sand writes default unit
        // weights, which the saved ones then replace.
        Choose(f.Cmb土質[i], PlainText(Cell("D" + row)), "soil type");
        f.TxtGanmat[i].SetText(PatternText(Cell("E" + row), "#0.0"));
        f.TxtGanmad[i].SetText(PatternText(Cell("F" + row), "#0.0"));
        f.TxtFai[i].SetText(PatternText(Cell("G" + row), "#0.0"));
        f.Txt粘着力[i].SetText(PatternText(Cell("H" + row), "#0.0"));
        f.TxtZ標高[i].SetText(SignedText(Cell("I" + row)));
        f.Txt増加割合[i].SetText(PatternText(Cell("J" + row), "#0.00"));
    }
    Progress(75);
    for (int j = n; j < Frm土圧計算::kLayerRows; ++j)
        f.SetRowVisible(j, false);
    Progress(100);

    if (CalcKind == 0) {
        MainWindow().ProgressBar1->setVisible(false);
        ProtectSheet(CurrentSheetName);
        HideSheet(CurrentSheetName);
        ExcelApp->CloseActiveWorkbook();
        ExcelApp.reset();
    }
}

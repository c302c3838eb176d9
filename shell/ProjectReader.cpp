#include "shell/ProjectReader.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/NumericBox.h"
#include "office/AccessLayer.h"
#include "office/ExcelApplication.h"
#include "shell/MDIFrmMain.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <QProgressBar>

#include <cmath>
#include <optional>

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


namespace nb = numeric_box;

std::string ShortestNumberTextOr(double v)
{
    return std::isfinite(v) ? ShortestNumberText(v) : std::string("(not finite)");
}

// The text a box is given for a saved number: only what a user could have
// typed into it (its characters, its length once formatted, a finite
// number); anything else means the file was not written by this program as
// the user left it, and the reading stops.
QString BoxText(const controls::TextBox& box, const office::CellValue& value, const QString& allowed, short format)
{
    const double v = NumberOf(value);
    const std::optional<QString> text = nb::SavedBoxText(v, allowed, box.MaxLength(), format);
    if (!text)
        throw office::WorkbookError("the saved value " + ShortestNumberTextOr(v) + " of " +
                                    box.objectName().toStdString() + " could not have been typed into its box");
    return *text;
}

QString Signed(const controls::TextBox& box, const office::CellValue& value)
{
    return BoxText(box, value, nb::kSigned, nb::kFormatSigned);
}

QString OneDecimal(const controls::TextBox& box, const office::CellValue& value)
{
    return BoxText(box, value, nb::kUnsigned, nb::kFormat1Dec);
}

QString TwoDecimals(const controls::TextBox& box, const office::CellValue& value)
{
    return BoxText(box, value, nb::kUnsigned, nb::kFormat2Dec);
}

QString Title(const controls::TextBox& box, const office::CellValue& value)
{
    const QString text = PlainText(value);
    if (!nb::SavedTextFits(text, QString(), box.MaxLength()))
        throw office::WorkbookError("the saved title does not fit its box");
    return text;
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

    f.Txtタイトル->SetText(Title(*f.Txtタイトル, Cell("B3")));
    f.Txt地表面高->SetText(Signed(*f.Txt地表面高, Cell("B4")));
    f.Txt設計水深->SetText(Signed(*f.Txt設計水深, Cell("B5")));
    f.TxtHWL->SetText(Signed(*f.TxtHWL, Cell("B6")));
    f.TxtLWL->SetText(Signed(*f.TxtLWL, Cell("B7")));
    Progress(30);
    f.TxtRWL->SetText(Signed(*f.TxtRWL, Cell("B8")));
    f.Txt設計震度->SetText(TwoDecimals(*f.Txt設計震度, Cell("B9")));
    f.Txt水の単位体積重量->SetText(TwoDecimals(*f.Txt水の単位体積重量, Cell("B10")));
    f.Txt主荷重常->SetText(OneDecimal(*f.Txt主荷重常, Cell("B12")));
    Progress(35);
    f.Txt主荷重地->SetText(OneDecimal(*f.Txt主荷重地, Cell("B13")));
    f.Txt受荷重常->SetText(OneDecimal(*f.Txt受荷重常, Cell("B15")));
    f.Txt受荷重地->SetText(OneDecimal(*f.Txt受荷重地, Cell("B16")));
    f.Txt壁面摩擦角->SetText(OneDecimal(*f.Txt壁面摩擦角, Cell("B17")));
    Progress(40);
    f.Txt鉛直角->SetText(OneDecimal(*f.Txt鉛直角, Cell("B18")));
    f.Txt主水平角->SetText(OneDecimal(*f.Txt主水平角, Cell("B19")));
    f.Txt受水平角->SetText(OneDecimal(*f.Txt受水平角, Cell("B20")));
    // Switching an option on runs its reaction (the hydrodynamic boxes
    // follow the standard); switching the other off runs nothing.
    // Only the two standards the options offer: any other text is no input
    // of this window and is refused rather than read as the fishing port.
    const office::CellValue standard = Cell("B22");
    const QString standardText = standard.isText() ? PlainText(standard) : QString();
    if (standardText == QStringLiteral("港湾")) {
        f.Opn港湾基準->SetValue(true);
        f.Opn漁港基準->SetValue(false);
    } else if (standardText == QStringLiteral("漁港")) {
        f.Opn港湾基準->SetValue(false);
        f.Opn漁港基準->SetValue(true);
    } else {
        throw office::WorkbookError("the saved design standard is neither of the two");
    }
    Choose(*f.Cmb動水圧計算ピッチ, PatternText(Cell("B25"), "#0.00"), "hydrodynamic pitch");
    f.Txt動水圧計算水位->SetText(Signed(*f.Txt動水圧計算水位, Cell("B26")));
    Progress(45);

    // Choosing the count shows rows 1 to n and hides the others.
    Choose(*f.Cmb土層層数, PlainText(Cell("B29")), "layer count");
    const int n = static_cast<int>(std::nearbyint(NumberOf(Cell("B29"))));
    for (int i = 0; i < n; ++i) {
        const std::string row = std::to_string(32 + i);
        f.Txt下側標高[i].SetText(Signed(f.Txt下側標高[i], Cell("C" + row)));
        // The soil type goes first: choosing sand writes default unit
        // weights, which the saved ones then replace.
        Choose(f.Cmb土質[i], PlainText(Cell("D" + row)), "soil type");
        f.TxtGanmat[i].SetText(OneDecimal(f.TxtGanmat[i], Cell("E" + row)));
        f.TxtGanmad[i].SetText(OneDecimal(f.TxtGanmad[i], Cell("F" + row)));
        f.TxtFai[i].SetText(OneDecimal(f.TxtFai[i], Cell("G" + row)));
        f.Txt粘着力[i].SetText(OneDecimal(f.Txt粘着力[i], Cell("H" + row)));
        f.TxtZ標高[i].SetText(Signed(f.TxtZ標高[i], Cell("I" + row)));
        f.Txt増加割合[i].SetText(TwoDecimals(f.Txt増加割合[i], Cell("J" + row)));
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

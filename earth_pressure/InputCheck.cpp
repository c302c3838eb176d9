#include "earth_pressure/InputCheck.h"

#include "earth_pressure/EarthPressureSteps.h"
#include "earth_pressure/NumericBox.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/core/InputFields.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/MessageCatalogue.h"
#include "shell/controls/Controls.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/BoxJudge.h"

#include <QApplication>

#include <optional>

namespace nb = numeric_box;
using controls::TextBox;

void FilterNumericTextChange(TextBox& box, const QString& allowed)
{
    const nb::FilterResult r = nb::FilterArrived(box.TextBeforeChange(), box.Text(), box.SelStart(), allowed);
    if (!r.removed)
        return;
    box.SetText(r.text);  // the nested change finds the caret at 0 and stops
    box.SetSelStart(r.caret);
}

QString PasteRefusedText(const QString& cleaned, const QString& refused, const QString& allowed, int maxLength)
{
    if (cleaned.isEmpty())
        return QStringLiteral("貼り付けませんでした。貼り付けた文字に数値がありません。");
    const QString head = QStringLiteral("「%1」を貼り付けませんでした。").arg(cleaned);
    if (refused.isEmpty())
        return head + QStringLiteral("この欄には%1文字までしか入りません。").arg(maxLength);
    if (refused.size() == 1 && allowed.contains(refused.at(0)))
        return head + QStringLiteral("「%1」はこの位置に入力できません。").arg(refused);
    return head + QStringLiteral("「%1」はこの欄に入力できません。").arg(refused);
}

void JudgePastes(TextBox& box, const QString& allowed, const WindowContext& window)
{
    box.onPaste = [&box, allowed, &window](const QString& pasted) -> std::optional<QString> {
        const QString cleaned = nb::CleanedPaste(pasted);
        const int from = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
        const nb::PasteVerdict verdict =
            cleaned.isEmpty() ? nb::PasteVerdict{}
                              : nb::JudgePaste(box.Text(), from, box.SelLength(), cleaned, allowed, box.MaxLength());
        // Nothing of a pasted number is dropped without a word.
        if (!verdict.taken)
            QApplication::beep();
        if (MainPortLoaded())
            window.Main().SetStatusText(verdict.taken ? QString()
                                                      : PasteRefusedText(cleaned, verdict.refused, allowed, box.MaxLength()));
        if (!verdict.taken)
            return std::nullopt;
        return cleaned;
    };
}

void KeepOnOneLine(TextBox& box)
{
    const QString kept = nb::WithoutControlCharacters(box.Text());
    if (kept == box.Text())
        return;
    const int caret = box.SelStart();
    box.SetText(kept);
    box.SetSelStart(caret);
}

namespace {

void Refuse(const QString& label)
{
    ShowProgramMessage(msg::InvalidValue, msg::Warning, label);
}

}  // namespace

void FormatAndCheckBox(TextBox& box, BoxFormat format, field_table::Check check, const QString& label, bool sheetPile,
                       const Project& project, const QString& windowKey)
{
    const QString formatted = nb::FormatBoxText(box.Text(), format, sheetPile);
    if (formatted != box.Text())
        box.SetText(formatted);
    if (!field_table::CheckRefuses(box.Text().toStdString(), check))
        return;
    Refuse(label);
    if (SwapsInputWindows(project))
        BringProjectWindowToFront(project, windowKey);
    box.SetFocus();
}

void FormatAndCheckEarthPressureBox(const Project& project, TextBox& box, BoxFormat format, field_table::Check check,
                                    const QString& label)
{
    FormatAndCheckBox(box, format, check, label, false, project, toolbar_key::EarthPressure);
}

/*
 * Guards the input boxes of the input windows at three moments: as characters arrive, as the text
 * changes, and as a box is left. Pastes and typed characters are judged by the numeric_box rules
 * before they reach a box. A refusal beeps and writes a status-bar line, and that line is kept in
 * one shared string so that the next user edit of any box can remove it, but only while the status
 * bar still shows it. Leaving a box rewrites its text in its format; when the check refuses the
 * text, it shows the invalid-value message and puts the focus back.
 */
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
    // Nothing is written back when no character was removed, so an accepted change costs no second
    // edit.
    if (!r.removed)
        return;
    box.SetText(r.text);  // the nested change finds the caret at 0 and stops
    box.SetSelStart(r.caret);
}

QString PasteRefusedText(const QString& cleaned, const QString& refused, nb::FilterRule rule, int maxLength)
{
    // An empty cleaned paste held no number at all, so there is nothing to quote.
    if (cleaned.isEmpty())
        return QStringLiteral("貼り付けませんでした。貼り付けた文字に数値がありません。");
    // An empty `refused` means typing would keep every character and the paste only overflows the
    // length, so the reason is given under FilterRule::None.
    return QStringLiteral("%1を貼り付けませんでした。").arg(nb::QuotedText(cleaned)) +
           nb::RefusalReason(refused.isEmpty() ? nb::FilterRule::None : rule, refused, maxLength);
}

namespace {

// The refusal line last shown in a main window's status bar; it goes at the
// next edit of a box unless something else has taken the status bar since.
QString shownRefusal;

// A refusal said aloud: the beep, and the line in the status bar.
void SayRefused(const WindowContext& window, const QString& line)
{
    // The beep sounds even without a loaded main window; only the status line and its memory need
    // one.
    QApplication::beep();
    if (!MainPortLoaded())
        return;
    window.Main().SetStatusText(line);
    shownRefusal = line;
}

void EndRefusalLine(const WindowContext& window)
{
    if (shownRefusal.isEmpty())
        return;
    // A message that has taken the status bar since is left standing, and the remembered line is
    // dropped either way.
    if (MainPortLoaded() && window.Main().StatusText() == shownRefusal)
        window.Main().SetStatusText(QString());
    shownRefusal.clear();
}

// Where an insertion into the box starts: the selection's start, or the caret.
int InsertionPoint(const TextBox& box)
{
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

}  // namespace

void EndRefusalLineOnEdit(TextBox& box, const WindowContext& window)
{
    // The handler holds `window` by reference, so the context must outlive the box.
    QObject::connect(&box, &QLineEdit::textEdited, &box, [&window] { EndRefusalLine(window); });
}

void JudgeInsertions(TextBox& box, const QString& allowed, const WindowContext& window)
{
    // Both handlers capture the box and the context by reference and stay valid only while both
    // live.
    box.onPaste = [&box, allowed, &window](const QString& pasted) -> std::optional<QString> {
        const QString cleaned = nb::CleanedPaste(pasted);
        const nb::PasteVerdict verdict =
            cleaned.isEmpty()
                ? nb::PasteVerdict{}
                : nb::JudgePaste(box.Text(), InsertionPoint(box), box.SelLength(), cleaned, allowed, box.MaxLength());
        // Nothing of a pasted number is dropped without a word.
        if (!verdict.taken) {
            SayRefused(window, PasteRefusedText(cleaned, verdict.refused, verdict.rule, box.MaxLength()));
            return std::nullopt;
        }
        EndRefusalLine(window);
        // The box receives the cleaned text, not the raw paste.
        return cleaned;
    };
    box.onTyped = [&box, allowed, &window](const QString& typed) {
        // A typed character is judged as a one-character paste at the same insertion point, so
        // typing and pasting follow the same rules.
        const nb::PasteVerdict verdict =
            nb::JudgePaste(box.Text(), InsertionPoint(box), box.SelLength(), typed, allowed, box.MaxLength());
        if (!verdict.taken)
            SayRefused(window, nb::RefusalReason(verdict.refused.isEmpty() ? nb::FilterRule::None : verdict.rule,
                                                 verdict.refused, box.MaxLength()));
        return verdict.taken;
    };
    EndRefusalLineOnEdit(box, window);
}

void JudgeTitlePastes(TextBox& box, const WindowContext& window)
{
    box.onPaste = [&box, &window](const QString& pasted) -> std::optional<QString> {
        // Example: a limit of 10, a text of 8 with 2 selected and a paste of 5 give 8 − 2 + 5 =
        // 11, which is refused.
        const int length = int(box.Text().size() - box.SelLength() + pasted.size());
        // A MaxLength of 0 or less sets no limit.
        if (box.MaxLength() > 0 && length > box.MaxLength()) {
            SayRefused(window, QStringLiteral("貼り付けませんでした。この欄には%1文字までしか入りません(貼り付けた文字は%2文字です)。")
                                   .arg(box.MaxLength())
                                   .arg(pasted.size()));
            return std::nullopt;
        }
        EndRefusalLine(window);
        return pasted;
    };
    EndRefusalLineOnEdit(box, window);
}

void KeepOnOneLine(TextBox& box)
{
    const QString kept = nb::WithoutControlCharacters(box.Text());
    if (kept == box.Text())
        return;
    // Each control character becomes one blank, so the old caret position is still inside the
    // text.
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
                       const Project& project, const QString& windowKey, bool oneNumber, const QString& runLabel)
{
    const QString formatted = nb::FormatBoxText(box.Text(), format, sheetPile);
    // Only a text that the format changes is written back.
    if (formatted != box.Text())
        box.SetText(formatted);
    const std::string text = box.Text().toStdString();
    // Returns silently when the check takes the text and, for a box of numbers, the text holds one
    // number.
    if (!field_table::CheckRefuses(text, check) && !(oneNumber && !field_table::HoldsOneNumber(text)))
        return;
    // While a command is taking the focus, the message names the run's label when one is given.
    Refuse(controls::FocusChecks::LeavingForCommand() && !runLabel.isEmpty() ? runLabel : label);
    if (SwapsInputWindows(project))
        BringProjectWindowToFront(project, windowKey);
    box.SetFocus();
}

void FormatAndCheckEarthPressureBox(const Project& project, TextBox& box, BoxFormat format, field_table::Check check,
                                    const QString& label, bool oneNumber, const QString& runLabel)
{
    // Earth-pressure boxes never use the sheet-pile formats and belong to the earth-pressure
    // toolbar key.
    FormatAndCheckBox(box, format, check, label, false, project, toolbar_key::EarthPressure, oneNumber, runLabel);
}

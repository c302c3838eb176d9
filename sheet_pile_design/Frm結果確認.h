#pragma once
// The result list window of an anchored-wall run: every chosen member with
// its computed values beside the allowable ones, judged O.K or N.G (N.G in
// red). A window of its own above all others; while it is open the main
// window takes no input, and it gets it back however this window closes.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QLabel>
#include <QPointer>
#include <QRectF>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// A label whose text colour can be set as a colour value.
class ResultLabel : public controls::Label {
public:
    explicit ResultLabel(const QString& caption = {}, QWidget* parent = nullptr);
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t bgr);

private:
    std::uint32_t foreColor_;
};

// The table's picture box: white, with the rules of the table painted on it.
class ResultTablePicture : public controls::PictureBox {
public:
    explicit ResultTablePicture(QWidget* parent = nullptr);

    struct Rule {
        double x1, y1, x2, y2;  // twips
        int widthPixels;
    };
    std::vector<Rule> rules;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Frm結果確認 : public controls::FormWindow {
public:
    Frm結果確認();

    // Makes the window modal (the main window takes no input while it is
    // open), pins it above all others and fills the labels from the summary;
    // right after the load (ShowAnchoredWallResults).
    void Present(const sheet_pile_design::ResultSummary& summary);
    // The close box.
    void Form_QueryUnload(bool& cancel) override;
    // Unloads.
    void btnOK_Click();

    bool TopMost() const;

    ResultTablePicture* pic表 = nullptr;
    controls::CommandButton* btnOK = nullptr;
    // Value labels by their number: labWrite(1) .. labWrite(48).
    ResultLabel* labWrite(int n) const { return labWrite_.at(n); }
    // Verdicts labResult(1) .. labResult(10).
    ResultLabel* labResult(int n) const { return labResult_.at(n); }
    // Static captions (group, item, heading, case, unit texts).
    const std::vector<ResultLabel*>& StaticCaptions() const { return captions_; }

private:
    ResultLabel* AddLabel(double left, double top, double width, const QString& caption,
                          Qt::Alignment align = Qt::AlignHCenter);
    void Fill(const sheet_pile_design::ResultSummary& s);

    std::map<int, ResultLabel*> labWrite_;
    std::map<int, ResultLabel*> labResult_;
    std::vector<ResultLabel*> captions_;
};

// Where a label's line of text lies in the table, in twips: the box its font
// and alignment give the text inside the label.
QRectF CaptionTextRect(const QLabel* label);

// Shows the result list window for the run's summary; the call returns at
// once, and the window blocks the program's other windows until it closes.
// A window still open from an earlier run goes first.
void ShowAnchoredWallResults(const sheet_pile_design::ResultSummary& summary);
// Closes the result list window if it is open. A Calculate or Open that
// starts calls it first.
void CloseAnchoredWallResults();

// The refusals of two sweeps over one box, judged as Calculate judges an
// anchored wall (a new project's input): every seismic
// coefficient from 0.005 to 1.000 by 0.001 under sand of φ 1, and every
// anchorage-pipe thickness from 0.02 to 40.00 by 0.01 under a diameter of
// 0.1 (its box keeps the text typed). Prints each answer with the range of
// values that gave it.

#include "earth_pressure/core/SampleInput.h"
#include "numeric/BoxRule.h"
#include "shell/core/BoxJudge.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

struct Input {
    sheet_pile_design::AnchoredWallFormTexts wall = anchored_wall_fields::NewProjectTexts();
    earth_pressure::EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(1);
};

bool CanLeave(anchored_wall_fields::Field field, const void* input)
{
    const auto& in = *static_cast<const Input*>(input);
    return anchored_wall_fields::BoxInUse(field, in.wall, in.earth);
}

std::string Answer(const Input& in)
{
    try {
        const auto fault = anchored_wall_fields::JudgeAnchoredWallInput(in.wall, CanLeave, &in, in.earth);
        return fault ? fault->label + "の値は不正です。" : "計算します";
    } catch (const std::exception& e) {
        return std::string("計算の途中でエラー: ") + e.what();
    }
}

void Sweep(const char* title, int from, int to, double step, const std::function<void(Input&, double)>& set)
{
    std::printf("%s\n", title);
    std::string last;
    double first = 0;
    for (int i = from; i <= to + 1; ++i) {
        const double x = i * step;
        std::string answer;
        if (i <= to) {
            Input in;
            set(in, x);
            answer = Answer(in);
        }
        if (answer != last) {
            if (!last.empty())
                std::printf("  %.3f .. %.3f: %s\n", first, x - step, last.c_str());
            last = answer;
            first = x;
        }
    }
}

}  // namespace

int main()
{
    Sweep("第1層 φ 1, 設計震度 0.005 .. 1.000", 5, 1000, 0.001, [](Input& in, double k) {
        in.earth.Layers[0].TxtFai = "1.0";
        char text[16];
        std::snprintf(text, sizeof text, "%.3f", k);
        in.earth.Txt設計震度 = field_table::ShapedAsLeft(text, BoxFormat::TwoDecimals);
    });
    Sweep("控え工 鋼管杭 φ 0.1, t 0.02 .. 40.00", 2, 4000, 0.01, [](Input& in, double t) {
        in.wall.Cmb控え工形式 = "鋼管杭";
        in.wall = anchored_wall_fields::AfterAnchorTypeChoice(in.wall);
        in.wall.Txt控Fai = "0.1";
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", t);
        in.wall.Txt控t = text;
        in.wall = anchored_wall_fields::AfterAnchorPipeEdit(in.wall);
    });
    return 0;
}

#pragma once
// The progress bar of a run, and of reading a saved project back: a
// sequence of stages, each with its share of the bar. A stage counts in its
// own share, from 0 to its weight; the bar shows that after the shares of
// the stages before it, and its maximum is the sum of all shares.
//
//   earth-pressure project:  [earth pressures 100]
//   anchored-wall project:   [earth pressures 100][design 100]

#include <cstddef>
#include <vector>

namespace run_progress {

struct Stage {
    const char* name;
    int weight;
};

using Stages = std::vector<Stage>;

// The bar's maximum: every stage's share.
inline int Total(const Stages& stages)
{
    int total = 0;
    for (const Stage& stage : stages)
        total += stage.weight;
    return total;
}

// Where the share of the stage at that index begins on the bar.
inline int StartOf(const Stages& stages, std::size_t index)
{
    int start = 0;
    for (std::size_t i = 0; i < index && i < stages.size(); ++i)
        start += stages[i].weight;
    return start;
}

// The bar's value for a stage that has come that far in its own share.
inline int ValueAt(const Stages& stages, std::size_t index, int within)
{
    return StartOf(stages, index) + within;
}

}  // namespace run_progress

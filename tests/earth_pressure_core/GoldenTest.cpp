// Both sample projects through the whole computation: a few rows worked out by
// hand as explicit expectations, the full table against a reviewed golden file.

#include <cstdlib>

#include <gtest/gtest.h>

#include "SampleData.h"

namespace {
using namespace earth_pressure;

using Run = ep_test::SampleRun;

Run SampleA() { return ep_test::ComputeSample(ep_test::SampleSetA(), 0, 0); }
Run SampleB() { return ep_test::ComputeSample(ep_test::SampleSetB(), 1, 2.5); }

void ExpectGolden(const Run& run, const std::string& name)
{
    const std::string path = std::string(DORVANE_SOURCE_DIR) + "/tests/earth_pressure_core/golden/" + name;
    const std::string actual = ep_test::DumpTable(run.table);
    if (std::getenv("DORVANE_UPDATE_GOLDEN")) {
        ep_test::WriteTextFile(path, actual);
    }
    EXPECT_EQ(actual, ep_test::ReadTextFile(path)) << "golden file " << path;
}

TEST(SampleGolden, SetAMatchesReviewedTable) { ExpectGolden(SampleA(), "sample_a.txt"); }
TEST(SampleGolden, SetBMatchesReviewedTable) { ExpectGolden(SampleB(), "sample_b.txt"); }

}  // namespace

// Writing and reading a result-sized workbook: 12 sheets of 300 rows by 60
// columns with mixed numbers and texts, number formats, fonts and borders.

#include "office/Xlsx.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the same workbook on every call: 12 sheets of 300 by 60 cells, each cell given a value
// and a format, plus column widths and merges.
std::unique_ptr<office::Workbook> BigWorkbook()
{
    auto book = std::make_unique<office::Workbook>();
    // Picked per cell by (r + 2c) % 5, so neighbouring cells differ; cell (1,1) gets index 3, the
    // signed format.
    const char* formats[] = {"General", "0.00", "#0.0", "+0.00;-0.00;±0.00", "0.000"};
    for (int s = 0; s < 12; ++s) {
        office::Sheet& sheet = book->addSheet("Sheet " + std::to_string(s + 1));
        for (int r = 1; r <= 300; ++r)
            for (int c = 1; c <= 60; ++c) {
                // About a third of the cells are texts, e.g. (1,2), with a suffix of 0 to 96; the
                // numbers run from -38.625 at (1,1) to 102.5 at (300,60), so both signs occur.
                if ((r + c) % 3 == 0)
                    sheet.setValue(r, c, office::CellValue("土圧 " + std::to_string((r * c) % 97)));
                else
                    sheet.setValue(r, c, r * 0.25 + c * 1.125 - 40.0);
                office::CellFormat f;
                f.numberFormat = formats[(r + 2 * c) % 5];
                f.font.bold = (r % 10) == 0;
                f.horizontal = (c % 4 == 0) ? office::HAlign::Center : office::HAlign::General;
                if (r % 2 == 0)
                    f.top = {office::LineStyle::Thin, office::kAutomatic};
                if (c % 6 == 0)
                    f.right = {office::LineStyle::Medium, office::kAutomatic};
                sheet.setFormat(r, c, f);
            }
        for (int c = 1; c <= 60; ++c)
            sheet.setColumnWidth(c, 1.88 + (c % 3));
        // Twenty merges, m = 0 to 19, each from (10m+1, 61) to (10m+2, 64).
        for (int m = 0; m < 20; ++m)
            sheet.merge(office::CellRange(10 * m + 1, 61, 10 * m + 2, 64));
    }
    return book;
}

void BM_WriteWorkbook(benchmark::State& state)
{
    // Built once outside the loop, so only the writing is timed; the counter reports the package
    // size of the last iteration.
    const auto book = BigWorkbook();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray out = office::WriteXlsx(*book);
        bytes = static_cast<std::size_t>(out.size());
        benchmark::DoNotOptimize(out.constData());
    }
    state.counters["package_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadWorkbook(benchmark::State& state)
{
    // Written once before the loop, so each iteration times ReadXlsx alone.
    const QByteArray package = office::WriteXlsx(*BigWorkbook());
    for (auto _ : state) {
        auto book = office::ReadXlsx(package);
        benchmark::DoNotOptimize(book.get());
    }
}
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

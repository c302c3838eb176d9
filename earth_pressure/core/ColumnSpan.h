#pragma once
// A block of columns of a report sheet, merged from `first` to `last` in
// each row; a single column has first == last.

namespace earth_pressure {

struct ColumnSpan {
    const char* first;
    const char* last;
};

}  // namespace earth_pressure

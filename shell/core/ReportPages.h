#pragma once
// What the report sheets of every kind share in their pages: a table closes
// with a row of sums under this caption, and no page begins with that row
// (the table's last entries go over with it). The writers hand those rows to
// the pagination. No Qt: the template generator uses it too.

namespace report_pages {

inline constexpr const char* kSumCaption = "合計";

}  // namespace report_pages

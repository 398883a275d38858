// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fit/line_fit.hpp"
#include "pattern/pattern_writer.hpp"

namespace pattern {

// What makes a text no table of a series.
enum class SeriesTextProblem {
    notANumber,    // a field that is not a number (an x or a y empty)
    wrongColumns,  // a row of other than 2 fields (x, y) or 4 (x, u(x), y, u(y))
    noRows,        // nothing but a header, comments or blank lines
};

// A series as a spreadsheet writes it: one row a line, x and y, or x,
// u(x), y and u(y) (an uncertainty may be left empty); fields apart by
// commas with decimal points, or by semicolons or tabs with decimal commas
// or points; a first line that does not start with a number is a header;
// blank lines and lines from '#' are passed over.
struct SeriesText {
    std::vector<LinePoint> points;
    std::vector<std::size_t> lines;  // the line (from 1) of each point
    std::optional<SeriesTextProblem> problem;
    std::size_t line = 0;  // where the problem is
    std::string field;     // the field that is not a number, as written
};
// `header`: whether a first line may be a header (a file's); a table's
// typed rows have none, and a first row that is no number is said so.
enum class SeriesHeader { allowed, none };
SeriesText readSeriesText(std::string_view text, SeriesHeader header = SeriesHeader::allowed);
// The problem in one English sentence.
std::string inEnglish(const SeriesText& read);

// The series as a CSV that readSeriesText reads back: the four headers,
// then x, u(x), y, u(y) a row (an absent uncertainty left empty), each
// number the shortest that reads back to it; plain (commas, decimal
// points) or for a French spreadsheet (semicolons, decimal commas).
std::string seriesCsv(std::span<const LinePoint> points, std::span<const std::string, 4> headers,
                      CsvStyle style);

}  // namespace pattern

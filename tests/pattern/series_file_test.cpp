// SPDX-License-Identifier: GPL-3.0-or-later
// A series' text as spreadsheets write it: both styles of CSV, tabs, a
// header, comments, empty uncertainties; and what is refused, on which line.
#include "fit/series_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using pattern::SeriesHeader;
using pattern::SeriesTextProblem;

struct Text {
    const char* name;
    const char* text;
    SeriesHeader header;
    std::vector<double> xs, ys;  // what is read, when it is
    std::vector<std::size_t> lines;
    std::optional<SeriesTextProblem> problem;
    std::size_t line;
    const char* field;
};

void PrintTo(const Text& row, std::ostream* out) { *out << row.name; }

class SeriesTextRead : public ::testing::TestWithParam<Text> {};

TEST_P(SeriesTextRead, ReadsOrSaysWhere)
{
    const Text& t = GetParam();
    const pattern::SeriesText read = pattern::readSeriesText(t.text, t.header);
    if (t.problem) {
        ASSERT_EQ(read.problem, t.problem);
        EXPECT_EQ(read.line, t.line);
        EXPECT_EQ(read.field, t.field);
        EXPECT_TRUE(read.points.empty());
        EXPECT_FALSE(pattern::inEnglish(read).empty());
        return;
    }
    ASSERT_FALSE(read.problem) << pattern::inEnglish(read);
    ASSERT_EQ(read.points.size(), t.xs.size());
    for (std::size_t k = 0; k < t.xs.size(); ++k) {
        EXPECT_EQ(read.points[k].x, t.xs[k]) << "row " << k + 1;
        EXPECT_EQ(read.points[k].y, t.ys[k]) << "row " << k + 1;
    }
    EXPECT_EQ(read.lines, t.lines);
}

constexpr auto kFile = SeriesHeader::allowed;
constexpr auto kTable = SeriesHeader::none;

INSTANTIATE_TEST_SUITE_P(
    Styles, SeriesTextRead,
    ::testing::Values(
        Text{"commas_and_points",
             "D,u,i,u\n0.5,0.005,3.2,0.05\n1,0.005,6.3,0.05\n",
             kFile,
             {0.5, 1},
             {3.2, 6.3},
             {2, 3},
             std::nullopt,
             0,
             ""},
        Text{"semicolons_and_commas",
             "D;u;i;u\r\n0,5;0,005;3,2;0,05\r\n1;0,005;6,3;0,05\r\n",
             kFile,
             {0.5, 1},
             {3.2, 6.3},
             {2, 3},
             std::nullopt,
             0,
             ""},
        Text{"tabs_either_mark",
             "0,5\t3,2\n1.5\t9.5\n",
             kTable,
             {0.5, 1.5},
             {3.2, 9.5},
             {1, 2},
             std::nullopt,
             0,
             ""},
        Text{"tabs_with_the_last_fields_empty",
             "0,5\t\t3,2\t\n1\t\t6,3\t\r\n",
             kTable,
             {0.5, 1},
             {3.2, 6.3},
             {1, 2},
             std::nullopt,
             0,
             ""},
        Text{"bom_comments_blanks",
             "\xEF\xBB\xBF# a series\n\n0.5,3.2\n\n+1,6.3\n",
             kFile,
             {0.5, 1},
             {3.2, 6.3},
             {3, 5},
             std::nullopt,
             0,
             ""},
        Text{"empty_uncertainties",
             "0.5,,3.2,\n1,,6.3,\n",
             kFile,
             {0.5, 1},
             {3.2, 6.3},
             {1, 2},
             std::nullopt,
             0,
             ""},
        Text{"not_a_number",
             "D,i\n0.5,3.2\n1,six\n",
             kFile,
             {},
             {},
             {},
             SeriesTextProblem::notANumber,
             3,
             "six"},
        Text{"comma_in_a_comma_file",
             "0.5,3,2\n",
             kFile,
             {},
             {},
             {},
             SeriesTextProblem::wrongColumns,
             1,
             "0.5,3,2"},
        Text{
            "table_has_no_header", "D\tu\ti\tu\n", kTable, {}, {}, {}, SeriesTextProblem::notANumber, 1, "D"},
        Text{"empty_y", "0.5;;;0,05\n", kFile, {}, {}, {}, SeriesTextProblem::notANumber, 1, ""},
        Text{"uncertainty_not_a_number",
             "0.5,x,3.2,0.05\n",
             kFile,
             {},
             {},
             {},
             SeriesTextProblem::notANumber,
             1,
             "x"},
        Text{"infinite", "0.5,inf\n", kFile, {}, {}, {}, SeriesTextProblem::notANumber, 1, "inf"},
        Text{"header_only", "D,i\n", kFile, {}, {}, {}, SeriesTextProblem::noRows, 0, ""},
        Text{"nothing", "", kFile, {}, {}, {}, SeriesTextProblem::noRows, 0, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SeriesTextRead, KeepsTheUncertaintiesGiven)
{
    const pattern::SeriesText read = pattern::readSeriesText("0,5;0,005;3,2;0,05\n1;;6,3;\n");
    ASSERT_EQ(read.points.size(), 2u);
    EXPECT_EQ(read.points[0].xUncertainty, 0.005);
    EXPECT_EQ(read.points[0].yUncertainty, 0.05);
    EXPECT_FALSE(read.points[1].xUncertainty);
    EXPECT_FALSE(read.points[1].yUncertainty);
}

}  // namespace

namespace {

TEST(SeriesCsv, ReadsBackInBothStyles)
{
    const std::vector<pattern::LinePoint> points{
        {0.5, 0.005, 3.2, 0.05}, {1, std::nullopt, 6.3, std::nullopt}, {1.5, 0.005, 0.1 + 0.2, 1e-3}};
    const std::array<std::string, 4> headers{"D (m)", "u(D) (m)", "i (mm)", "u(i), mm"};
    const std::string plain = pattern::seriesCsv(points, headers, pattern::CsvStyle::plain);
    EXPECT_EQ(plain.substr(0, plain.find('\n')), "D (m),u(D) (m),i (mm),u(i)  mm");
    EXPECT_NE(plain.find("\n0.5,0.005,3.2,0.05\n1,,6.3,\n"), std::string::npos) << plain;
    const std::string french = pattern::seriesCsv(points, headers, pattern::CsvStyle::french);
    EXPECT_NE(french.find("\n0,5;0,005;3,2;0,05\n1;;6,3;\n"), std::string::npos) << french;
    for (const std::string& text : {plain, french}) {
        const pattern::SeriesText read = pattern::readSeriesText(text);
        ASSERT_FALSE(read.problem) << pattern::inEnglish(read);
        ASSERT_EQ(read.points.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            // Every digit back: the shortest text of each double.
            EXPECT_EQ(read.points[k].x, points[k].x);
            EXPECT_EQ(read.points[k].y, points[k].y);
            EXPECT_EQ(read.points[k].xUncertainty, points[k].xUncertainty);
            EXPECT_EQ(read.points[k].yUncertainty, points[k].yUncertainty);
        }
    }
}

}  // namespace

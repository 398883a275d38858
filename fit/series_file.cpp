// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit/series_file.hpp"

#include <charconv>
#include <cmath>

namespace pattern {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole field a number, a decimal comma read as a point where commas
// do not part the fields.
std::optional<double> numberOf(std::string_view field, bool decimalComma)
{
    std::string text(trimmed(field));
    if (decimalComma)
        for (char& c : text)
            if (c == ',')
                c = '.';
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    const auto [stop, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string_view> fieldsOf(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

}  // namespace

SeriesText readSeriesText(std::string_view text, SeriesHeader header)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const char separator = text.find(';') != text.npos ? ';' : text.find('\t') != text.npos ? '\t' : ',';
    const bool decimalComma = separator != ',';
    SeriesText read;
    const auto fail = [&](SeriesTextProblem problem, std::size_t line, std::string_view field) {
        read.points.clear();
        read.lines.clear();
        read.problem = problem;
        read.line = line;
        read.field = std::string(trimmed(field));
        return read;
    };
    bool first = true;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (trimmed(line).empty() || trimmed(line).front() == '#')
            continue;
        // Where tabs part the fields, a tab at either end is an empty field.
        if (separator == '\t') {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.remove_suffix(1);
        } else {
            line = trimmed(line);
        }
        const std::vector<std::string_view> fields = fieldsOf(line, separator);
        const bool isHeader =
            header == SeriesHeader::allowed && first && !numberOf(fields.front(), decimalComma);
        first = false;
        if (isHeader)
            continue;
        if (fields.size() != 2 && fields.size() != 4)
            return fail(SeriesTextProblem::wrongColumns, number, line);
        const auto value = [&](std::size_t k) { return numberOf(fields[k], decimalComma); };
        const auto uncertainty = [&](std::size_t k) -> std::optional<std::optional<double>> {
            if (trimmed(fields[k]).empty())
                return std::optional<double>();
            if (const auto u = value(k))
                return u;
            return std::nullopt;
        };
        LinePoint point;
        const std::size_t yAt = fields.size() == 2 ? 1 : 2;
        const auto x = value(0), y = value(yAt);
        if (!x)
            return fail(SeriesTextProblem::notANumber, number, fields[0]);
        if (!y)
            return fail(SeriesTextProblem::notANumber, number, fields[yAt]);
        point.x = *x;
        point.y = *y;
        if (fields.size() == 4) {
            const auto ux = uncertainty(1), uy = uncertainty(3);
            if (!ux)
                return fail(SeriesTextProblem::notANumber, number, fields[1]);
            if (!uy)
                return fail(SeriesTextProblem::notANumber, number, fields[3]);
            point.xUncertainty = *ux;
            point.yUncertainty = *uy;
        }
        read.points.push_back(point);
        read.lines.push_back(number);
    }
    if (read.points.empty())
        return fail(SeriesTextProblem::noRows, 0, {});
    return read;
}

std::string seriesCsv(std::span<const LinePoint> points, std::span<const std::string, 4> headers,
                      CsvStyle style)
{
    const bool french = style == CsvStyle::french;
    const char separator = french ? ';' : ',';
    const auto number = [&](double value) {
        char text[32];
        std::string s(text, std::to_chars(text, text + sizeof text, value).ptr);
        if (french)
            for (char& c : s)
                if (c == '.')
                    c = ',';
        return s;
    };
    const auto uncertainty = [&](const std::optional<double>& u) { return u ? number(*u) : std::string(); };
    std::string out;
    for (std::size_t k = 0; k < headers.size(); ++k) {
        // A header's own separators would part it: they become spaces.
        std::string header = headers[k];
        for (char& c : header)
            if (c == separator || c == '\n' || c == '\r')
                c = ' ';
        out += (k ? std::string(1, separator) : std::string()) + header;
    }
    out += '\n';
    for (const LinePoint& p : points)
        out += number(p.x) + separator + uncertainty(p.xUncertainty) + separator + number(p.y) + separator +
               uncertainty(p.yUncertainty) + '\n';
    return out;
}

std::string inEnglish(const SeriesText& read)
{
    if (!read.problem)
        return {};
    const std::string line = "line " + std::to_string(read.line) + ": ";
    switch (*read.problem) {
    case SeriesTextProblem::notANumber:
        return line + (read.field.empty() ? std::string("an empty value; x and y are numbers")
                                          : "'" + read.field + "' is not a number");
    case SeriesTextProblem::wrongColumns:
        return line + "a row is x and y, or x, u(x), y and u(y): 2 or 4 fields";
    case SeriesTextProblem::noRows:
        return "no row of numbers";
    }
    return {};
}

}  // namespace pattern

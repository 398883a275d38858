// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "fit/line_fit.hpp"
#include "fit/line_quantity.hpp"
#include "fit/series_file.hpp"
#include "pattern/ruler_reading.hpp"

// What the series panel says, in the interface's language: the columns'
// names with their units, what is wrong with a table or a file, why a
// line is not credible, why nothing can be read with the ruler.
class SeriesTexts {
    Q_DECLARE_TR_FUNCTIONS(SeriesTexts)
public:
    static QString kindName(pattern::SeriesKind kind);
    // "D (m)", "u(D) (m)", "i (mm)", "u(i) (mm)"; column 0 to 3.
    static QString columnHeader(pattern::SeriesKind kind, int column);
    // What a screen reader hears of a cell: "ligne 2, D, 0,5 m".
    static QString cellName(pattern::SeriesKind kind, int row, int column, const QString& value);
    static QString quantityName(pattern::Quantity quantity);
    static QString problem(const pattern::SeriesText& read, bool inFile);
    static QString problem(const pattern::LineRefusal& refusal, pattern::LineForm form);
    static QString doubt(pattern::LineDoubt doubt, const pattern::LineFit& fit);
    static QString problem(pattern::RulerProblem problem);
    // A number in the interface's language, to `decimals` places.
    static QString number(double value, int decimals);
    // "(633 ± 9) nm" with the language's decimal mark.
    static QString result(double value, double uncertainty, const char* unit);
};

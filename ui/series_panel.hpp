// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "fit/line_fit.hpp"
#include "fit/line_quantity.hpp"
#include "model/experiment.hpp"
#include "model/lengths.hpp"
#include "pattern/pattern_writer.hpp"
#include "platform/dialog.hpp"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
namespace chart {
class Chart;
}

// What stands on the simulated bench now: the experiment and the sliders.
struct Bench {
    model::Experiment experiment;
    model::SliderPositions sliders;
};

// The practical's series beside the main window: a table of rows (x, u(x),
// y, u(y)) for a kind of series, typed (decimal commas in French), pasted
// from a spreadsheet (tab-separated) or loaded from a CSV, or measured on
// the simulated screen with a ruler ("Mesurer"); the straight line
// through the origin or affine, the length its slope gives with its
// uncertainty and z-score, and the plot with error bars, the line and the
// residuals. A window of its own, closed at start-up; it changes nothing
// of the main window.
class SeriesPanel : public platform::Dialog {
    Q_OBJECT
public:
    SeriesPanel(std::function<Bench()> bench, QWidget* parent = nullptr);

    // The ruler's zero is laid from this seed's draws.
    void setSeed(std::uint64_t seed) { random_.seed(seed); }
    // Fills the table from this cell with a tab-separated block.
    void paste(const QString& block);
    // Reads a CSV into the table, replacing it; false, and the table as it
    // was, where the file cannot be read or is no series.
    bool loadFile(const QString& path);
    // Writes the table, as read, to a CSV in `style`; false, and why said,
    // where the table is no series or the file cannot be written.
    bool exportTable(const QString& path, pattern::CsvStyle style);
    // The message the last action left, if any, and the result.
    QString resultText() const;
    chart::Chart& plot() { return *plot_; }
    QTableWidget& table() { return *table_; }

    QComboBox* kind;
    QTableWidget* table_;
    QRadioButton* throughOrigin;
    QRadioButton* affine;
    QComboBox* target;
    QDoubleSpinBox* known;
    QDoubleSpinBox* knownUncertainty;
    QLineEdit* reference;
    QSpinBox* fringes;
    QDoubleSpinBox* resolution;
    QComboBox* share;
    QDoubleSpinBox* xUncertainty;
    QPushButton* measure;
    QPushButton* fit;
    QPushButton* load;
    QPushButton* clear;
    QPushButton* exportButton;
    QPushButton* copyPlot;

private:
    void kindChanged();
    void targetChanged();
    void measureOnce();
    void fitLine();
    void askAndLoad();
    void askAndExport();
    // Whether the user lets the rows typed go (asked only when there are any).
    bool mayReplaceRows(const QString& title);
    bool holdsRows() const;
    void setCell(int row, int column, const QString& text);
    void nameCells();
    void showProblem(const QString& text);
    // The rows as the series reader reads them, one line a row.
    QString tableText() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<Bench()> bench_;
    std::mt19937_64 random_;
    QLabel* knownLabel_;
    QLabel* result_;
    chart::Chart* plot_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "tools/pattern_output.hpp"

class QPainter;
class TForm1;

// The teaching tools on the main window's chart: the readout under the
// pointer, theory marks, frozen curves for comparison, and the picture and
// the data taken out of the window. Nothing here changes the live curve,
// the strip or the slit diagram; all of it is in the chart's context menu.
class ChartTools : public QObject {
    Q_OBJECT
public:
    explicit ChartTools(TForm1& form);

    // After each sweep: the marks follow the new setting.
    void patternChanged();

    // The kept curves at most; the oldest goes first.
    static constexpr int kMaximumFrozen = 3;

    // The readout box's lines for a place on the chart.
    QStringList readoutLines(double xMillimetres, std::optional<double> intensity,
                             const QList<int>& nearFrozen) const;
    // The current setting, as a frozen curve is labelled.
    QString settingText() const;

    // The chart and the strip under it, as one picture at `scale` times
    // the window's pixels.
    QImage picture(qreal scale) const;
    // The same in a file: PNG at twice the screen's density, SVG and PDF
    // as vectors, by the file name's extension. Atomic; a failure is
    // described, else empty.
    QString savePicture(const QString& path) const;
    // The sweep's samples, with the same columns as ondavix-pattern.
    QByteArray patternCsv(tools::CsvStyle style) const;
    QString exportCsv(const QString& path, tools::CsvStyle style) const;

    // Asks where to write (title, suggested name, filter); empty: cancelled.
    // A file dialog; tests put their own answer here.
    std::function<QString(const QString&, const QString&, const QString&)> chooseFile;

    QAction* resetZoom;
    QAction* showMarks;
    QAction* freeze;
    QAction* clearFrozen;
    QAction* copyPicture;
    QAction* savePictureAs;
    QAction* exportData;
    QAction* exportDataFrench;

private:
    QAction* addAction(const QString& text, const QKeySequence& shortcut);
    void addSeparator();
    void updateMarks();
    void freezeCurve();
    void askAndSavePicture();
    void askAndExport(tools::CsvStyle style);
    void reportFailure(const QString& title, const QString& path, const QString& error);
    void paintPicture(QPainter& p, const QRect& area) const;

    TForm1& form_;
};

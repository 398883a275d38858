// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

#include "pattern/pattern_writer.hpp"
#include "ui/shown_pattern.hpp"

class QPainter;
class QWidget;
namespace chart {
class Chart;
}
namespace platform {
class Image;
}

// What is taken out of the window: the chart and the strip under it as a
// picture (clipboard, PNG, SVG, PDF), and the sweep's samples as CSV. Files
// are written all at once or not at all; a failure says so in a message box.
class ChartExport {
    Q_DECLARE_TR_FUNCTIONS(ChartExport)
public:
    ChartExport(const chart::Chart& chart, platform::Image& strip, ShownPattern pattern);

    // Whether pictures carry their setting written under the strip (on
    // unless the menu turns it off); their metadata says it either way.
    void setCaptioned(bool captioned) { captioned_ = captioned; }
    bool isCaptioned() const { return captioned_; }
    // The setting as a picture says it, under its strip and in its metadata.
    QString caption() const;

    // The chart and the strip as one picture at `scale` times the window's
    // pixels, its density `scale` times 96 pixels to the inch, and the
    // caption under them.
    QImage picture(qreal scale) const;
    // The picture's size in the window's pixels, and where in it the
    // window's chart and strip are (from its top left corner).
    QSize pictureSize() const;
    QRect captionArea() const;
    // The same as a PNG file holds it: with the setting it shows and the
    // program that made it in its text.
    QImage pngPicture(qreal scale) const;
    // The same, at the window's own density, on the clipboard.
    void copyPicture() const;
    // What became of a file written: a failure, or written, perhaps with a
    // note of what the file replaced could not keep (its owner, its group).
    struct Outcome {
        QString error;
        QString note;
        bool ok() const { return error.isEmpty(); }
    };
    // The same in a file: PNG at twice the screen's density, SVG and PDF as
    // vectors, by the file name's extension.
    Outcome savePicture(const QString& path) const;
    // The sweep's samples, with the same columns as ondavix-pattern.
    QByteArray patternCsv(pattern::CsvStyle style) const;
    Outcome exportCsv(const QString& path, pattern::CsvStyle style) const;

    // Asks where to write, whether to replace a file that is there (a
    // read-only one is only said to stay), writes, and reports a failure
    // or a note.
    void askAndSavePicture() const;
    void askAndExportCsv(pattern::CsvStyle style) const;
    // Whether `path` may be written: asks before replacing a file, and says
    // that a read-only one stays as it is.
    bool mayReplace(const QString& title, const QString& path) const;

    // Asks where to write (title, suggested path, filter); empty: cancelled.
    // A file dialog; tests put their own answer here. It starts in the
    // folder last chosen, on a name that says the setting.
    std::function<QString(const QString&, const QString&, const QString&)> chooseFile;

    // The path a dialog proposes: the folder last chosen, the setting's
    // name, then `stemEnd` ("-fr" for the French spreadsheet's CSV, so that
    // it is not proposed over the plain one).
    QString suggestedPath(const QString& suffix, const QString& stemEnd = {}) const;

private:
    QRect pictureArea() const;
    void paintPicture(QPainter& p, const QRect& area) const;
    // The one way a failed export, or a note on one, is told.
    void report(const QString& title, const QString& path, const Outcome& outcome) const;

    const chart::Chart& chart_;
    platform::Image& strip_;
    ShownPattern pattern_;
    bool captioned_ = true;
};

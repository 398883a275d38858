// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_export.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSvgGenerator>

#include "chart/chart.hpp"
#include "pattern/atomic_file.hpp"
#include "platform/image.hpp"
#include "ui/file_problems.hpp"
#include "ui/pattern_texts.hpp"
#include "ui/recent_folder.hpp"

ChartExport::ChartExport(const chart::Chart& chart, platform::Image& strip, ShownPattern pattern)
    : chart_(chart), strip_(strip), pattern_(std::move(pattern))
{
    chooseFile = [this](const QString& title, const QString& suggested, const QString& filter) {
        // Replacing is asked by mayReplace, which knows read-only files.
        return QFileDialog::getSaveFileName(chart_.window(), title, suggested, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
}

// The chart and the strip: the part of the window the picture shows.
QRect ChartExport::pictureArea() const { return chart_.geometry().united(strip_.geometry()); }

QString ChartExport::caption() const { return PatternTexts::caption(pattern_.setting()); }

// Under the strip: one line of the window's text, a third of a line
// above and below it.
QRect ChartExport::captionArea() const
{
    if (!captioned_)
        return {};
    const QRect area = pictureArea();
    const int line = QFontMetrics(chart_.window()->font()).height();
    return QRect(0, area.height(), area.width(), line + 2 * ((line + 2) / 3));
}

QSize ChartExport::pictureSize() const { return pictureArea().size() + QSize(0, captionArea().height()); }

// The chart, then the strip under it, at the places they have in `area`,
// then the caption.
void ChartExport::paintPicture(QPainter& p, const QRect& area) const
{
    const QPalette& colours = chart_.window()->palette();
    p.fillRect(QRect(QPoint(), pictureSize()), colours.color(QPalette::Window));
    p.save();
    p.translate(chart_.pos() - area.topLeft());
    chart_.paintPicture(p);
    p.restore();
    // The strip's bitmap over the place it has, each pixel repeated where
    // the window is shown larger than its layout.
    p.drawImage(QRect(strip_.pos() - area.topLeft(), strip_.size()), strip_.canvas().bitmap());
    if (captioned_) {
        p.setFont(chart_.window()->font());
        p.setPen(colours.color(QPalette::WindowText));
        p.drawText(captionArea(), Qt::AlignCenter | Qt::TextSingleLine, caption());
    }
}

QImage ChartExport::picture(qreal scale) const
{
    const QRect area = pictureArea();
    QImage image(pictureSize() * scale, QImage::Format_RGB32);
    // The image's pixel ratio scales the painting; its density says so to
    // whatever shows it: the window's 96 pixels to the inch, `scale` times.
    image.setDevicePixelRatio(scale);
    const int dotsPerMetre = qRound(scale * 96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter p(&image);
    paintPicture(p, area);
    return image;
}

QImage ChartExport::pngPicture(qreal scale) const
{
    QImage image = picture(scale);
    // What the picture shows and what made it, in the file's text.
    image.setText(QStringLiteral("Description"), caption());
    image.setText(QStringLiteral("Software"),
                  QStringLiteral("Ondavix %1").arg(QCoreApplication::applicationVersion()));
    return image;
}

void ChartExport::copyPicture() const
{
    // The clipboard's picture carries the same text as a PNG's.
    QGuiApplication::clipboard()->setImage(pngPicture(chart_.window()->devicePixelRatioF()));
}

namespace {
// A FIFO or terminal chosen for an export is waited on this long at most:
// a FIFO no program reads is refused with a message, never a window held
// until something reads it.
constexpr std::chrono::milliseconds kWindowStreamPatience{500};

// `bytes` written to `path`, and the writer's account said in the
// interface's language.
ChartExport::Outcome outcomeOf(const QString& path, const QByteArray& bytes)
{
    const pattern::Written written = pattern::writeFile(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        kWindowStreamPatience);
    if (!written.ok())
        return {FileProblems::failure(written.failure), {}};
    return {{}, FileProblems::note(path, written.kept)};
}
}  // namespace

ChartExport::Outcome ChartExport::savePicture(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QRect area = pictureArea();
    const QSize size = pictureSize();
    const QString title = caption();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const auto paintVector = [&](QPaintDevice& device) {
        QPainter p(&device);
        paintPicture(p, area);
    };
    if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        // The window's layout pixels are CSS pixels: 96 to the inch.
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Ondavix"));
        svg.setDescription(title);
        paintVector(svg);
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        // The window's 96 pixels to the inch on a page measured in points
        // (72 to the inch), the page just the picture's size.
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        paintVector(pdf);
    } else if (suffix == QLatin1String("png")) {
        const QScreen* screen = chart_.screen();
        pngPicture(2 * (screen ? screen->devicePixelRatio() : 1.0)).save(&buffer, "PNG");
    } else {
        return {tr("%1\u202F: format inconnu\u202F; choisissez un nom en .png, .svg ou .pdf")
                    .arg(PatternTexts::shownPath(path)),
                {}};
    }
    return outcomeOf(path, bytes);
}

QByteArray ChartExport::patternCsv(pattern::CsvStyle style) const
{
    return QByteArray::fromStdString(pattern::patternCsv(pattern_.whole().curve, style));
}

ChartExport::Outcome ChartExport::exportCsv(const QString& path, pattern::CsvStyle style) const
{
    return outcomeOf(path, patternCsv(style));
}

QString ChartExport::suggestedPath(const QString& suffix, const QString& stemEnd) const
{
    return QDir(recentFolder())
        .filePath(PatternTexts::fileStem(pattern_.setting()) + stemEnd + QLatin1Char('.') + suffix);
}

bool ChartExport::mayReplace(const QString& title, const QString& path) const
{
    const pattern::OutputTarget target = pattern::outputTargetOf(path.toStdString());
    const QString shown = PatternTexts::shownPath(path);
    if (target.kind == pattern::OutputTarget::Kind::readOnly) {
        QMessageBox::warning(chart_.window(), title,
                             tr("%1 est en lecture seule\u202F: il reste tel qu'il était.").arg(shown));
        return false;
    }
    if (target.kind == pattern::OutputTarget::Kind::file)
        return QMessageBox::question(chart_.window(), title, tr("%1 existe déjà. Le remplacer ?").arg(shown),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    return true;
}

void ChartExport::askAndSavePicture() const
{
    const QString title = tr("Enregistrer l'image");
    const QString path =
        chooseFile(title, suggestedPath(recentPictureFormat()), tr("Images (*.png *.svg *.pdf)"));
    if (path.isEmpty())
        return;
    rememberFolderOf(path);
    rememberPictureFormat(QFileInfo(path).suffix());
    if (!mayReplace(title, path))
        return;
    report(title, path, savePicture(path));
}

void ChartExport::askAndExportCsv(pattern::CsvStyle style) const
{
    const QString title = tr("Exporter les données");
    const QString stemEnd = style == pattern::CsvStyle::french ? QStringLiteral("-fr") : QString();
    const QString path = chooseFile(title, suggestedPath(QStringLiteral("csv"), stemEnd), tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    rememberFolderOf(path);
    if (!mayReplace(title, path))
        return;
    report(title, path, exportCsv(path, style));
}

void ChartExport::report(const QString& title, const QString& path, const Outcome& outcome) const
{
    const QString shown = PatternTexts::shownPath(path);
    if (!outcome.ok())
        QMessageBox::critical(
            chart_.window(), title,
            tr("%1 n'a pas été écrit\u202F; un fichier qui s'y trouvait reste tel qu'il était.\n%2")
                .arg(shown, outcome.error));
    else if (!outcome.note.isEmpty())
        QMessageBox::warning(chart_.window(), title, outcome.note);
}

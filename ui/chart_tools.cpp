// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_tools.hpp"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QSvgGenerator>

#include "model/pattern_scales.hpp"
#include "model/state.hpp"
#include "platform/colour.hpp"
#include "tools/atomic_file.hpp"
#include "ui/form1.hpp"
#include "ui/fringe_model.hpp"
#include "ui/lengths_text.hpp"

namespace {

// Marks under the curve, in colours the curves do not use at full strength.
const QColor kEnvelopeZeroColour(150, 150, 150);
const QColor kBrightFringeColour(0, 170, 150);

// The chart and the strip: the part of the window the picture shows.
QRect pictureArea(const TForm1& form)
{
    return QRect(form.Chart1->geometry()).united(form.pic->geometry());
}

}  // namespace

ChartTools::ChartTools(TForm1& form) : QObject(&form), form_(form)
{
    platform::Chart* chart = form.Chart1;
    chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    resetZoom = addAction(tr("Réinitialiser le zoom"), QKeySequence(Qt::CTRL | Qt::Key_0));
    addSeparator();
    showMarks = addAction(tr("Repères théoriques"), QKeySequence(Qt::CTRL | Qt::Key_M));
    showMarks->setCheckable(true);
    freeze = addAction(tr("Figer la courbe"), QKeySequence(Qt::CTRL | Qt::Key_F));
    clearFrozen = addAction(tr("Effacer les courbes figées"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    addSeparator();
    copyPicture = addAction(tr("Copier l'image"), QKeySequence::Copy);
    savePictureAs = addAction(tr("Enregistrer l'image…"), QKeySequence::Save);
    exportData = addAction(tr("Exporter les données (CSV)…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    exportDataFrench =
        addAction(tr("Exporter les données (CSV, tableur français)…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));

    connect(resetZoom, &QAction::triggered, chart, &platform::Chart::restoreAxes);
    connect(showMarks, &QAction::toggled, this, &ChartTools::updateMarks);
    connect(freeze, &QAction::triggered, this, &ChartTools::freezeCurve);
    connect(clearFrozen, &QAction::triggered, chart, [chart] { chart->setKeptCurves({}); });
    connect(copyPicture, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setImage(picture(form_.devicePixelRatioF())); });
    connect(savePictureAs, &QAction::triggered, this, &ChartTools::askAndSavePicture);
    connect(exportData, &QAction::triggered, this, [this] { askAndExport(tools::CsvStyle::plain); });
    connect(exportDataFrench, &QAction::triggered, this, [this] { askAndExport(tools::CsvStyle::french); });

    chooseFile = [this](const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(&form_, title, suggested, filter);
    };
    chart->setReadoutText([this](const platform::Chart::Readout& r) {
        return readoutLines(r.x, r.y, r.nearKeptCurves);
    });
}

QAction* ChartTools::addAction(const QString& text, const QKeySequence& shortcut)
{
    auto* action = new QAction(text, form_.Chart1);
    action->setShortcut(shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Anywhere in the main window.
    action->setShortcutContext(Qt::WindowShortcut);
    form_.Chart1->addAction(action);
    return action;
}

void ChartTools::addSeparator()
{
    auto* separator = new QAction(form_.Chart1);
    separator->setSeparator(true);
    form_.Chart1->addAction(separator);
}

void ChartTools::patternChanged()
{
    // Marks off stay off: nothing to follow.
    if (showMarks->isChecked())
        updateMarks();
}

void ChartTools::updateMarks()
{
    QList<platform::Chart::Mark> marks;
    if (showMarks->isChecked()) {
        // Within the fixed axes, -100 to 100 mm.
        constexpr double reach = 0.1;
        for (const double x : model::envelopeZeros(fringeModel.lamb, fringeModel.a, reach))
            marks.append({x * 1000, kEnvelopeZeroColour});
        for (const double x : model::brightFringes(fringeModel.lamb, fringeModel.d, reach))
            marks.append({x * 1000, kBrightFringeColour});
    }
    form_.Chart1->setMarks(marks);
}

QString ChartTools::settingText() const
{
    return tr("a = %1 µm, d = %2 µm, %3 nm")
        .arg(form_.abarre->position())
        .arg(form_.dbarre->position())
        .arg(model::wavelengthNanometres(form_.lambbarre->position()));
}

void ChartTools::freezeCurve()
{
    QList<platform::Chart::KeptCurve> kept = form_.Chart1->keptCurves();
    if (kept.size() >= kMaximumFrozen)
        kept.removeFirst();
    // Dimmed: the live curve stays the one that catches the eye.
    QColor dimmed = platform::toQColor(fringeModel.lambcolor);
    dimmed.setAlpha(140);
    kept.append({form_.Series1->points(), dimmed, settingText()});
    form_.Chart1->setKeptCurves(kept);
}

QStringList ChartTools::readoutLines(double xMillimetres, std::optional<double> intensity,
                                     const QList<int>& nearFrozen) const
{
    const QLocale locale;
    const QString x = locale.toString(xMillimetres, 'g', 3);
    QStringList lines;
    lines << (intensity ? tr("x = %1 mm · I = %2").arg(x, locale.toString(*intensity, 'f', 2))
                        : tr("x = %1 mm").arg(x));
    const auto& kept = form_.Chart1->keptCurves();
    for (const int i : nearFrozen) {
        const double y = platform::Chart::valueOnSegments(kept[i].points, xMillimetres).value_or(0);
        lines << tr("Courbe figée (%1) · I = %2").arg(kept[i].label, locale.toString(y, 'f', 2));
    }
    if (const auto spacing = model::fringeSpacing(fringeModel.lamb, fringeModel.d))
        lines << tr("Interfrange i = λD/d = %1 mm").arg(millimetresText(*spacing));
    else
        lines << tr("Interfrange : aucune (une seule fente, d = 0)");
    lines << tr("Demi-largeur du maximum central λD/a = %1 mm")
                 .arg(millimetresText(model::centralHalfWidth(fringeModel.lamb, fringeModel.a)));
    return lines;
}

// The chart, then the strip under it, at the places they have in `area`.
void ChartTools::paintPicture(QPainter& p, const QRect& area) const
{
    p.fillRect(QRect(QPoint(), area.size()), form_.palette().color(QPalette::Window));
    p.save();
    p.translate(form_.Chart1->pos() - area.topLeft());
    form_.Chart1->paintPicture(p);
    p.restore();
    p.drawImage(form_.pic->pos() - area.topLeft(), form_.pic->canvas().bitmap());
}

QImage ChartTools::picture(qreal scale) const
{
    const QRect area = pictureArea(form_);
    QImage image(area.size() * scale, QImage::Format_RGB32);
    // The image's pixel ratio scales the painting.
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    paintPicture(p, area);
    return image;
}

QString ChartTools::savePicture(const QString& path) const
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QRect area = pictureArea(form_);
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
        svg.setSize(area.size());
        svg.setViewBox(QRect(QPoint(), area.size()));
        // The window's layout pixels are CSS pixels: 96 to the inch.
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Ondavix"));
        svg.setDescription(settingText());
        paintVector(svg);
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(settingText());
        // The window's 96 pixels to the inch on a page measured in points
        // (72 to the inch), the page just the picture's size.
        pdf.setResolution(96);
        pdf.setPageSize(QPageSize(QSizeF(area.size()) * 72.0 / 96.0, QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        paintVector(pdf);
    } else if (suffix == QLatin1String("png")) {
        const QScreen* screen = form_.screen();
        picture(2 * (screen ? screen->devicePixelRatio() : 1.0)).save(&buffer, "PNG");
    } else {
        return tr("%1 : format inconnu ; choisissez un nom en .png, .svg ou .pdf").arg(path);
    }
    const std::string error = tools::writeFileAtomically(path.toStdString(), bytes.toStdString());
    return QString::fromStdString(error);
}

QByteArray ChartTools::patternCsv(tools::CsvStyle style) const
{
    tools::PatternOptions options;
    options.widthMicrometres = form_.abarre->position();
    options.separationMicrometres = form_.dbarre->position();
    options.wavelengthNanometres = model::wavelengthNanometres(form_.lambbarre->position());
    options.stripWidth = form_.pic->width();
    options.stripHeight = form_.pic->height();
    return QByteArray::fromStdString(tools::patternCsv(tools::computePattern(options), style));
}

QString ChartTools::exportCsv(const QString& path, tools::CsvStyle style) const
{
    return QString::fromStdString(tools::writeFileAtomically(path.toStdString(), patternCsv(style).toStdString()));
}

void ChartTools::askAndSavePicture()
{
    const QString path =
        chooseFile(tr("Enregistrer l'image"), QStringLiteral("ondavix.png"), tr("Images (*.png *.svg *.pdf)"));
    if (path.isEmpty())
        return;
    if (const QString error = savePicture(path); !error.isEmpty())
        reportFailure(tr("Enregistrer l'image"), path, error);
}

void ChartTools::askAndExport(tools::CsvStyle style)
{
    const QString path = chooseFile(tr("Exporter les données"), QStringLiteral("ondavix.csv"), tr("CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (const QString error = exportCsv(path, style); !error.isEmpty())
        reportFailure(tr("Exporter les données"), path, error);
}

void ChartTools::reportFailure(const QString& title, const QString& path, const QString& error)
{
    QMessageBox::critical(&form_, title,
                          tr("%1 n'a pas été écrit ; un fichier qui s'y trouvait reste tel qu'il était.\n%2")
                              .arg(QDir::toNativeSeparators(path), error));
}

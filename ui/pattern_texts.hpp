// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "fit/fringe_fit.hpp"
#include "model/experiment.hpp"
#include "model/state.hpp"
#include "pattern/measurement.hpp"
#include "pattern/photo_profile.hpp"
#include "pattern/setting.hpp"
#include "ui/applied_fit.hpp"
#include "ui/fit_change.hpp"

// The texts that say what the window shows: a slider's value, a setting,
// the experiment, a length of the pattern, the chart's description and
// the readout's lines. Numbers are written in the interface's locale
// (decimal commas in French).
class PatternTexts {
    Q_DECLARE_TR_FUNCTIONS(PatternTexts)
public:
    // A slit slider's value: "12 micromètres"; with its name: "a: 12 micromètres".
    static QString micrometres(int position);
    static QString micrometres(const char* name, int position);
    // The wavelength slider's value: "633 nm".
    static QString nanometres(int wavelengthPosition);

    // The number of slits ("5 fentes"), the screen's distance ("D = 1,50 m")
    // and the light ("lumière blanche (D65)", "633 nm").
    static QString slits(int count);
    static QString distance(int centimetres);
    static QString light(model::Light light, int wavelengthNanometres);
    // The whole experiment: "5 fentes · D = 1,50 m · lumière blanche (D65)".
    static QString experiment(const model::Experiment& experiment, int wavelengthNanometres);
    // The chart's foot: "Position (mm)", and the experiment when it is not
    // two slits at 1 m in the slider's light, and that the slits overlap
    // when they do.
    static QString foot(const QString& axis, const pattern::Setting& setting);
    // Slits wider than their separation: "les fentes se chevauchent".
    static QString overlap();

    // A setting as a frozen curve is labelled: "a = 12 µm, d = 50 µm, 633 nm",
    // with the experiment when it is another.
    static QString setting(const pattern::Setting& setting);

    // What an exported picture says under its strip, and its metadata:
    // "a = 12 µm · d = 50 µm · λ = 633 nm · N = 2 · D = 1,00 m" (the lamp
    // for λ in white light, no d behind one slit, the slits' overlap).
    static QString caption(const pattern::Setting& setting);

    // A file's name for a setting, without its extension, in ASCII that
    // any file system takes: "fentes-a12-d50-633nm", "fente-a12-633nm",
    // "fentes3-a12-d50-633nm-D150cm", "fentes-a12-d50-D65".
    static QString fileStem(const pattern::Setting& setting);

    // A length of the pattern in millimetres, three significant digits at
    // least ("12,7", "6,33", "22,0").
    static QString millimetres(double metres);
    // How many decimals a length of the pattern is written with wherever
    // it is shown: three significant figures at least (a class plots the
    // spacing against D), and at least `viewDecimals`, what the chart's
    // view resolves. The physics and the view decide, never how finely the
    // curve happens to be sampled.
    static int lengthDecimals(double millimetres, int viewDecimals = 0);

    // What the chart shows, for a screen reader: the fringe spacing and the
    // half-width of the central maximum.
    static QString patternDescription(const model::State& state, const model::Experiment& experiment);

    // A measurement on the chart and in the legend: "Mesure (mesure.csv)";
    // its fit: "Ajustement (a = 12,0 µm, d = 50,1 µm)".
    static QString measured(const QString& name);
    static QString fitted(const pattern::FringeFit& fit);
    // Why a fit cannot be made or did not converge, in the interface's language.
    static QString fitProblem(const std::string& problem);
    // The fit as the measurement's window reports it: each length with its
    // standard uncertainty, free or held, chi^2 per degree of freedom, the
    // points and iterations, the correlation of a and d.
    static QString fitReport(const pattern::FringeFit& fit, const QString& source, const QString& assumption);
    // What "Appliquer" did with each free length: "a = 12 → 18 µm (17,96
    // arrondi)", one brought back to its slider's end ("d = 50 → 100 µm
    // (140,20 ajusté, ramené au bout du curseur, 1 à 100 µm)"), or one
    // already where the fit puts it ("d = 70 µm, inchangé").
    struct AppliedLength {
        const char* name;
        const char* unit;
        double fitted;
        int from;
        std::optional<SliderValue> to;  // none: not a number, left as it was
        int minimum, maximum;
    };
    static QString appliedFit(const QList<AppliedLength>& lengths);
    // Why a fit is no longer shown as fitted: "L'ajustement était fait pour
    // D = 1,00 m ; l'expérience a changé : ajustez à nouveau.", with each
    // thing it was made for that has changed.
    static QString staleFit(const pattern::FringeFitSetup& madeFor, const FitChange& change);
    // A photograph's scale and line, for the fit's report: "Échelle : 0,0500
    // mm par pixel ; ligne de 320 pixels, soit 16,00 mm."
    static QString photoScale(const pattern::ProfileRequest& marks);
    // Which columns of a file were read and the position's unit, for the
    // fit's report: "Lu : la position dans la colonne 4 « Position (m) »,
    // en mètres ; l'intensité dans la colonne 2 « Light Intensity (lux) »."
    static QString columnsRead(const pattern::MeasurementColumns& columns);
    // A file's path as a message names it: the system's separators,
    // shortened in the middle after 80 characters.
    static QString shownPath(const QString& path);
    // What is wrong with a measurement file or with the marks on a
    // photograph, the file's lines named.
    static QString readProblem(const pattern::MeasurementRead& read);
    // What the profile of a photograph assumes of the camera.
    static QString photoAssumption();
    // A number to `significant` figures in the interface's locale, as
    // 'g' writes it ("1,234"); a power of ten as French writes it,
    // "2,317·10⁻⁷", and in English "2.317e-07".
    static QString significant(double value, int figures);
    // A value and its uncertainty in the interface's locale: "12,01 ± 0,03".
    static QString valueWithUncertainty(double value, double uncertainty);

    // A frozen curve by its setting: "Courbe figée (a = 20 µm, d = 50 µm, 633 nm)".
    static QString frozenName(const QString& setting);

    // A curve beside the live one that passes under the pointer: its name
    // and its value there.
    struct NearCurve {
        QString name;
        double intensity;
    };
    // The readout box's lines for a place on the chart: x and the curve's
    // intensity there (in white light its luminance Y), the other curves
    // near it, then the fringe spacing and the central maximum's half-width.
    // x has as many decimals as tell apart two places `resolutionMillimetres`
    // apart on the chart (its pixel, or its samples' step where finer), and
    // no more; the pattern's lengths have `lengthDecimals` of the chart's
    // pixel `pixelMillimetres`, the same for any number of slits.
    static QStringList readout(const pattern::Setting& setting, double xMillimetres,
                               std::optional<double> intensity, const QList<NearCurve>& near,
                               double resolutionMillimetres, double pixelMillimetres);
    static int readoutDecimals(double resolutionMillimetres);
    static constexpr int kMostReadoutDecimals = 9;
};

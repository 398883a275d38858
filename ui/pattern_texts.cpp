// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pattern_texts.hpp"

#include <QDir>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <utility>

#include "fit/fit_report.hpp"
#include "model/pattern_scales.hpp"
#include "model/white_light.hpp"
#include "support/terminal_text.hpp"

namespace {

// White light's shortest and longest wavelengths, in metres.
float shortestWhite() { return static_cast<float>(model::WhiteLight::wavelengthMetres(0)); }
float longestWhite()
{
    return static_cast<float>(model::WhiteLight::wavelengthMetres(model::WhiteLight::kWavelengths - 1));
}

// A wavelength held in metres, back in whole nanometres.
int nanometresOf(float lamb) { return static_cast<int>(std::lround(static_cast<double>(lamb) * 1e9)); }

}  // namespace

QString PatternTexts::micrometres(int position) { return tr("%1 micromètres").arg(position); }

QString PatternTexts::micrometres(const char* name, int position)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(name), micrometres(position));
}

QString PatternTexts::nanometres(int wavelengthPosition)
{
    return tr("%1 nm").arg(model::wavelengthNanometres(wavelengthPosition));
}

QString PatternTexts::slits(int count) { return count == 1 ? tr("1 fente") : tr("%1 fentes").arg(count); }

QString PatternTexts::distance(int centimetres)
{
    return tr("D = %1 m").arg(QLocale().toString(centimetres / 100.0, 'f', 2));
}

QString PatternTexts::light(model::Light light, int wavelengthNanometres)
{
    switch (light) {
    case model::Light::daylightD65:
        return tr("lumière blanche (D65)");
    case model::Light::incandescentA:
        return tr("lumière blanche (A)");
    case model::Light::monochromatic:
        break;
    }
    return tr("%1 nm").arg(wavelengthNanometres);
}

QString PatternTexts::experiment(const model::Experiment& experiment, int wavelengthNanometres)
{
    return QStringLiteral("%1 · %2 · %3")
        .arg(slits(experiment.slits), distance(experiment.distanceCentimetres),
             light(experiment.light, wavelengthNanometres));
}

QString PatternTexts::foot(const QString& axis, const pattern::Setting& setting)
{
    const model::Experiment shown = setting.experiment();
    QString foot = axis;
    if (!shown.isDoubleSlitAtOneMetre())
        foot = QStringLiteral("%1 — %2").arg(foot, experiment(shown, setting.wavelengthNanometres));
    if (setting.slitsOverlap())
        foot = QStringLiteral("%1 — %2").arg(foot, overlap());
    return foot;
}

QString PatternTexts::overlap() { return tr("les fentes se chevauchent"); }

QString PatternTexts::setting(const pattern::Setting& setting)
{
    const model::Experiment experiment = setting.experiment();
    const QString slitsAndLight = experiment.isWhite()
                                      ? tr("a = %1 µm, d = %2 µm, %3")
                                            .arg(setting.widthMicrometres)
                                            .arg(setting.separationMicrometres)
                                            .arg(light(experiment.light, setting.wavelengthNanometres))
                                      : tr("a = %1 µm, d = %2 µm, %3 nm")
                                            .arg(setting.widthMicrometres)
                                            .arg(setting.separationMicrometres)
                                            .arg(setting.wavelengthNanometres);
    if (experiment.slits == 2 && experiment.distanceCentimetres == 100)
        return slitsAndLight;
    return QStringLiteral("%1, %2, %3")
        .arg(slitsAndLight, slits(experiment.slits), distance(experiment.distanceCentimetres));
}

QString PatternTexts::caption(const pattern::Setting& setting)
{
    const model::Experiment shown = setting.experiment();
    QStringList parts{QStringLiteral("a = %1 µm").arg(setting.widthMicrometres)};
    if (shown.slits != 1)
        parts << QStringLiteral("d = %1 µm").arg(setting.separationMicrometres);
    parts << (shown.isWhite()
                  ? light(shown.light, setting.wavelengthNanometres)
                  : QStringLiteral("λ = %1").arg(light(shown.light, setting.wavelengthNanometres)));
    parts << QStringLiteral("N = %1").arg(shown.slits) << distance(shown.distanceCentimetres);
    if (setting.slitsOverlap())
        parts << overlap();
    return parts.join(QStringLiteral(" · "));
}

QString PatternTexts::fileStem(const pattern::Setting& setting)
{
    const model::Experiment experiment = setting.experiment();
    // Two slits are the experiment's own; one slit has no separation.
    QString stem = experiment.slits == 1   ? QStringLiteral("fente")
                   : experiment.slits == 2 ? QStringLiteral("fentes")
                                           : QStringLiteral("fentes%1").arg(experiment.slits);
    stem += QStringLiteral("-a%1").arg(setting.widthMicrometres);
    if (experiment.slits != 1)
        stem += QStringLiteral("-d%1").arg(setting.separationMicrometres);
    switch (experiment.light) {
    case model::Light::daylightD65:
        stem += QStringLiteral("-D65");
        break;
    case model::Light::incandescentA:
        stem += QStringLiteral("-A");
        break;
    case model::Light::monochromatic:
        stem += QStringLiteral("-%1nm").arg(setting.wavelengthNanometres);
        break;
    }
    if (experiment.distanceCentimetres != 100)
        stem += QStringLiteral("-D%1cm").arg(experiment.distanceCentimetres);
    return stem;
}

QString PatternTexts::millimetres(double metres)
{
    const double millimetres = metres * 1000;
    return QLocale().toString(millimetres, 'f', lengthDecimals(millimetres));
}

int PatternTexts::lengthDecimals(double millimetres, int viewDecimals)
{
    const double size = std::fabs(millimetres);
    if (!(size > 0) || !std::isfinite(size))
        return std::clamp(viewDecimals, 0, kMostReadoutDecimals);
    // The first figure's place, 10^floor(log10): two more after it.
    const int significant = 2 - static_cast<int>(std::floor(std::log10(size)));
    return std::clamp(std::max(significant, viewDecimals), 0, kMostReadoutDecimals);
}

// For a screen reader: lengths with their unit in words.
QString PatternTexts::patternDescription(const model::State& state, const model::Experiment& experiment)
{
    const model::extended screen = experiment.distanceMetres();
    const QString halfWidth = millimetres(model::centralHalfWidth(state.lamb, state.a, screen));
    QString description;
    if (experiment.isWhite())
        description =
            tr("Lumière blanche\u202F: frange centrale blanche, franges colorées qui s'effacent au-delà de "
               "quelques ordres");
    else if (const auto spacing = model::fringeSpacing(state.lamb, state.d, screen);
             spacing && experiment.slits > 1)
        description = (experiment.slits >= 3
                           ? tr("Interfrange %1 millimètres, demi-largeur de l'enveloppe %2 millimètres")
                           : tr("Interfrange %1 millimètres, demi-largeur du maximum central %2 millimètres"))
                          .arg(millimetres(*spacing), halfWidth);
    else
        description = tr("Une seule fente\u202F: pas de franges d'interférences, demi-largeur du maximum "
                         "central %1 millimètres")
                          .arg(halfWidth);
    if (!experiment.isDoubleSlitAtOneMetre())
        description +=
            QStringLiteral(" (%1)").arg(PatternTexts::experiment(experiment, nanometresOf(state.lamb)));
    return description;
}

QString PatternTexts::frozenName(const QString& setting) { return tr("Courbe figée (%1)").arg(setting); }

int PatternTexts::readoutDecimals(double resolutionMillimetres)
{
    // The fewest decimals whose last digit is no coarser than the
    // resolution: two places one resolution apart read differently.
    if (!(resolutionMillimetres > 0) || !std::isfinite(resolutionMillimetres))
        return 2;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(resolutionMillimetres) - 1e-9)), 0,
                      kMostReadoutDecimals);
}

namespace {

// A length of the pattern, lambda D / s in millimetres, from the setting's
// whole numbers: (nanometres x centimetres) / (micrometres x 100 x n).
double exactLength(long long nanometreCentimetres, long long micrometres, int n)
{
    return static_cast<double>(nanometreCentimetres) / static_cast<double>(micrometres * 100 * n);
}

// That length written with `decimals`, rounded half away from zero in
// integers, so that 52.75 is 52.8 and not the 52.7499... of a length made
// from floats.
QString exactMillimetres(long long nanometreCentimetres, long long micrometres, int n, int decimals)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const long long denominator = micrometres * 100 * n;
    const long long rounded = (2 * nanometreCentimetres * scale + denominator) / (2 * denominator);
    // Below 2^53: the double nearest rounded / scale is written back as it.
    return QLocale().toString(static_cast<double>(rounded) / static_cast<double>(scale), 'f', decimals);
}

// White light's shortest and longest wavelengths, in whole nanometres.
int shortestWhiteNanometres() { return nanometresOf(shortestWhite()); }
int longestWhiteNanometres() { return nanometresOf(longestWhite()); }

}  // namespace

QStringList PatternTexts::readout(const pattern::Setting& setting, double xMillimetres,
                                  std::optional<double> intensity, const QList<NearCurve>& near,
                                  double resolutionMillimetres, double pixelMillimetres)
{
    const QLocale locale;
    const int decimals = readoutDecimals(resolutionMillimetres);
    const int viewDecimals = readoutDecimals(pixelMillimetres);
    const double scale = std::pow(10.0, decimals);
    // Rounded first: the centre is "0,0", never "-0,0".
    const double shownX = std::round(xMillimetres * scale) / scale + 0.0;
    const QString x = locale.toString(shownX, 'f', decimals);
    const model::Experiment experiment = setting.experiment();
    const bool white = experiment.isWhite();
    const long long distance = setting.distanceCentimetres;
    const long long a = setting.widthMicrometres, d = setting.separationMicrometres;
    const auto lengthDecimalsOf = [&](int nanometres, long long micrometres, int n = 1) {
        return lengthDecimals(exactLength(nanometres * distance, micrometres, n), viewDecimals);
    };
    const auto length = [&](int nanometres, long long micrometres, int n = 1) {
        return exactMillimetres(nanometres * distance, micrometres, n,
                                lengthDecimalsOf(nanometres, micrometres, n));
    };
    // A range of white light's lengths: both ends with the same decimals, enough for either.
    const auto range = [&](int shortest, int longest, long long micrometres) {
        const int places =
            std::max(lengthDecimalsOf(shortest, micrometres), lengthDecimalsOf(longest, micrometres));
        return std::pair{exactMillimetres(shortest * distance, micrometres, 1, places),
                         exactMillimetres(longest * distance, micrometres, 1, places)};
    };
    // Behind three slits or more the central maximum is a principal one,
    // lambda D / (N d) wide each side; lambda D / a is the envelope's
    // half-width (behind two, the text the window always had).
    const bool envelope = experiment.slits >= 3;
    QStringList lines;
    if (!intensity)
        lines << tr("x = %1 mm").arg(x);
    else if (white)
        lines << tr("x = %1 mm · Y = %2").arg(x, locale.toString(*intensity, 'f', 2));
    else
        lines << tr("x = %1 mm · I = %2").arg(x, locale.toString(*intensity, 'f', 2));
    for (const NearCurve& curve : near)
        lines << tr("%1 · I = %2").arg(curve.name, locale.toString(curve.intensity, 'f', 2));
    if (white) {
        const int shortest = shortestWhiteNanometres(), longest = longestWhiteNanometres();
        if (d > 0) {
            const auto [from, to] = range(shortest, longest, d);
            lines << tr("Interfrange i = λD/d = %1 à %2 mm (380 à 780 nm)").arg(from, to);
        } else {
            lines << tr("Interfrange\u202F: aucun (une seule fente, d = 0)");
        }
        const auto [from, to] = range(shortest, longest, a);
        lines << (envelope ? tr("Demi-largeur de l'enveloppe λD/a = %1 à %2 mm (380 à 780 nm)")
                           : tr("Demi-largeur du maximum central λD/a = %1 à %2 mm (380 à 780 nm)"))
                     .arg(from, to);
        return lines;
    }
    const int lambda = setting.wavelengthNanometres;
    if (experiment.slits == 1)
        lines << tr("Interfrange\u202F: aucun (une seule fente)");
    else if (d > 0)
        lines << tr("Interfrange i = λD/d = %1 mm").arg(length(lambda, d));
    else
        lines << tr("Interfrange\u202F: aucun (une seule fente, d = 0)");
    lines << (envelope ? tr("Demi-largeur de l'enveloppe λD/a = %1 mm")
                       : tr("Demi-largeur du maximum central λD/a = %1 mm"))
                 .arg(length(lambda, a));
    if (experiment.slits >= 3 && d > 0)
        lines << tr("Zéros voisins des maxima principaux à λD/(Nd) = %1 mm")
                     .arg(length(lambda, d, experiment.slits));
    return lines;
}

QString PatternTexts::measured(const QString& name) { return tr("Mesure (%1)").arg(name); }

QString PatternTexts::fitted(const pattern::FringeFit& fit)
{
    const QLocale locale;
    if (fit.slits < 2)
        return tr("Ajustement (a = %1 µm)").arg(locale.toString(fit.a.value, 'f', 1));
    return tr("Ajustement (a = %1 µm, d = %2 µm)")
        .arg(locale.toString(fit.a.value, 'f', 1), locale.toString(fit.d.value, 'f', 1));
}

QString PatternTexts::fitProblem(const std::string& problem)
{
    // The fit library's reasons, known by their opening words.
    const struct {
        const char* opening;
        const char* said;
    } known[] = {
        {"a, d, lambda and D cannot all",
         QT_TR_NOOP("a, d, λ et D ne peuvent sortir ensemble\u202F: la figure ne dépend que de a/(λD) et "
                    "d/(λD)\u202F; tenez-en au moins deux")},
        {"lambda and D cannot both", QT_TR_NOOP("λ et D ne peuvent être libres ensemble\u202F: la figure ne "
                                                "les contient que par leur produit λD")},
        {"lambda cannot be free in white",
         QT_TR_NOOP("λ ne peut être libre en lumière blanche, qui contient toutes les longueurs d'onde")},
        {"d cannot be free behind a single",
         QT_TR_NOOP("d ne peut être libre derrière une seule fente\u202F: il ne joue aucun rôle")},
        {"behind a single slit the pattern",
         QT_TR_NOOP("derrière une seule fente, la figure ne donne qu'un nombre, a/(λD)\u202F: une seule "
                    "longueur libre au plus")},
        {"the pattern gives two numbers",
         QT_TR_NOOP(
             "la figure ne donne que deux nombres, a/(λD) et d/(λD)\u202F: deux longueurs libres au plus")},
        {"too few points",
         QT_TR_NOOP("trop peu de points pour les paramètres libres (longueurs, échelle, fond et centre)")},
        {"no convergence",
         QT_TR_NOOP("l'ajustement n'a pas convergé\u202F: essayez d'autres valeurs de départ")},
        {"the fit's parameters cannot be told apart",
         QT_TR_NOOP("les paramètres ne se distinguent pas\u202F: leurs incertitudes ne sont pas finies")},
        // The verdict's refusals of a fit the solver converged on.
        {"refused: a = ",
         QT_TR_NOOP("ajustement refusé\u202F: la largeur a trouvée n'est pas au-dessus de zéro")},
        {"refused: d = ",
         QT_TR_NOOP("ajustement refusé\u202F: la distance d trouvée n'est pas au-dessus de zéro")},
        {"refused: the scale is",
         QT_TR_NOOP("ajustement refusé\u202F: l'échelle trouvée est sous zéro. La mesure est-elle à "
                    "l'envers, d'un capteur qui lit moins quand la lumière croît\u202F?")},
        {"refused: the centre, ",
         QT_TR_NOOP("ajustement refusé\u202F: le centre trouvé tombe hors de la mesure")},
        {"refused: the uncertainty of", QT_TR_NOOP("ajustement refusé\u202F: les paramètres ne se "
                                                   "distinguent pas, une incertitude est nulle ou infinie")},
        {"refused: the fitted pattern lies",
         QT_TR_NOOP("ajustement refusé\u202F: la figure trouvée reste bien sous le maximum du capteur "
                    "saturé, elle n'est pas là où était la lumière")},
        {"weights by sigma need",
         QT_TR_NOOP(
             "les poids par sigma demandent l'incertitude de chaque point, que la mesure ne donne pas")},
        {"the centre to start from", QT_TR_NOOP("le centre de départ tombe hors de la mesure")},
        {"cancelled", QT_TR_NOOP("ajustement interrompu")},
    };
    // A length the fit found out of its bounds, whichever it is.
    if (problem.rfind("refused: ", 0) == 0 && problem.find(" is out of bounds") != std::string::npos)
        return tr(
            "ajustement refusé\u202F: une longueur trouvée sort de ses bornes, très au-delà des curseurs");
    for (const auto& k : known)
        if (problem.rfind(k.opening, 0) == 0)
            return tr(k.said);
    return QString::fromStdString(problem);
}

namespace {
// "ligne 12", "lignes 12 et 15", "lignes 2, 3, 4, 5, 6 et 2 autres".
QString linesNamed(const std::vector<std::size_t>& lines)
{
    constexpr std::size_t kNamed = pattern::kNamedInARefusal;
    QStringList named;
    for (std::size_t i = 0; i < std::min(lines.size(), kNamed); ++i)
        named << QString::number(lines[i]);
    if (lines.size() == kNamed + 1)
        return PatternTexts::tr("lignes %1 et une autre").arg(named.join(QStringLiteral(", ")));
    if (lines.size() > kNamed)
        return PatternTexts::tr("lignes %1 et %2 autres")
            .arg(named.join(QStringLiteral(", ")))
            .arg(lines.size() - kNamed);
    if (named.size() == 1)
        return PatternTexts::tr("ligne %1").arg(named.constFirst());
    const QString last = named.takeLast();
    return PatternTexts::tr("lignes %1 et %2").arg(named.join(QStringLiteral(", ")), last);
}
// `1 « Time (s) », 2 « Light (lux) » et 3 « Angle (rad) »`, then how many more.
QString columnsNamed(const std::vector<pattern::NamedColumn>& columns)
{
    constexpr std::size_t kNamed = pattern::kNamedInARefusal;
    QStringList named;
    for (std::size_t i = 0; i < std::min(columns.size(), kNamed); ++i)
        named << PatternTexts::tr("%1 «\u202F%2\u202F»", "a column: its number and its header")
                     .arg(columns[i].column)
                     .arg(QString::fromStdString(
                         terminal::shortened(columns[i].header, pattern::kHeaderShownInARefusal)));
    if (columns.size() == kNamed + 1)
        return PatternTexts::tr("%1 et une autre", "columns").arg(named.join(QStringLiteral(", ")));
    if (columns.size() > kNamed)
        return PatternTexts::tr("%1 et %2 autres", "columns")
            .arg(named.join(QStringLiteral(", ")))
            .arg(columns.size() - kNamed);
    if (named.size() <= 1)
        return named.join(QString());
    const QString last = named.takeLast();
    return PatternTexts::tr("%1 et %2", "columns").arg(named.join(QStringLiteral(", ")), last);
}
}  // namespace

QString PatternTexts::readProblem(const pattern::MeasurementRead& read)
{
    const bool one = read.lines.size() == 1;
    switch (read.problem) {
    case pattern::ReadProblem::none:
        return {};
    case pattern::ReadProblem::noPoints:
        return tr("Le fichier ne contient aucune mesure\u202F: aucune ligne de position et d'intensité.");
    case pattern::ReadProblem::oneNumber:
        return tr("La %1 ne contient qu'un nombre\u202F: il en faut deux par ligne, la position et "
                  "l'intensité.")
            .arg(linesNamed(read.lines));
    case pattern::ReadProblem::notTwoNumbers:
        return (one ? tr("La %1 n'est pas faite de deux nombres (position, intensité).")
                    : tr("Les %1 ne sont pas faites de deux nombres (position, intensité)."))
            .arg(linesNamed(read.lines));
    case pattern::ReadProblem::notFinite:
        return (one ? tr("La %1 contient un nombre qui n'est pas fini (NaN ou infini).")
                    : tr("Les %1 contiennent un nombre qui n'est pas fini (NaN ou infini)."))
            .arg(linesNamed(read.lines));
    case pattern::ReadProblem::headerOnly:
        return tr("Le fichier ne contient qu'un en-tête, aucune mesure.");
    case pattern::ReadProblem::flat:
        return tr("Toutes les intensités sont égales\u202F: le fichier ne montre aucune figure à comparer.");
    case pattern::ReadProblem::tooLarge:
        return tr("Le fichier dépasse 64 Mio\u202F: ce n'est pas une mesure.");
    case pattern::ReadProblem::lineWithoutLength:
        return tr("La ligne n'a pas de longueur\u202F: tracez-la d'un côté des franges à l'autre.");
    case pattern::ReadProblem::scaleWithoutLength:
        return tr(
            "Les deux points de l'échelle sont confondus\u202F: marquez deux points à distance connue.");
    case pattern::ReadProblem::scaleOfZero:
        return tr(
            "La distance de l'échelle est nulle\u202F: donnez la distance entre ses deux points, en mm.");
    case pattern::ReadProblem::bandTooNarrow:
        return tr("La bande autour de la ligne est plus étroite qu'un pixel.");
    case pattern::ReadProblem::lineLeavesPhoto:
        return tr("La ligne, ou la bande autour d'elle, sort de la photographie.");
    case pattern::ReadProblem::noContrast:
        return tr("Aucun contraste le long de la ligne\u202F: la photographie n'y montre pas de franges.");
    case pattern::ReadProblem::unknownUnit:
        return tr("La position, colonne %1, est en «\u202F%2\u202F», une unité inconnue\u202F: écrivez mm, "
                  "cm, m "
                  "ou µm dans son en-tête.")
            .arg(read.detail.columns.empty() ? QString() : columnsNamed(read.detail.columns),
                 QString::fromStdString(
                     terminal::shortened(read.detail.unit, pattern::kHeaderShownInARefusal)));
    case pattern::ReadProblem::noPosition:
        return tr("Aucun en-tête ne nomme la position (x ou position) parmi les colonnes %1\u202F: nommez-la "
                  "dans l'en-tête.")
            .arg(columnsNamed(read.detail.columns));
    case pattern::ReadProblem::twoPositions:
        return tr("Les colonnes %1 pourraient chacune être la position\u202F: n'en nommez qu'une x ou "
                  "position.")
            .arg(columnsNamed(read.detail.columns));
    case pattern::ReadProblem::noIntensity:
        return tr("Aucun en-tête ne nomme l'intensité (I ou intensité) parmi les colonnes %1\u202F: "
                  "nommez-la "
                  "dans l'en-tête.")
            .arg(columnsNamed(read.detail.columns));
    case pattern::ReadProblem::twoIntensities:
        return tr("Les colonnes %1 pourraient chacune être l'intensité\u202F: n'en nommez qu'une I ou "
                  "intensité.")
            .arg(columnsNamed(read.detail.columns));
    case pattern::ReadProblem::twoSigmas:
        return tr("Les colonnes %1 pourraient chacune être l'incertitude de l'intensité\u202F: n'en nommez "
                  "qu'une sigma ou incertitude.")
            .arg(columnsNamed(read.detail.columns));
    case pattern::ReadProblem::unnamedColumns:
        return tr("Le fichier a %1 colonnes et aucune ligne d'en-tête qui les nomme\u202F: nommez la "
                  "position (x) "
                  "et l'intensité (I) sur sa première ligne.")
            .arg(read.detail.columnCount);
    case pattern::ReadProblem::columnBeyond:
        return tr("La colonne %1 est demandée, et le fichier en a %2.")
            .arg(read.detail.column)
            .arg(read.detail.columnCount);
    case pattern::ReadProblem::sameColumn:
        return tr("La colonne %1 est demandée deux fois\u202F: la position, l'intensité et l'incertitude ont "
                  "chacune la leur.")
            .arg(read.detail.column);
    case pattern::ReadProblem::headerMismatch:
        return tr("La ligne d'en-tête nomme %1 colonnes séparées par des espaces, et la %2 contient %3 "
                  "champs\u202F: séparez les colonnes par une tabulation, un point-virgule ou une virgule.")
            .arg(read.detail.columnCount)
            .arg(linesNamed(read.lines))
            .arg(read.detail.fieldCount);
    case pattern::ReadProblem::notNumbersInColumns:
        return (one ? tr("La %1 n'a pas %2 champs avec des nombres dans les colonnes %3 et %4 (position, "
                         "intensité).")
                    : tr("Les %1 n'ont pas %2 champs avec des nombres dans les colonnes %3 et %4 (position, "
                         "intensité)."))
            .arg(linesNamed(read.lines))
            .arg(read.detail.columnCount)
            .arg(read.detail.positionColumn)
            .arg(read.detail.intensityColumn);
    case pattern::ReadProblem::badSigma:
        return (one ? tr("La %1 contient une incertitude qui n'est pas un nombre positif.")
                    : tr("Les %1 contiennent une incertitude qui n'est pas un nombre positif."))
            .arg(linesNamed(read.lines));
    case pattern::ReadProblem::swappedColumns:
        return tr(
            "La deuxième colonne est ordonnée et la première ne l'est pas\u202F: l'intensité semble venir "
            "en premier\u202F; nommez les colonnes sur une ligne d'en-tête, l'intensité (I) puis la position "
            "(x).");
    case pattern::ReadProblem::unlikelySpan: {
        // Whole millimetres from 100 up, as the English line writes them.
        const double span = read.detail.spanMillimetres;
        return tr("Les positions s'étendent sur %1 mm, ce qui est peu probable en millimètres\u202F: nommez "
                  "leur "
                  "unité sur une ligne d'en-tête, comme x (m) ou x (µm).")
            .arg(std::fabs(span) >= 100 ? QLocale().toString(span, 'f', 0)
                                        : QLocale().toString(span, 'g', 3));
    }
    }
    return QString::fromStdString(read.error);
}

QString PatternTexts::appliedFit(const QList<AppliedLength>& lengths)
{
    const QLocale locale;
    QStringList said;
    for (const AppliedLength& l : lengths) {
        const QString name = QString::fromUtf8(l.name), unit = QString::fromUtf8(l.unit);
        const QString fitted = locale.toString(l.fitted, 'f', 2);
        if (!l.to) {
            said << tr("%1 = %2 %3, laissé tel quel : la valeur ajustée n'est pas un nombre")
                        .arg(name)
                        .arg(l.from)
                        .arg(unit);
        } else if (l.to->clip != SliderValue::Clip::none) {
            said << tr("%1 = %2 → %3 %4 (%5 ajusté, ramené au bout du curseur, %6 à %7 %4)")
                        .arg(name)
                        .arg(l.from)
                        .arg(l.to->value)
                        .arg(unit, fitted)
                        .arg(l.minimum)
                        .arg(l.maximum);
        } else if (l.to->value == l.from) {
            said << tr("%1 = %2 %3, inchangé").arg(name).arg(l.from).arg(unit);
        } else if (static_cast<double>(l.to->value) != l.fitted) {
            said << tr("%1 = %2 → %3 %4 (%5 arrondi)")
                        .arg(name)
                        .arg(l.from)
                        .arg(l.to->value)
                        .arg(unit, fitted);
        } else {
            said << QStringLiteral("%1 = %2 → %3 %4").arg(name).arg(l.from).arg(l.to->value).arg(unit);
        }
    }
    if (said.isEmpty())
        return tr("Appliqué aux curseurs : rien, aucune longueur n'était libre.");
    return tr("Appliqué aux curseurs : %1.").arg(said.join(tr(" ; ", "between two lengths")));
}

QString PatternTexts::staleFit(const pattern::FringeFitSetup& madeFor, const FitChange& change)
{
    const QLocale locale;
    QStringList then;
    if (change.slits)
        then << slits(madeFor.slits);
    if (change.light)
        then << light(madeFor.light, static_cast<int>(std::lround(madeFor.lambda.value)));
    if (change.distance)
        then << distance(static_cast<int>(std::lround(madeFor.distance.value)));
    if (change.a)
        then << QStringLiteral("a = %1 µm").arg(locale.toString(madeFor.a.value));
    if (change.d)
        then << QStringLiteral("d = %1 µm").arg(locale.toString(madeFor.d.value));
    if (change.lambda && !change.light)
        then << QStringLiteral("λ = %1 nm").arg(locale.toString(madeFor.lambda.value));
    return tr("L'ajustement était fait pour %1 ; l'expérience a changé : ajustez à nouveau.")
        .arg(then.join(QStringLiteral(", ")));
}

QString PatternTexts::columnsRead(const pattern::MeasurementColumns& columns)
{
    // A column by its number and, where the file names it, its header (the
    // file's text: its controls escaped, shortened).
    const auto column = [](std::size_t number, const std::string& header) {
        if (header.empty())
            return tr("colonne %1").arg(number);
        return tr("colonne %1 «\u202F%2\u202F»")
            .arg(number)
            .arg(QString::fromStdString(terminal::escaped(header, pattern::kHeaderShownInARefusal)));
    };
    // The unit by its size: the reader's table has four.
    const double unit = columns.millimetresPerUnit;
    const QString unitName = unit == 1e3           ? tr("en mètres")
                             : unit == 10          ? tr("en centimètres")
                             : unit == 1e-3        ? tr("en micromètres")
                             : columns.unitAssumed ? tr("en millimètres (aucune unité nommée)")
                                                   : tr("en millimètres");
    QString text = tr("Lu\u202F: la position dans la %1, %2\u202F; l'intensité dans la %3")
                       .arg(column(columns.position, columns.positionName), unitName,
                            column(columns.intensity, columns.intensityName));
    if (columns.sigma != 0)
        text += tr("\u202F; son incertitude dans la %1").arg(column(columns.sigma, columns.sigmaName));
    return text + QLatin1Char('.');
}

QString PatternTexts::photoScale(const pattern::ProfileRequest& marks)
{
    const QLocale locale;
    const double scalePixels =
        std::hypot(marks.scaleTo.x - marks.scaleFrom.x, marks.scaleTo.y - marks.scaleFrom.y);
    const double linePixels = std::hypot(marks.to.x - marks.from.x, marks.to.y - marks.from.y);
    const double perPixel = scalePixels > 0 ? marks.scaleMillimetres / scalePixels : 0;
    return tr("Échelle de la photographie : %1 mm par pixel (%2 mm sur %3 pixels) ; ligne de %4 pixels, "
              "soit %5 mm.")
        .arg(locale.toString(perPixel, 'g', 4), locale.toString(marks.scaleMillimetres, 'f', 2),
             locale.toString(scalePixels, 'f', 1), locale.toString(linePixels, 'f', 1),
             locale.toString(linePixels * perPixel, 'f', 2));
}

QString PatternTexts::shownPath(const QString& path)
{
    return QString::fromStdString(terminal::shortened(QDir::toNativeSeparators(path).toStdString()));
}

QString PatternTexts::photoAssumption()
{
    return tr("La lumière est lue comme la luminance de chaque pixel décodée de sRGB\u202F: on suppose que "
              "l'appareil "
              "l'a écrite sur la courbe de sRGB, sans courbe de tons, contraste ni HDR de son cru, et "
              "qu'aucun pixel n'est saturé.");
}

QString PatternTexts::valueWithUncertainty(double value, double uncertainty)
{
    // The fit library's text, its decimal points in the interface's locale.
    QString text = QString::fromStdString(pattern::valueWithUncertainty(value, uncertainty));
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString PatternTexts::significant(double value, int figures)
{
    const QLocale locale;
    // The C locale's digits, its exponent an "e" with a sign and two digits at least.
    const QString plain = QLocale::c().toString(value, 'g', figures);
    const qsizetype e = plain.indexOf(QLatin1Char('e'));
    if (e < 0)
        return locale.toString(value, 'g', figures);
    QString mantissa = plain.left(e);
    mantissa.replace(QLatin1Char('.'), locale.decimalPoint());
    mantissa.replace(QLatin1Char('-'), locale.negativeSign());
    const int exponent = plain.mid(e + 1).toInt();
    if (locale.language() != QLocale::French)
        return mantissa + plain.mid(e);
    // A times sign's middle dot, ten, and the exponent in superscript.
    static const QChar kSuperscripts[] = {u'\u2070', u'\u00B9', u'\u00B2', u'\u00B3', u'\u2074',
                                          u'\u2075', u'\u2076', u'\u2077', u'\u2078', u'\u2079'};
    QString power;
    for (const QChar digit : QString::number(std::abs(exponent)))
        power += kSuperscripts[digit.digitValue()];
    if (exponent < 0)
        power.prepend(u'\u207B');
    return mantissa + QStringLiteral("\u00B710") + power;
}

QString PatternTexts::fitReport(const pattern::FringeFit& fit, const QString& source,
                                const QString& assumption)
{
    QStringList lines;
    lines << tr("Mesure\u202F: %1, %2 points").arg(source).arg(fit.points);
    if (!fit.converged) {
        lines << tr("Pas d'ajustement\u202F: %1").arg(fitProblem(fit.problem));
        // What the measurement assumed (a photograph's scale) holds whether or not it was fitted.
        if (!assumption.isEmpty())
            lines << assumption;
        return lines.join(QLatin1Char('\n'));
    }
    lines << tr("Ajustement convergé en %1 itérations (%2 évaluations du modèle), %3")
                 .arg(fit.iterations)
                 .arg(fit.evaluations)
                 .arg(experiment({fit.slits, static_cast<int>(std::lround(fit.distance.value)), fit.light},
                                 static_cast<int>(std::lround(fit.lambda.value))));
    const auto length = [&](const char* name, const pattern::FittedValue& v, const char* unit) {
        const QString value =
            v.free ? valueWithUncertainty(v.value, v.uncertainty) : QLocale().toString(v.value);
        return QStringLiteral("%1 = %2 %3 (%4)")
            .arg(QString::fromUtf8(name), value, QString::fromUtf8(unit), v.free ? tr("libre") : tr("tenue"));
    };
    lines << length("a", fit.a, "µm");
    // Behind one slit there is no separation to tell.
    if (fit.slits >= 2)
        lines << length("d", fit.d, "µm");
    // White light holds every wavelength: the experiment's line names the lamp.
    if (fit.light == model::Light::monochromatic)
        lines << length("λ", fit.lambda, "nm");
    lines << length("D", fit.distance, "cm");
    lines << tr("échelle = %1, fond = %2 (unités de la mesure), centre = %3 mm")
                 .arg(valueWithUncertainty(fit.scale.value, fit.scale.uncertainty),
                      valueWithUncertainty(fit.background.value, fit.background.uncertainty),
                      valueWithUncertainty(fit.offset.value, fit.offset.uncertainty));
    lines << tr("χ² par degré de liberté\u202F: %1").arg(significant(fit.chiSquaredPerDegreeOfFreedom, 4));
    if (fit.correlationAD)
        lines << tr("Corrélation de a et d\u202F: %1").arg(QLocale().toString(*fit.correlationAD, 'f', 3));
    if (fit.absoluteUncertainties)
        lines << tr("Incertitudes types\u202F: celles que donnent les incertitudes des points de la mesure, "
                    "sans mise à l'échelle (un χ² par degré de liberté proche de 1 les confirme).");
    else
        lines << tr("Incertitudes types\u202F: la covariance mise à l'échelle du χ² réduit.");
    // Three points at least: a saturated top is never fewer.
    if (fit.saturatedPoints > 0)
        lines << tr("%1 points à la plus grande valeur, %2, laissés de côté\u202F: le capteur était saturé.")
                     .arg(fit.saturatedPoints)
                     .arg(significant(fit.saturationLevel, 6));
    if (fit.nearSaturationPoints > 0)
        lines << tr("Laissés de côté aussi, là où la figure ajustée approche cette valeur à moins de deux "
                    "écarts types et où le capteur a coupé leur bruit\u202F: %1.")
                     .arg(fit.nearSaturationPoints);
    if (!assumption.isEmpty())
        lines << assumption;
    return lines.join(QLatin1Char('\n'));
}

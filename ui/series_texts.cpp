// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/series_texts.hpp"

#include <QLocale>

#include "fit/rounded_result.hpp"

// Puts kinds, columns, quantities, problems and results into the words the panel shows, with
// numbers in the locale's notation. Columns follow one rule throughout: 0 and 1 are x and its
// uncertainty, 2 and 3 are y and its own. The switches have no default, so a compiler can warn of
// a new enumerator left out, and a value outside the enumeration gives an empty text.
QString SeriesTexts::kindName(pattern::SeriesKind kind)
{
    switch (kind) {
    case pattern::SeriesKind::spacingAgainstDistance:
        return tr("Interfrange i en fonction de D");
    case pattern::SeriesKind::spacingAgainstInverseSeparation:
        return tr("Interfrange i en fonction de 1/d");
    case pattern::SeriesKind::spacingAgainstWavelength:
        return tr("Interfrange i en fonction de λ");
    case pattern::SeriesKind::centralWidthAgainstDistance:
        return tr("Largeur centrale 2λD/a en fonction de D");
    }
    return {};
}

namespace {

// The symbols as a class writes them.
QString symbolOf(const char* symbol)
{
    // The theories spell their symbols in plain letters. Only these two exact spellings are
    // changed; any other symbol is shown as it is.
    const QString s = QString::fromUtf8(symbol);
    if (s == "lambda")
        return QString::fromUtf8("λ");
    if (s == "2 lambda D / a")
        return QString::fromUtf8("2λD/a");
    return s;
}

}  // namespace

QString SeriesTexts::columnHeader(pattern::SeriesKind kind, int column)
{
    const pattern::SeriesTheory& theory = pattern::theoryOf(kind);
    // The column's half picks the axis and its parity picks the value or its uncertainty: column
    // 3, with the symbol i and the unit mm, reads "u(i) (mm)".
    const pattern::Axis& axis = column < 2 ? theory.x : theory.y;
    const QString symbol = symbolOf(axis.symbol);
    const QString unit = QString::fromUtf8(axis.unit);
    return (column % 2 == 0 ? symbol : "u(" + symbol + ")") + " (" + unit + ")";
}

QString SeriesTexts::cellName(pattern::SeriesKind kind, int row, int column, const QString& value)
{
    const pattern::SeriesTheory& theory = pattern::theoryOf(kind);
    const pattern::Axis& axis = column < 2 ? theory.x : theory.y;
    const QString symbol = symbolOf(axis.symbol);
    const QString name = column % 2 == 0 ? symbol : "u(" + symbol + ")";
    const QString unit = QString::fromUtf8(axis.unit);
    // Rows count from 0 in the table and from 1 in the text, as in the problem messages. The name,
    // value and unit are filled in by one arg() call, so a "%4" typed into a cell is not taken for
    // a place to fill.
    return value.isEmpty() ? tr("ligne %1, %2 en %3, vide").arg(row + 1).arg(name, unit)
                           : tr("ligne %1, %2 = %3 %4").arg(row + 1).arg(name, value, unit);
}

QString SeriesTexts::quantityName(pattern::Quantity quantity)
{
    // These units go with the numbers benchValue() puts in the panel's field for the known length,
    // and must change together with them.
    switch (quantity) {
    case pattern::Quantity::wavelength:
        return tr("λ (nm)");
    case pattern::Quantity::separation:
        return tr("d (µm)");
    case pattern::Quantity::width:
        return tr("a (µm)");
    case pattern::Quantity::distance:
        return tr("D (cm)");
    }
    return {};
}

QString SeriesTexts::problem(const pattern::SeriesText& read, bool inFile)
{
    if (!read.problem)
        return {};
    const QString where = inFile ? tr("Ligne %1 du fichier\u202F: ").arg(read.line)
                                 : tr("Ligne %1 du tableau\u202F: ").arg(read.line);
    switch (*read.problem) {
    case pattern::SeriesTextProblem::notANumber:
        // An empty field has nothing to quote and gets its own wording; a long one is cut to 40
        // characters so the message stays readable.
        return where + (read.field.empty() ? tr("x et y sont des nombres, et l'un d'eux est vide.")
                                           : tr("«\u00A0%1\u00A0» n'est pas un nombre.")
                                                 .arg(QString::fromStdString(read.field).left(40)));
    case pattern::SeriesTextProblem::wrongColumns:
        return where + tr("une ligne donne x et y, ou x, u(x), y et u(y)\u202F: 2 ou 4 champs.");
    case pattern::SeriesTextProblem::noRows:
        // Concerns the whole input, so the line's number is left out.
        return inFile ? tr("Le fichier ne contient aucune ligne de nombres.") : tr("Le tableau est vide.");
    }
    return {};
}

QString SeriesTexts::problem(const pattern::LineRefusal& refusal, pattern::LineForm form)
{
    // The panel has already turned the point's number into a table row. The prefix is used only
    // for the three problems that lie in one row.
    const QString row = tr("Ligne %1 du tableau\u202F: ").arg(refusal.row);
    const bool origin = form == pattern::LineForm::throughOrigin;
    switch (refusal.problem) {
    case pattern::LineProblem::notANumber:
        return row + tr("une valeur ou une incertitude n'est pas un nombre.");
    case pattern::LineProblem::uncertaintyNotPositive:
        return row + tr("une incertitude-type est positive, pas nulle ni négative.");
    case pattern::LineProblem::uncertaintiesMixed:
        return row + tr("u(y) est donnée sur certaines lignes et pas sur d'autres\u202F: donnez-la partout "
                        "ou nulle "
                        "part.");
    case pattern::LineProblem::tooFewRows:
        // Through the origin one point is enough to fix the slope, unless its x is zero. An affine
        // line needs two points with different x.
        return origin ? tr("Une droite passant par l'origine demande au moins une ligne.")
                      : tr("Une droite demande au moins deux lignes.");
    case pattern::LineProblem::allXEqual:
        return origin ? tr("Tous les x sont nuls\u202F: aucune pente ne peut être tracée.")
                      : tr("Tous les x sont égaux\u202F: aucune pente ne peut être tracée.");
    }
    return {};
}

QString SeriesTexts::doubt(pattern::LineDoubt doubt, const pattern::LineFit& fit)
{
    // Without u(y) the uncertainty can come only from the scatter about the line, and an affine
    // line through two points leaves 2 - 2 = 0 degrees of freedom. Any other doubt is told as too
    // large a chi-squared.
    if (doubt == pattern::LineDoubt::uncertaintyUnknown)
        return tr("Droite non crédible\u202F: sans u(y), il ne reste aucun degré de liberté pour connaître "
                  "l'incertitude de la pente. Donnez u(y) ou mesurez d'autres points.");
    return tr("Droite non crédible\u202F: les points s'écartent de la droite bien plus que leurs "
              "incertitudes "
              "ne le permettent (χ²/ddl = %1).")
        .arg(number(fit.reducedChiSquared(), 2));
}

QString SeriesTexts::problem(pattern::RulerProblem problem)
{
    switch (problem) {
    case pattern::RulerProblem::noFringes:
        return tr("Aucune frange à mesurer\u202F: il faut au moins deux fentes.");
    case pattern::RulerProblem::beyondTheScreen:
        return tr("La mesure dépasse l'écran\u202F: comptez moins de franges.");
    case pattern::RulerProblem::badRuler:
        return tr("La règle ou le nombre de franges ne convient pas.");
    }
    return {};
}

// A fixed number of decimals, zeros kept: 1.5 with two decimals is "1,50" in French.
QString SeriesTexts::number(double value, int decimals) { return QLocale().toString(value, 'f', decimals); }

QString SeriesTexts::result(double value, double uncertainty, const char* unit)
{
    // The decimal sign is passed on as a single char, so a locale that uses neither a comma nor a
    // point gets the point.
    const char point = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    return QString::fromStdString(pattern::resultText(value, uncertainty, unit, point));
}

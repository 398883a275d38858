// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_texts.hpp"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "fit/fringe_fit.hpp"
#include "ui/pattern_texts.hpp"

QString SpokenTexts::millimetres(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Rounded first: the centre is "0", never "moins 0".
    const double shown = std::round(value * scale) / scale + 0.0;
    const QString number = QLocale().toString(shown, 'f', decimals);
    // French takes the singular below two ("1,5 millimètre"); the English
    // catalogue gives both forms the plural.
    return std::fabs(shown) < 2 ? tr("%1 millimètre").arg(number) : tr("%1 millimètres").arg(number);
}

QString SpokenTexts::cursorStep(double xMillimetres, int decimals, std::optional<double> intensity,
                                bool white, const QList<NearCurve>& near)
{
    const QLocale locale;
    QStringList said{millimetres(xMillimetres, decimals)};
    if (intensity)
        said << (white ? tr("luminance %1") : tr("intensité %1")).arg(locale.toString(*intensity, 'f', 2));
    QString sentence = said.join(QStringLiteral(", "));
    for (const NearCurve& curve : near) {
        const QString value = locale.toString(curve.intensity, 'f', 2);
        switch (curve.kind) {
        case CurveKind::frozen:
            sentence += tr("\u202F; courbe figée %1, %2").arg(curve.number).arg(value);
            break;
        case CurveKind::measurement:
            sentence += tr("\u202F; mesure, %1").arg(value);
            break;
        case CurveKind::fit:
            sentence += tr("\u202F; ajustement, %1").arg(value);
            break;
        }
    }
    return sentence;
}

QString SpokenTexts::fitOutcome(const pattern::FringeFit& fit)
{
    if (!fit.converged)
        return tr("Pas d'ajustement\u202F: %1").arg(PatternTexts::fitProblem(fit.problem));
    QStringList lengths;
    const auto add = [&](const QString& name, const pattern::FittedValue& v, const QString& unit) {
        if (v.free)
            lengths << QStringLiteral("%1 = %2 %3")
                           .arg(name, PatternTexts::valueWithUncertainty(v.value, v.uncertainty), unit);
    };
    add(QStringLiteral("a"), fit.a, tr("micromètres"));
    if (fit.slits >= 2)
        add(QStringLiteral("d"), fit.d, tr("micromètres"));
    if (fit.light == model::Light::monochromatic)
        add(QStringLiteral("λ"), fit.lambda, tr("nanomètres"));
    add(QStringLiteral("D"), fit.distance, tr("centimètres"));
    return tr("Ajustement\u202F: %1").arg(lengths.join(QStringLiteral(", ")));
}

QString SpokenTexts::measurementRead(const QString& name, qsizetype points)
{
    return tr("%1, %2 points").arg(name).arg(points);
}

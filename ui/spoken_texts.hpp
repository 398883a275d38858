// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

namespace pattern {
struct FringeFit;
}

// What a screen reader says where the screen shows symbols: lengths with
// their unit in words, short sentences. Numbers in the interface's locale.
class SpokenTexts {
    Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

public:
    // A curve beside the live one, as the cursor's step names it.
    enum class CurveKind { frozen, measurement, fit };
    struct NearCurve {
        CurveKind kind;
        int number;  // the frozen curve's, from 1
        double intensity;
    };
    // One step of the chart's cursor: "12,4 millimètres, intensité 0,81",
    // then each curve near it ("courbe figée 2, 0,77"). The place has the
    // readout's decimals; in white light the intensity is the luminance.
    static QString cursorStep(double xMillimetres, int decimals, std::optional<double> intensity, bool white,
                              const QList<NearCurve>& near = {});
    // A length in millimetres, its unit in words: "12,4 millimètres".
    static QString millimetres(double value, int decimals);
    // A fit's outcome: "Ajustement : a = 19,98 ± 0,07 micromètres, d = …",
    // the free lengths only; or why there is none.
    static QString fitOutcome(const pattern::FringeFit& fit);
    // A measurement read: "mesure.csv, 499 points".
    static QString measurementRead(const QString& name, qsizetype points);
};

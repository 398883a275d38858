// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/layout_units.hpp"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <cmath>

namespace platform {

QString installedFamily(const QString& family)
{
    static QHash<QString, QString> found;
    if (const auto known = found.constFind(family); known != found.cend())
        return *known;
    QString chosen = family;
    // A family the font database lists has styles. (hasFamily would first
    // have fontconfig resolve the name as an alias, at a cost many times
    // this look-up.)
    for (const QString& candidate : QStringList{family} + QFont::substitutes(family))
        if (!QFontDatabase::styles(candidate).isEmpty()) {
            chosen = candidate;
            break;
        }
    found.insert(family, chosen);
    return chosen;
}

QFont layoutFont(QFont font)
{
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    if (font.pointSizeF() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * kPixelsPerPoint)));
    if ((font.resolveMask() & QFont::FamiliesResolved) && !font.families().isEmpty()) {
        const QString installed = installedFamily(font.families().constFirst());
        if (installed != font.families().constFirst())
            font.setFamilies({installed});
    }
    return font;
}

}  // namespace platform

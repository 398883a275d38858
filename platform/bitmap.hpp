// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace platform {

// A bitmap of the program's own resources, with the renderings of the same
// drawing at higher densities that the program holds for screens scaled up
// (named after it: "tavrel@2x", "tavrel@3x").
class Bitmap {
public:
    // Loads the bitmap resource of that name, case ignored (its denser
    // renderings when first needed); throws when the program holds none by that name or it
    // cannot be read.
    void loadFromResource(const QString& name);

    const QImage& image() const { return image_; }

    // The picture on `pixels` screen pixels: the plain bitmap at its own
    // size; otherwise the least dense rendering with at least that many
    // pixels, averaged down to them (an enlarged bitmap would be blurred),
    // or the densest enlarged when none has.
    QImage forScreenPixels(QSize pixels) const;

private:
    const QList<QImage>& denser() const;

    QImage image_;
    // Its renderings at higher densities, by density, ascending: read when
    // a screen first asks for more pixels than the bitmap has.
    QString name_;
    mutable std::optional<QList<QImage>> denser_;
};

}  // namespace platform

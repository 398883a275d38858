// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace platform {

// A bitmap of the program's own resources.
class Bitmap {
public:
    // Loads the bitmap resource of that name, case ignored; throws when the
    // program holds none by that name or it cannot be read.
    void loadFromResource(const QString& name);

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace platform

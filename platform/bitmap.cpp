// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/bitmap.hpp"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

namespace platform {

namespace {
// The program's bitmaps live under this resource folder, named without extension.
const QString kBitmapFolder = QStringLiteral(":/bitmaps");
// The densities a bitmap may also be rendered at, ascending.
constexpr int kDensities[] = {2, 3};

QString resourcePath(const QString& name)
{
    for (QDirIterator it(kBitmapFolder, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return path;
    }
    return {};
}

// A bitmap resource is a BMP file: read as one, no plug-in is loaded to
// tell its format; anything else is still found out. Its pixels are taken
// as they are: Qt would read a density off an "@2x" in the name and halve
// the size the picture is drawn at.
QImage read(const QString& path)
{
    QImage loaded(path, "BMP");
    if (loaded.isNull())
        loaded.load(path);
    loaded.setDevicePixelRatio(1);
    return loaded;
}
}  // namespace

void Bitmap::loadFromResource(const QString& name)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("platform::Bitmap", "Ressource bitmap introuvable\u202F: %1")
                .arg(name)
                .toStdString());
    QImage loaded = read(path);
    if (loaded.isNull())
        throw std::runtime_error(
            QCoreApplication::translate("platform::Bitmap", "Ressource bitmap illisible\u202F: %1")
                .arg(name)
                .toStdString());
    image_ = std::move(loaded);
    name_ = name;
    denser_.reset();
}

const QList<QImage>& Bitmap::denser() const
{
    if (!denser_) {
        denser_.emplace();
        for (const int density : kDensities) {
            const QString densePath = resourcePath(QStringLiteral("%1@%2x").arg(name_).arg(density));
            // A rendering that is missing or of another size is not this drawing's.
            const QImage dense = densePath.isEmpty() ? QImage() : read(densePath);
            if (dense.size() == image_.size() * density)
                denser_->append(dense);
        }
    }
    return *denser_;
}

QImage Bitmap::forScreenPixels(QSize pixels) const
{
    if (pixels == image_.size() || image_.isNull())
        return image_;
    const QImage* source = &image_;
    for (const QImage& dense : denser()) {
        source = &dense;
        if (dense.width() >= pixels.width() && dense.height() >= pixels.height())
            break;
    }
    if (source->size() == pixels)
        return *source;
    return source->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace platform

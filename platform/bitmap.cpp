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
}  // namespace

void Bitmap::loadFromResource(const QString& name)
{
    for (QDirIterator it(kBitmapFolder, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A bitmap resource is a BMP file: read as one, no plug-in is
        // loaded to tell its format; anything else is still found out.
        QImage loaded(path, "BMP");
        if (loaded.isNull())
            loaded.load(path);
        if (loaded.isNull())
            throw std::runtime_error(
                QCoreApplication::translate("platform::Bitmap", "Ressource bitmap illisible\u202F: %1").arg(name).toStdString());
        image_ = std::move(loaded);
        return;
    }
    throw std::runtime_error(
        QCoreApplication::translate("platform::Bitmap", "Ressource bitmap introuvable\u202F: %1").arg(name).toStdString());
}

}  // namespace platform

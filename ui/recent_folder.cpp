// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_folder.hpp"

#include <QDir>
#include <QFileInfo>

#include "ui/program_settings.hpp"

namespace {
// Two choices outlive a run here, a folder and a picture suffix, each under its own key in
// program_settings. Both are checked again when read back, so a stale or hand-edited value gives
// the working folder or "png" instead.
const QString kFolderKey = QStringLiteral("files/recentFolder");
const QString kPictureKey = QStringLiteral("files/pictureFormat");
}  // namespace

QString recentFolder()
{
    const QString folder = program_settings::value(kFolderKey).toString();
    // A folder since removed is no place to start.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

void rememberFolderOf(const QString& path)
{
    program_settings::setValue(kFolderKey, QFileInfo(path).absolutePath());
}

bool isPictureFormat(const QString& suffix)
{
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg") || suffix == QLatin1String("pdf");
}

QString recentPictureFormat()
{
    const QString format = program_settings::value(kPictureKey).toString();
    return isPictureFormat(format) ? format : QStringLiteral("png");
}

void rememberPictureFormat(const QString& suffix)
{
    // Lowered before both the test and the store, since isPictureFormat() compares case exactly:
    // "PNG" is kept as "png".
    if (isPictureFormat(suffix.toLower()))
        program_settings::setValue(kPictureKey, suffix.toLower());
}

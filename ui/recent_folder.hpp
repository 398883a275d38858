// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the file dialogs start: the folder a file was last chosen in, kept
// between runs in the program's settings; the working folder before any.
QString recentFolder();
void rememberFolderOf(const QString& path);

// The formats a picture is saved in: "png", "svg" and "pdf".
bool isPictureFormat(const QString& suffix);

// The picture format last saved, "png" before any; a suffix of no picture
// format is not kept.
QString recentPictureFormat();
void rememberPictureFormat(const QString& suffix);

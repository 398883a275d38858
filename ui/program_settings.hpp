// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>
#include <string>

// What the program remembers between runs, in its settings file
// (~/.config/Ondavix/Ondavix.conf, under $XDG_CONFIG_HOME where set). The
// file is read only where it is a regular file, and written only where it
// is absent or a regular file the user owns and may write, reached through
// symbolic links or not: a link to a device, a pipe, a folder, nothing, a
// read-only file or another user's file is left exactly as it is, the
// settings kept in memory while the program runs, and one line on standard
// error says why (once for each reason).
namespace program_settings {

// The settings file's path.
QString filePath();

QVariant value(const QString& key);
void setValue(const QString& key, const QVariant& value);

// Why the settings file at `path` may not be written, in English ("is a link
// to a device, not a file"); empty where it may. Its target's kind, owner
// and permissions, looked at without opening it.
std::string whyNotWritten(const std::string& path);

}  // namespace program_settings

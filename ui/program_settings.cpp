// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_settings.hpp"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "support/terminal_text.hpp"

namespace program_settings {

namespace {

// What could not be written to the file, kept while the program runs.
QHash<QString, QVariant>& keptInMemory()
{
    static QHash<QString, QVariant> kept;
    return kept;
}

// Each reason said once, however many times the settings change.
void sayOnce(const std::string& path, const std::string& why)
{
    static QSet<QString> said;
    const std::string line =
        "the settings are kept only while the program runs: " + terminal::shortened(path) + " " + why;
    if (said.contains(QString::fromStdString(line)))
        return;
    said.insert(QString::fromStdString(line));
    std::fprintf(stderr, "ondavix: %s\n", terminal::escaped(line).c_str());
}

// Whether the settings file is one to read: a regular file, through links
// or not. Nothing else is opened (a FIFO would wait, /dev/zero never end).
bool readable(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

QString filePath()
{
    // Where QSettings(organisation, program) keeps it on this system.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Ondavix/Ondavix.conf");
}

std::string whyNotWritten(const std::string& path)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0)
        return errno == ENOENT ? std::string() : "cannot be looked at: " + std::string(std::strerror(errno));
    const bool link = S_ISLNK(named.st_mode);
    const std::string is = link ? "is a link to " : "is ";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return "is a link to nothing";
        if (errno == ELOOP)
            return "is a loop of symbolic links";
        return "cannot be looked at: " + std::string(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode))
        return is + "a folder, not a file";
    if (S_ISFIFO(status.st_mode))
        return is + "a pipe, not a file";
    if (!S_ISREG(status.st_mode))
        return is + "a device or a socket, not a file";
    if (status.st_uid != ::geteuid())
        return is + "a file of another user";
    // Root may write anything: a file with no write permission is still read-only.
    if ((status.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0)
        return is + "a read-only file";
    return {};
}

QVariant value(const QString& key)
{
    const auto kept = keptInMemory().constFind(key);
    if (kept != keptInMemory().constEnd())
        return *kept;
    const QString path = filePath();
    if (!readable(QFile::encodeName(path).toStdString()))
        return {};
    return QSettings(path, QSettings::IniFormat).value(key);
}

void setValue(const QString& key, const QVariant& value)
{
    const QString path = filePath();
    const std::string name = QFile::encodeName(path).toStdString();
    if (const std::string why = whyNotWritten(name); !why.empty()) {
        keptInMemory().insert(key, value);
        sayOnce(name, why);
        return;
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        keptInMemory().insert(key, value);
        sayOnce(name, "could not be written");
        return;
    }
    keptInMemory().remove(key);
}

}  // namespace program_settings

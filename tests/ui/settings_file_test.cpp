// SPDX-License-Identifier: GPL-3.0-or-later
// The program's settings file, as a user's home and a shared machine meet
// it: written where it is absent or a regular file of the user's own,
// through a link or not; anything else (a link to a device, a read-only
// file, another user's file, a folder, a pipe, nothing) left byte for byte
// and mode for mode as it was, the settings kept in memory and the reason
// said in one line. The table runs as whoever runs the tests, and again as
// the unprivileged user nobody (see CMakeLists.txt).
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "support/pipe_unblocker.hpp"
#include "ui/program_settings.hpp"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a target is, to compare before and after: its kind and mode, its
// owner, the device it stands for, and its bytes (a regular file's) or its
// entries (a folder's).
struct Look {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    dev_t device = 0;
    std::string bytes;
    std::vector<std::string> entries;
    bool operator==(const Look&) const = default;
};

Look lookAt(const fs::path& path)
{
    Look look;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return look;
    look.exists = true;
    look.mode = status.st_mode;
    look.owner = status.st_uid;
    look.device = status.st_rdev;
    if (S_ISREG(status.st_mode))
        look.bytes = read(path);
    if (S_ISDIR(status.st_mode))
        for (const auto& entry : fs::directory_iterator(path))
            look.entries.push_back(entry.path().filename().string());
    std::sort(look.entries.begin(), look.entries.end());
    return look;
}

bool isRoot() { return ::geteuid() == 0; }

// A home of its own for each case: $XDG_CONFIG_HOME, the settings folder
// in it, and room beside it for the targets.
struct Home {
    Home()
    {
        path = fs::temp_directory_path() /
               ("ondavix-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(path);
        fs::create_directories(path / "config" / "Ondavix");
        ::setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
    }
    ~Home()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path settings() const { return path / "config" / "Ondavix" / "Ondavix.conf"; }
    fs::path path;
    static inline int count = 0;
};

const std::string kOld = "[files]\nrecentFolder=/old\n";

// One case: the settings file's path made into something (the target it
// leads to returned; empty: skipped, saying why), and whether the
// program's settings may be written there.
struct SettingsCase {
    const char* name;
    std::function<fs::path(const Home&, std::string& skipped)> prepare;
    const char* why;  // what the line says, after the path; empty: written
};
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

void put(const fs::path& path, const std::string& contents, mode_t mode)
{
    std::ofstream(path, std::ios::binary) << contents;
    ::chmod(path.c_str(), mode);
}

const SettingsCase kCases[] = {
    {"AbsentIsCreated", [](const Home& h, std::string&) { return h.settings(); }, ""},
    {"OwnFileIsWritten",
     [](const Home& h, std::string&) {
         put(h.settings(), kOld, 0600);
         return h.settings();
     },
     ""},
    {"LinkToOwnFileWritesIt",
     [](const Home& h, std::string&) {
         put(h.path / "dotfile.conf", kOld, 0600);
         fs::create_symlink(h.path / "dotfile.conf", h.settings());
         return h.path / "dotfile.conf";
     },
     ""},
    {"LinkToDevZero",
     [](const Home& h, std::string& skipped) -> fs::path {
         // Root links to a node of its own making for the same device, so
         // that a fault here could never replace the system's /dev/zero;
         // anyone else to /dev/zero, which they cannot replace.
         if (!isRoot()) {
             fs::create_symlink("/dev/zero", h.settings());
             return "/dev/zero";
         }
         if (::mknod((h.path / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
             return skipped = "no device node could be made here", fs::path();
         fs::create_symlink(h.path / "zero", h.settings());
         return h.path / "zero";
     },
     "is a link to a device or a socket, not a file"},
    {"LinkToReadOnlyFile",
     [](const Home& h, std::string&) {
         put(h.path / "kept.conf", kOld, 0444);
         fs::create_symlink(h.path / "kept.conf", h.settings());
         return h.path / "kept.conf";
     },
     "is a link to a read-only file"},
    {"ReadOnlyFile",
     [](const Home& h, std::string&) {
         put(h.settings(), kOld, 0444);
         return h.settings();
     },
     "is a read-only file"},
    {"LinkToAnotherUsersFile",
     [](const Home& h, std::string& skipped) -> fs::path {
         // Root gives a file of its own making to nobody; anyone else links
         // to root's own password table, which is not theirs.
         if (!isRoot()) {
             struct stat status {};
             if (::stat("/etc/passwd", &status) != 0 || status.st_uid == ::geteuid())
                 return skipped = "no file of another user to link to", fs::path();
             fs::create_symlink("/etc/passwd", h.settings());
             return "/etc/passwd";
         }
         const passwd* nobody = ::getpwnam("nobody");
         if (!nobody)
             return skipped = "this machine has no user nobody", fs::path();
         put(h.path / "theirs.conf", kOld, 0666);
         if (::chown((h.path / "theirs.conf").c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
             return skipped = "the file could not be given to nobody", fs::path();
         fs::create_symlink(h.path / "theirs.conf", h.settings());
         return h.path / "theirs.conf";
     },
     "is a link to a file of another user"},
    {"LinkToFolder",
     [](const Home& h, std::string&) {
         fs::create_directories(h.path / "folder");
         put(h.path / "folder" / "inside", "x", 0644);
         fs::create_symlink(h.path / "folder", h.settings());
         return h.path / "folder";
     },
     "is a link to a folder, not a file"},
    {"LinkToFifo",
     [](const Home& h, std::string&) {
         ::mkfifo((h.path / "pipe").c_str(), 0600);
         fs::create_symlink(h.path / "pipe", h.settings());
         return h.path / "pipe";
     },
     "is a link to a pipe, not a file"},
    {"DanglingLink",
     [](const Home& h, std::string&) {
         fs::create_symlink(h.path / "nothing.conf", h.settings());
         return h.path / "nothing.conf";
     },
     "is a link to nothing"},
};

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFile, WrittenOnlyWhereItBelongs)
{
    const SettingsCase& c = GetParam();
    const Home home;
    std::string skipped;
    const fs::path target = c.prepare(home, skipped);
    if (target.empty())
        GTEST_SKIP() << skipped;
    ASSERT_EQ(program_settings::filePath().toStdString(), home.settings().string());
    const Look before = lookAt(target);
    const Look linkBefore = lookAt(home.settings());
    // A key of the case's own: what an earlier case kept in memory is not
    // this one's.
    const QString key = QStringLiteral("files/") + QString::fromLatin1(c.name);
    std::optional<testing_support::PipeUnblocker> unblocker;
    if (S_ISFIFO(before.mode))
        unblocker.emplace(target.string());
    testing::internal::CaptureStderr();
    program_settings::setValue(key, QStringLiteral("/first"));
    program_settings::setValue(key, QStringLiteral("/second"));
    const std::string said = testing::internal::GetCapturedStderr();
    // The program sees what it set, kept in the file or in memory.
    EXPECT_EQ(program_settings::value(key).toString().toStdString(), "/second");
    if (unblocker) {
        EXPECT_TRUE(unblocker->returned()) << "the settings waited on the pipe";
    }
    if (*c.why == '\0') {
        EXPECT_EQ(said, "");
        EXPECT_NE(read(target).find(c.name + std::string("=/second")), std::string::npos) << read(target);
        if (linkBefore.exists && S_ISLNK(linkBefore.mode)) {
            EXPECT_TRUE(fs::is_symlink(home.settings())) << "the link was replaced";
        }
        return;
    }
    EXPECT_EQ(lookAt(target), before) << "the target changed";
    EXPECT_EQ(lookAt(home.settings()), linkBefore) << "the settings file's link changed";
    EXPECT_EQ(said, "ondavix: the settings are kept only while the program runs: " +
                        home.settings().string() + " " + c.why + "\n");
    // Nothing left beside it: no lock, no temporary.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home.settings().parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Ondavix.conf"});
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsFile, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A settings file that is not a regular file is not read either: a FIFO
// would hold the program until something wrote to it, /dev/zero never end.
TEST(SettingsFileRead, NothingButARegularFileIsOpened)
{
    const Home home;
    ::mkfifo((home.path / "pipe").c_str(), 0600);
    fs::create_symlink(home.path / "pipe", home.settings());
    {
        testing_support::PipeUnblocker unblocker((home.path / "pipe").string());
        EXPECT_FALSE(program_settings::value(QStringLiteral("files/unknownKey")).isValid());
        EXPECT_TRUE(unblocker.returned()) << "the settings waited on the pipe";
    }
    fs::remove(home.settings());
    fs::create_symlink("/dev/zero", home.settings());
    EXPECT_FALSE(program_settings::value(QStringLiteral("files/unknownKey")).isValid());
}

// A regular file of another user's is read, only not written: the folder a
// shared setup gives is still where the dialogs start.
TEST(SettingsFileRead, ReadOnlyFileIsStillRead)
{
    const Home home;
    put(home.settings(), kOld, 0444);
    EXPECT_EQ(program_settings::value(QStringLiteral("files/recentFolder")).toString().toStdString(), "/old");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The file writer, as a user's files and a shared machine meet it: a file
// replaced all at once or not at all, keeping its mode, owner and group; a
// link followed and kept; a stream written as it is; a read-only file, a
// folder, a full disk and a file-size limit refused with the old file
// intact and no temporary file left. The table runs as whoever runs the
// tests, and again as an unprivileged user (see CMakeLists.txt).
#include "pattern/atomic_file.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <mutex>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/file_size_limit.hpp"
#include "support/process_start.hpp"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void put(const fs::path& path, const std::string& contents, mode_t mode = 0644)
{
    std::ofstream(path, std::ios::binary) << contents;
    ::chmod(path.c_str(), mode);
}

mode_t modeOf(const fs::path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

// A folder of its own for each case, which whoever runs the test may write.
struct Folder {
    Folder()
    {
        path = fs::temp_directory_path() /
               ("ondavix-writer-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder()
    {
        ::umount(path.c_str());
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
    }
    // What the folder holds, names sorted: no temporary file may be among them.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(path))
            out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path operator/(const std::string& name) const { return path / name; }
    fs::path path;
    static inline int count = 0;
};

// One case: what is there before, the path written, and what must hold after.
struct WriterCase {
    const char* name;
    std::function<std::string(const Folder&)>
        prepare;  // the path to write; empty: skip (the reason in `skipped`)
    std::function<void(const Folder&, const pattern::Written&)> check;
    std::vector<std::string> namesAfter;  // the folder's entries after the write
};

std::string skipped;  // why the case just prepared cannot run here
std::thread fifoReader;
std::string fifoReceived;

void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.name; }

class Writer : public ::testing::TestWithParam<WriterCase> {};

TEST_P(Writer, KeepsWhatIsThere)
{
    const WriterCase& c = GetParam();
    Folder folder;
    skipped.clear();
    const std::string path = c.prepare(folder);
    if (path.empty())
        GTEST_SKIP() << skipped;
    const pattern::Written written = pattern::writeFile(path, "new,1\n");
    c.check(folder, written);
    EXPECT_EQ(folder.names(), c.namesAfter);
    EXPECT_EQ(written.error.find('\n'), std::string::npos);
}

const std::string kOld = "old,0\n";

void isWritten(const pattern::Written& w) { EXPECT_TRUE(w.ok()) << w.error; }
void isRefused(const pattern::Written& w, const std::string& says)
{
    EXPECT_FALSE(w.ok());
    EXPECT_NE(w.error.find(says), std::string::npos) << w.error;
}

bool isRoot() { return ::geteuid() == 0; }

const WriterCase kCases[] = {
    {"NewFileTakesTheUmasksMode",
     [](const Folder& f) { return (f / "new.csv").string(); },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_EQ(read(f / "new.csv"), "new,1\n");
         const mode_t mask = ::umask(0);
         ::umask(mask);
         EXPECT_EQ(modeOf(f / "new.csv") & 0777, 0666 & ~mask);
     },
     {"new.csv"}},
    {"ReplacedFileKeepsItsMode",
     [](const Folder& f) {
         put(f / "data.csv", kOld, 0640);
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_EQ(w.note, "");
         EXPECT_EQ(read(f / "data.csv"), "new,1\n");
         EXPECT_EQ(modeOf(f / "data.csv") & 07777, 0640u);
     },
     {"data.csv"}},
    {"ReadOnlyFileIsRefused",
     [](const Folder& f) {
         put(f / "data.csv", kOld, 0444);
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isRefused(w, "is read-only: it stays as it was");
         EXPECT_EQ(read(f / "data.csv"), kOld);
     },
     {"data.csv"}},
    {"LinkIsFollowedAndStays",
     [](const Folder& f) {
         put(f / "data.csv", kOld, 0600);
         fs::create_symlink("data.csv", f / "link.csv");
         return (f / "link.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_TRUE(fs::is_symlink(f / "link.csv"));
         EXPECT_EQ(read(f / "data.csv"), "new,1\n");
         EXPECT_EQ(modeOf(f / "data.csv") & 0777, 0600u);
     },
     {"data.csv", "link.csv"}},
    {"ChainOfLinksAcrossFolders",
     [](const Folder& f) {
         fs::create_directories(f / "real");
         put(f / "real" / "data.csv", kOld);
         fs::create_symlink("real/data.csv", f / "second");
         fs::create_symlink((f / "second").string(), f / "first");
         return (f / "first").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_TRUE(fs::is_symlink(f / "first") && fs::is_symlink(f / "second"));
         EXPECT_EQ(read(f / "real" / "data.csv"), "new,1\n");
         EXPECT_EQ(std::distance(fs::directory_iterator(f / "real"), {}), 1);
     },
     {"first", "real", "second"}},
    {"LinkToNothingYetMakesItsFile",
     [](const Folder& f) {
         fs::create_symlink("later.csv", f / "link.csv");
         return (f / "link.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_TRUE(fs::is_symlink(f / "link.csv"));
         EXPECT_EQ(read(f / "later.csv"), "new,1\n");
     },
     {"later.csv", "link.csv"}},
    {"LoopOfLinksIsRefused",
     [](const Folder& f) {
         fs::create_symlink("b", f / "a");
         fs::create_symlink("a", f / "b");
         return (f / "a").string();
     },
     [](const Folder&, const pattern::Written& w) { isRefused(w, "cannot look at"); },
     {"a", "b"}},
    {"UnwritableFolderIsToldAndTheOldFileStays",
     [](const Folder& f) -> std::string {
         if (isRoot())
             return skipped = "a folder's permissions do not stop root", "";
         put(f / "data.csv", kOld, 0644);
         fs::permissions(f.path, fs::perms::owner_read | fs::perms::owner_exec);
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         EXPECT_EQ(w.error, "cannot create a file in " + f.path.string() + ": Permission denied");
         EXPECT_EQ(read(f / "data.csv"), kOld);
         fs::permissions(f.path, fs::perms::owner_all);
     },
     {"data.csv"}},
    {"FolderIsRefused",
     [](const Folder& f) { return f.path.string(); },
     [](const Folder&, const pattern::Written& w) { isRefused(w, "is a folder, not a file"); },
     {}},
    {"FifoIsWrittenAsAStream",
     [](const Folder& f) {
         ::mkfifo((f / "pipe").c_str(), 0600);
         // Whoever reads the other end, as a shell's `cat pipe` would.
         fifoReader = std::thread([path = f / "pipe"] { fifoReceived = read(path); });
         return (f / "pipe").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         fifoReader.join();
         isWritten(w);
         EXPECT_EQ(fifoReceived, "new,1\n");
         EXPECT_TRUE(fs::is_fifo(f / "pipe"));
     },
     {"pipe"}},
    {"NameOf255Bytes",
     [](const Folder& f) { return (f / std::string(255, 'n')).string(); },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_EQ(read(f / std::string(255, 'n')), "new,1\n");
     },
     {std::string(255, 'n')}},
    {"FileSizeLimitLeavesTheOldFile",
     [](const Folder& f) {
         put(f / "data.csv", kOld);
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written&) {
         // A second write, larger than the limit.
         pattern::Written limited;
         {
             const testing_support::FileSizeLimit limit(1000);
             ASSERT_TRUE(limit.active());
             limited = pattern::writeFile((f / "data.csv").string(), std::string(5000, 'n'));
         }
         isRefused(limited, "cannot write ");
         EXPECT_EQ(read(f / "data.csv"), "new,1\n");
     },
     {"data.csv"}},
    {"OwnerAndGroupKept",
     [](const Folder& f) -> std::string {
         if (!isRoot())
             return skipped = "only root may give a file to another user", "";
         const passwd* nobody = ::getpwnam("nobody");
         if (!nobody)
             return skipped = "this machine has no user nobody", "";
         put(f / "data.csv", kOld, 0640);
         if (::chown((f / "data.csv").c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
             return skipped = "the file could not be given to nobody", "";
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written& w) {
         isWritten(w);
         EXPECT_EQ(w.note, "");
         struct stat status {};
         ASSERT_EQ(::stat((f / "data.csv").c_str(), &status), 0);
         EXPECT_EQ(status.st_uid, ::getpwnam("nobody")->pw_uid);
         EXPECT_EQ(status.st_gid, ::getpwnam("nobody")->pw_gid);
         EXPECT_EQ(status.st_mode & 07777, 0640u);
     },
     {"data.csv"}},
    {"FullDiskLeavesTheOldFile",
     [](const Folder& f) -> std::string {
         // A disk of 64 KiB of its own, where the test may mount one.
         if (::mount("tmpfs", f.path.c_str(), "tmpfs", 0, "size=64k") != 0)
             return skipped = "no small disk could be mounted here (a tmpfs needs root outside a container)",
                    "";
         put(f / "data.csv", kOld);
         std::ofstream(f / "filler", std::ios::binary) << std::string(40 * 1024, 'f');
         return (f / "data.csv").string();
     },
     [](const Folder& f, const pattern::Written&) {
         const pattern::Written full =
             pattern::writeFile((f / "data.csv").string(), std::string(100 * 1024, 'n'));
         isRefused(full, "cannot write ");
         EXPECT_EQ(read(f / "data.csv"), "new,1\n");
     },
     {"data.csv", "filler"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Writer, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Writer, PipeBehindAProcLinkIsStreamedLikeDevStdout)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string received;
    std::thread reader([&] {
        char buffer[256];
        ssize_t n;
        while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
            received.append(buffer, static_cast<std::size_t>(n));
    });
    // /dev/stdout is /proc/self/fd/1: the same kind of link to a pipe.
    const pattern::Written w = pattern::writeFile("/proc/self/fd/" + std::to_string(ends[1]), "x,1\n");
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_TRUE(w.ok()) << w.error;
    EXPECT_EQ(received, "x,1\n");
}

// A guard for a test of a FIFO: should the writer wait to open it after
// all, a reader comes after ten seconds and the test fails rather than hangs.
class ReaderAfterTenSeconds {
public:
    explicit ReaderAfterTenSeconds(std::string fifo)
        : thread_([this, fifo = std::move(fifo)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) {
                  waited_ = true;
                  const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
                  if (fd >= 0)
                      ::close(fd);
              }
          })
    {
    }
    ~ReaderAfterTenSeconds() { returned(); }
    bool returned()
    {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                finished_ = true;
            }
            done_.notify_one();
            thread_.join();
        }
        return !waited_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false, waited_ = false;
    std::thread thread_;
};

// A FIFO that no program reads, or whose reader stops taking the bytes,
// is given up after the writer's patience with a reason of its own.
TEST(Writer, FifoNotReadIsGivenUpAfterItsPatience)
{
    Folder folder;
    const std::string fifo = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        ReaderAfterTenSeconds guard(fifo);
        const pattern::Written w = pattern::writeFile(fifo, "x,1\n", std::chrono::milliseconds(300));
        EXPECT_TRUE(guard.returned()) << "the writer waited for a reader";
        EXPECT_EQ(w.failure.step, pattern::FileFailure::Step::noReader) << w.error;
        EXPECT_EQ(w.error, "no program reads from " + fifo + ": nothing was written");
    }
    {
        // A reader that opened it and reads nothing: the pipe's buffer fills.
        const int reading = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reading, 0);
        const pattern::Written w =
            pattern::writeFile(fifo, std::string(4 << 20, 'y'), std::chrono::milliseconds(300));
        ::close(reading);
        EXPECT_EQ(w.failure.step, pattern::FileFailure::Step::writeStalled) << w.error;
        EXPECT_EQ(w.error, fifo + " stopped taking data: the write was given up");
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"pipe"});
}

// A name of the process's own descriptor (/dev/stdout and its kin) is
// written into that descriptor as it was opened: appended to a file opened
// to append, at the offset of one opened to write; the file behind it
// never replaced.
TEST(Writer, OwnDescriptorIsWrittenAsItWasOpened)
{
    Folder folder;
    const fs::path log = folder / "log";
    const struct {
        const char* name;
        int flags;
        std::string prefix;  // the descriptor's name, its number after
        std::string after;
    } cases[] = {
        {"appended through /dev/fd", O_WRONLY | O_APPEND, "/dev/fd/", "old\nnew,1\n"},
        {"appended through /proc/self/fd", O_WRONLY | O_APPEND, "/proc/self/fd/", "old\nnew,1\n"},
        {"appended through /proc/<pid>/fd", O_WRONLY | O_APPEND,
         "/proc/" + std::to_string(::getpid()) + "/fd/", "old\nnew,1\n"},
        {"written at its offset", O_WRONLY, "/dev/fd/", "new,1\n"},
    };
    for (const auto& c : cases) {
        put(log, "old\n", 0640);
        struct stat before {};
        ASSERT_EQ(::stat(log.c_str(), &before), 0);
        const int fd = ::open(log.c_str(), c.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const pattern::Written w = pattern::writeFile(c.prefix + std::to_string(fd), "new,1\n");
        EXPECT_NE(::fcntl(fd, F_GETFD), -1) << c.name << ": the descriptor was closed";
        ::close(fd);
        EXPECT_TRUE(w.ok()) << c.name << ": " << w.error;
        EXPECT_EQ(read(log), c.after) << c.name;
        struct stat after {};
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the file was replaced";
        EXPECT_EQ(after.st_mode & 07777, 0640u) << c.name;
        EXPECT_EQ(folder.names(), std::vector<std::string>{"log"}) << c.name;
    }
    // A descriptor open only for reading is no place to write.
    const int reading = ::open(log.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    const pattern::Written refused = pattern::writeFile("/dev/fd/" + std::to_string(reading), "x");
    ::close(reading);
    EXPECT_FALSE(refused.ok());
}

// Replacing another user's file, as an ordinary user, makes it the
// writer's, and its group is lost too: the note says both. Root gives a
// file to root in a folder of nobody's, then writes it as nobody.
TEST(Writer, AnotherUsersFileNotesTheOwnerAndTheGroup)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can give a file to another user and then write it as nobody";
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        GTEST_SKIP() << "this machine has no user nobody";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    Folder folder;
    ASSERT_EQ(::chown(folder.path.c_str(), uid, gid), 0);
    put(folder / "data.csv", kOld, 0666);
    ASSERT_EQ(::chown((folder / "data.csv").c_str(), 0, 0), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        const pattern::Written w = pattern::writeFile((folder / "data.csv").string(), "new,1\n");
        const std::string said = w.ok() ? w.note : "error: " + w.error;
        if (::write(ends[1], said.data(), said.size()) < 0)
            ::_exit(4);
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string note;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
        note.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(note,
              (folder / "data.csv").string() +
                  " was written, but it now belongs to you, not to its former owner, and its group could "
                  "not be kept (only a member of the group may keep it)");
    struct stat after {};
    ASSERT_EQ(::stat((folder / "data.csv").c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, uid);
    EXPECT_EQ(read(folder / "data.csv"), "new,1\n");
}

// A signal that ends the program during a write: the temporary file goes
// with it and the old file stays as it was. The child writes a large file;
// the test stops it as soon as the temporary appears (inotify), checks
// that the write is under way, then sends the signal and lets it go on.
struct SignalCase {
    const char* name;
    int signal;
};
void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }
class WriterSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(WriterSignal, LeavesNoTemporaryAndTheOldFile)
{
    const int signal = GetParam().signal;
    Folder folder;
    put(folder / "data.csv", kOld, 0640);
    bool caughtMidWrite = false;
    // A child too quick for the test is given a larger write.
    for (std::size_t megabytes = 64; megabytes <= 512 && !caughtMidWrite; megabytes *= 2) {
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, folder.path.c_str(), IN_CREATE), 0);
        const std::string contents(megabytes << 20, 'n');
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The dispositions a program starts with.
            std::signal(signal, SIG_DFL);
            const pattern::Written w = pattern::writeFile((folder / "data.csv").string(), contents);
            ::_exit(w.ok() ? 0 : 1);
        }
        alignas(inotify_event) char events[4096];
        bool created = false;
        pollfd ready{watch, POLLIN, 0};
        while (!created && ::poll(&ready, 1, 30000) > 0) {
            const ssize_t n = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string(event->name).rfind(".ondavix-", 0) == 0)
                    created = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        ::kill(child, SIGSTOP);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
        ::close(watch);
        ASSERT_TRUE(created) << "no temporary file appeared";
        if (WIFSTOPPED(status) && folder.names().size() == 2 && read(folder / "data.csv") == kOld) {
            caughtMidWrite = true;
            ::kill(child, signal);
            ::kill(child, SIGCONT);
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
                << "the signal did not end the program as it would have: " << status;
        } else {
            if (WIFSTOPPED(status)) {
                ::kill(child, SIGCONT);
                ::waitpid(child, &status, 0);
            }
            put(folder / "data.csv", kOld, 0640);
        }
    }
    ASSERT_TRUE(caughtMidWrite) << "every write ended before the test could stop it";
    EXPECT_EQ(folder.names(), std::vector<std::string>{"data.csv"});
    EXPECT_EQ(read(folder / "data.csv"), kOld);
    EXPECT_EQ(modeOf(folder / "data.csv") & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Signals, WriterSignal,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"HangUp", SIGHUP},
                                           SignalCase{"Interrupt", SIGINT}),
                         [](const auto& row) { return std::string(row.param.name); });

// A signal the program ignores stays ignored through a write, and the
// dispositions are put back after it.
TEST(WriterSignal, DispositionsAreKeptAroundAWrite)
{
    Folder folder;
    const auto before = std::signal(SIGHUP, SIG_IGN);
    const auto terminate = std::signal(SIGTERM, SIG_DFL);
    ASSERT_TRUE(pattern::writeFile((folder / "a.csv").string(), "x").ok());
    EXPECT_EQ(std::signal(SIGHUP, before), SIG_IGN);
    EXPECT_EQ(std::signal(SIGTERM, terminate), SIG_DFL);
}

TEST(Writer, MessagesNameALongPathShortened)
{
    const std::string deep = "/proc/" + std::string(300, 'd') + "/motif.csv";
    const pattern::Written w = pattern::writeFile(deep, "x");
    ASSERT_FALSE(w.ok());
    EXPECT_LT(w.error.size(), 200u) << w.error;
    EXPECT_NE(w.error.find("…"), std::string::npos) << w.error;
    EXPECT_EQ(pattern::writeFile("", "x").error, "no file name given");
}

}  // namespace

// As the programs start: a file-size limit is an error to report, not the
// end of the process.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    process::prepareProcess();
    return RUN_ALL_TESTS();
}

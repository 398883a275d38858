// SPDX-License-Identifier: GPL-3.0-or-later
// What the writer and the reader say of a failure: the step, the path and
// the error number, for a window to say in its own language, and the
// English line the tools print from them.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "pattern/atomic_file.hpp"
#include "pattern/file_read.hpp"
#include "support/pipe_unblocker.hpp"

namespace {

namespace fs = std::filesystem;
using Step = pattern::FileFailure::Step;

struct Scratch {
    Scratch()
    {
        path = fs::temp_directory_path() /
               ("ondavix-failure-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        fs::create_directories(path);
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;
    static inline int count = 0;
};

void put(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

// The tools' lines, as they were before the failure had fields.
struct EnglishCase {
    const char* name;
    pattern::FileFailure failure;
    const char* english;
};
void PrintTo(const EnglishCase& c, std::ostream* out) { *out << c.name; }
class English : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(English, IsTheToolsLine) { EXPECT_EQ(pattern::inEnglish(GetParam().failure), GetParam().english); }

INSTANTIATE_TEST_SUITE_P(
    Lines, English,
    ::testing::Values(
        EnglishCase{"NoName", {Step::noName, "", 0}, "no file name given"},
        EnglishCase{"CreateIn",
                    {Step::createIn, "/data", EACCES},
                    "cannot create a file in /data: Permission denied"},
        EnglishCase{
            "ReadOnly", {Step::readOnly, "/data/a.csv", 0}, "/data/a.csv is read-only: it stays as it was"},
        EnglishCase{"Folder", {Step::folder, "/data", 0}, "/data is a folder, not a file"},
        EnglishCase{"Write",
                    {Step::write, "/data/a.csv", ENOSPC},
                    "cannot write /data/a.csv: No space left on device"},
        EnglishCase{"Read", {Step::read, "/data/a.csv", EIO}, "cannot read /data/a.csv: Input/output error"},
        EnglishCase{"Loop", {Step::linkLoop, "/data/a", 0}, "/data/a is a loop of symbolic links"},
        EnglishCase{"Pipe",
                    {Step::pipe, "/tmp/f", 0},
                    "/tmp/f is not a regular file but a pipe: only a file is read here"},
        EnglishCase{"Socket", {Step::notRegular, "/tmp/s", 0}, "/tmp/s is not a regular file"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Written, SaysItsFailureAsFieldsAndAsTheToolsLine)
{
    const Scratch s;
    fs::create_directory(s.path / "folder");
    put(s / "kept.csv", "old");
    fs::permissions(s.path / "kept.csv", fs::perms::owner_read);
    const struct {
        std::string path;
        pattern::FileFailure expected;
    } cases[] = {
        {s / "absent/a.csv", {Step::createIn, s / "absent", ENOENT}},
        {s / "folder", {Step::folder, s / "folder", 0}},
        {s / "kept.csv", {Step::readOnly, s / "kept.csv", 0}},
        {"", {Step::noName, "", 0}},
    };
    for (const auto& c : cases) {
        const pattern::Written w = pattern::writeFile(c.path, "new");
        EXPECT_FALSE(w.ok()) << c.path;
        EXPECT_EQ(w.failure.step, c.expected.step) << c.path;
        EXPECT_EQ(w.failure.path, c.expected.path) << c.path;
        EXPECT_EQ(w.failure.error, c.expected.error) << c.path;
        EXPECT_EQ(w.error, pattern::inEnglish(w.failure));
    }
    const pattern::Written fine = pattern::writeFile(s / "new.csv", "new");
    EXPECT_TRUE(fine.ok()) << fine.error;
    EXPECT_FALSE(fine.failure.failed());
    EXPECT_FALSE(fine.kept.any());
    EXPECT_EQ(fine.note, "");
}

TEST(WriteNote, InEnglishAsTheToolsSayIt)
{
    using Owner = pattern::WriteNote::Owner;
    EXPECT_EQ(pattern::inEnglish("/d/a.csv", {}), "");
    EXPECT_EQ(
        pattern::inEnglish("/d/a.csv", {Owner::groupLost, 0, 0}),
        "/d/a.csv was written, but its group could not be kept (only a member of the group may keep it)");
    EXPECT_EQ(pattern::inEnglish("/d/a.csv", {Owner::ownerAndGroupLost, EPERM, EIO}),
              "/d/a.csv was written, but its owner and group could not be kept: Operation not permitted; its "
              "folder "
              "could not be flushed to the disk: Input/output error");
}

TEST(ReadFile, GivesTheBytesOrWhyNot)
{
    const Scratch s;
    put(s / "four.csv", "1,2\n");
    fs::create_directory(s.path / "folder");
    const pattern::FileRead whole = pattern::readFile(s / "four.csv", 4, pattern::Pipes::refused);
    EXPECT_FALSE(whole.failure.failed());
    EXPECT_FALSE(whole.tooLarge);
    EXPECT_EQ(whole.contents, "1,2\n");
    // One byte over the largest: not read.
    const pattern::FileRead large = pattern::readFile(s / "four.csv", 3, pattern::Pipes::refused);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_EQ(large.contents, "");
    const std::string big(200000, 'x');
    put(s / "big.csv", big);
    EXPECT_EQ(pattern::readFile(s / "big.csv", big.size(), pattern::Pipes::refused).contents, big);
    const struct {
        std::string path;
        Step step;
        int error;
    } refused[] = {
        {s / "absent.csv", Step::open, ENOENT},
        {s / "folder", Step::folder, 0},
        {s / "four.csv/x", Step::open, ENOTDIR},
        {"", Step::noName, 0},
    };
    for (const auto& r : refused) {
        for (const pattern::Pipes pipes : {pattern::Pipes::refused, pattern::Pipes::readToEnd}) {
            const pattern::FileRead got = pattern::readFile(r.path, 100, pipes);
            EXPECT_EQ(got.failure.step, r.step) << r.path;
            EXPECT_EQ(got.failure.error, r.error) << r.path;
            EXPECT_EQ(got.contents, "");
        }
    }
}

// A stream tells no size: the room for its bytes grows from a first guess
// as they come, and it is read whole, or told too large one byte past the
// largest (the writer gives no more than that, so it never writes to a
// reader that has gone).
TEST(ReadFile, ReadsAStreamWholeOrTellsItTooLarge)
{
    const struct {
        std::size_t fed, largest;
        bool tooLarge;
    } cases[] = {
        {200000, 200000, false},  // three times the first guess
        {100001, 100000, true},
    };
    // A reader that stopped short is a failure of this test, not its end.
    const auto pipeSignal = std::signal(SIGPIPE, SIG_IGN);
    for (const auto& c : cases) {
        const Scratch s;
        const std::string fifo = s / "stream";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // The writer is there before the reader opens, as a command's
        // output is for `<(command)`: opened for reading and writing, which
        // does not wait.
        const int writing = ::open(fifo.c_str(), O_RDWR);
        ASSERT_GE(writing, 0);
        const std::string fed(c.fed, 'y');
        std::thread writer([&] {
            for (std::size_t at = 0; at < fed.size();) {
                const ssize_t n = ::write(writing, fed.data() + at, fed.size() - at);
                if (n <= 0)
                    break;
                at += static_cast<std::size_t>(n);
            }
            ::close(writing);
        });
        const pattern::FileRead got = pattern::readFile(fifo, c.largest, pattern::Pipes::readToEnd);
        writer.join();
        EXPECT_FALSE(got.failure.failed()) << c.fed;
        EXPECT_EQ(got.tooLarge, c.tooLarge) << c.fed;
        EXPECT_EQ(got.contents, c.tooLarge ? "" : fed) << c.fed;
    }
    std::signal(SIGPIPE, pipeSignal);
}

// A pipe that no program writes into: the window refuses it at once, the
// tool waits for a writer as long as its patience, then gives up; neither
// waits for a writer for good.
TEST(ReadFile, NeverWaitsForAPipesWriter)
{
    const Scratch s;
    const std::string fifo = s / "nobody writes";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        testing_support::PipeUnblocker unblocker(fifo);
        const pattern::FileRead got = pattern::readFile(fifo, 100, pattern::Pipes::refused);
        EXPECT_TRUE(unblocker.returned()) << "the window's read waited for a writer";
        EXPECT_EQ(got.failure.step, Step::pipe);
        EXPECT_EQ(got.failure.path, fifo);
        EXPECT_EQ(got.failure.error, 0);
    }
    {
        testing_support::PipeUnblocker unblocker(fifo);
        const pattern::FileRead got =
            pattern::readFile(fifo, 100, pattern::Pipes::readToEnd, std::chrono::milliseconds(300));
        EXPECT_TRUE(unblocker.returned()) << "the tool's read waited for a writer";
        EXPECT_EQ(got.failure.step, Step::readStalled) << pattern::inEnglish(got.failure);
        EXPECT_EQ(pattern::inEnglish(got.failure),
                  "nothing came from " + fifo + " in time: the read was given up");
        EXPECT_EQ(got.contents, "");
    }
}

// A FIFO's writer may open it after the tool: its bytes are waited for
// (and a writer that goes without a word is an empty file, not a wait); a
// writer that opens it and then says nothing is given up on.
TEST(ReadFile, WaitsForAWriterThatComesWithinItsPatience)
{
    const Scratch s;
    const std::string fifo = s / "later";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* what;
        std::string written;
        int holdMilliseconds;  // how long the writer keeps it open without writing after
        Step step;
        std::string got;
    } cases[] = {
        {"writes then closes", "1,2\n3,4\n", 0, Step::none, "1,2\n3,4\n"},
        {"closes without writing", "", 0, Step::none, ""},
        {"writes then stays silent", "1,2\n", 3000, Step::readStalled, ""},
    };
    for (const auto& c : cases) {
        std::thread writer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int fd = ::open(fifo.c_str(), O_WRONLY);
            if (fd < 0)
                return;
            if (!c.written.empty() && ::write(fd, c.written.data(), c.written.size()) < 0)
                ADD_FAILURE() << "the writer could not write";
            std::this_thread::sleep_for(std::chrono::milliseconds(c.holdMilliseconds));
            ::close(fd);
        });
        const pattern::FileRead got =
            pattern::readFile(fifo, 100, pattern::Pipes::readToEnd, std::chrono::milliseconds(1000));
        writer.join();
        EXPECT_EQ(got.failure.step, c.step) << c.what << ": " << pattern::inEnglish(got.failure);
        EXPECT_EQ(got.contents, c.got) << c.what;
    }
}

// Nothing that is not a file or a pipe is opened, let alone read: a
// device could give bytes for ever (/dev/zero) or do something on being
// opened.
TEST(ReadFile, RefusesDevicesAndSockets)
{
    const Scratch s;
    const std::string socketPath = s / "socket";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        Step step;
    } refused[] = {{"/dev/zero", Step::device}, {"/dev/null", Step::device}, {socketPath, Step::notRegular}};
    for (const auto& r : refused)
        for (const pattern::Pipes pipes : {pattern::Pipes::refused, pattern::Pipes::readToEnd}) {
            const pattern::FileRead got = pattern::readFile(r.path, 100, pipes);
            EXPECT_EQ(got.failure.step, r.step) << r.path;
            EXPECT_EQ(got.failure.error, 0) << r.path;
            EXPECT_EQ(got.contents, "");
        }
    ::close(listening);
}

// Standard input, put for the test on what a shell may give it.
class OnStandardInput {
public:
    explicit OnStandardInput(int fd) : saved_(::dup(STDIN_FILENO))
    {
        ::dup2(fd, STDIN_FILENO);
        ::close(fd);
    }
    ~OnStandardInput()
    {
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

TEST(ReadStandardInput, ReadsAFileOrAPipeAndRefusesADevice)
{
    const Scratch s;
    put(s / "m.csv", "x,I\n1,2\n");
    {
        const OnStandardInput in(::open((s / "m.csv").c_str(), O_RDONLY));
        const pattern::FileRead got = pattern::readStandardInput(100);
        EXPECT_FALSE(got.failure.failed());
        EXPECT_EQ(got.contents, "x,I\n1,2\n");
    }
    {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], "1 2\n3 4\n", 8), 8);
        ::close(ends[1]);
        const OnStandardInput in(ends[0]);
        const pattern::FileRead got = pattern::readStandardInput(100);
        EXPECT_FALSE(got.failure.failed());
        EXPECT_EQ(got.contents, "1 2\n3 4\n");
    }
    {
        const OnStandardInput in(::open("/dev/zero", O_RDONLY));
        const pattern::FileRead got = pattern::readStandardInput(100);
        EXPECT_EQ(got.failure.step, Step::device);
        EXPECT_EQ(got.failure.path, "standard input");
        EXPECT_EQ(got.contents, "");
    }
}

}  // namespace

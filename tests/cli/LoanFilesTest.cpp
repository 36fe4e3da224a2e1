// What quorva-cli does with files that are not what they seem: devices, pipes, folders, huge or
// binary files and texts that hold no loan on the way in; umask, modes, read-only files, links
// to nowhere and missing folders on the way out. The desktop program reads and writes through
// the same code.
#include "CliRun.h"
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::test {
namespace {

namespace fs = std::filesystem;

// Small helpers shared by the tests below.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    // Masking with 07777 keeps only the permission bits and the setuid, setgid and sticky bits. A
    // failed stat gives 0, which never equals an expected mode.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs with `mask` as the umask, as a user's shell would start the program.
CliResult RunWithUmask(mode_t mask, const std::string& folder,
                       const std::vector<std::string>& arguments) {
    // The umask belongs to the whole process and the forked child inherits it, so it is set just
    // for this run and then put back for the tests that follow.
    const mode_t previous = ::umask(mask);
    CliResult result = RunCli(folder, arguments);
    ::umask(previous);
    return result;
}

TEST(LoanFiles, ReadsOnlyRegularFilesOfALoansSize) {
    const std::string folder = FreshFolder("read-kinds");
    // Opening a FIFO for reading waits until a writer appears, so the command has to turn it away
    // as not a regular file.
    ASSERT_EQ(::mkfifo((folder + "/PIPE.AMT").c_str(), 0600), 0);
    // 2 << 20 is 2,097,152 spaces, past the 1 MiB limit of 1,048,576 bytes that the message names.
    std::ofstream(folder + "/big.amt", std::ios::binary)
        << "[Quorvane]\r\n" + std::string(2 << 20, ' ') + "\r\n";
    struct Case {
        std::string file;
        std::string message;
    };
    // Each case must give exit code 1, no stdout, and its reason somewhere in stderr. For
    // /proc/self/mem, the read itself fails with an input/output error.
    const Case cases[] = {
        {"/proc/self/mem", "cannot read /proc/self/mem: Input/output error"},
        {"/dev/zero", "cannot read /dev/zero: Not a regular file"},
        {"/dev/urandom", "cannot read /dev/urandom: Not a regular file"},
        {"PIPE.AMT", "cannot read PIPE.AMT: Not a regular file"},
        {"/tmp", "cannot read /tmp: Is a directory"},
        {"big.amt", "cannot read big.amt: File too large (over 1 MiB)"},
        {"none.amt", "cannot read none.amt: No such file or directory"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(folder, {"show", c.file});
        EXPECT_EQ(result.ExitCode, 1) << c.file;
        EXPECT_EQ(result.Out, "") << c.file;
        EXPECT_TRUE(Contains(result.Err, c.message)) << result.Err;
    }
}

TEST(LoanFiles, RefusesFilesThatHoldNoLoan) {
    const std::string folder = FreshFolder("read-not-loans");
    // The fixed seed makes the noise the same on every run.
    std::mt19937 random(12);
    std::string noise(4096, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    std::ofstream(folder + "/noise.amt", std::ios::binary) << noise;
    // The length of 26 keeps the four bytes after the text, which a plain C string would cut at
    // the first \0. The text "[Quorvane]\r\nYears=15\r\n" is 22 bytes, plus 4 bytes gives 26.
    std::ofstream(folder + "/binary.amt", std::ios::binary)
        << std::string("[Quorvane]\r\nYears=15\r\n\0\0\x01\x02", 26);
    std::ofstream(folder + "/notes.amt", std::ios::binary) << "Shopping list\r\nmilk=2\r\n";
    // An empty file counts as text with no section, not as a file that is not text.
    std::ofstream(folder + "/empty.amt", std::ios::binary);
    const std::pair<const char*, const char*> cases[] = {
        {"noise.amt", "Not a text file"},
        {"binary.amt", "Not a text file"},
        {"notes.amt", "No [Quorvane] section, so not a loan file"},
        {"empty.amt", "No [Quorvane] section, so not a loan file"},
    };
    for (const auto& [file, message] : cases) {
        const CliResult result = RunCli(folder, {"show", file});
        EXPECT_EQ(result.ExitCode, 1) << file;
        EXPECT_TRUE(Contains(result.Err, std::string("cannot read ") + file + ": " + message))
            << result.Err;
    }
    // Old files hold the section in any case and only the keys that were set then.
    std::ofstream(folder + "/old.amt", std::ios::binary) << "[QUORVANE]\nyears=15\n";
    // The section and key names are matched in any letter case, lone LF line ends are accepted,
    // and keys that are missing take their defaults, as Months: 0 shows.
    const CliResult old = RunCli(folder, {"show", "old.amt"});
    EXPECT_EQ(old.ExitCode, 0) << old.Err;
    EXPECT_TRUE(Contains(old.Out, "Years: 15\nMonths: 0\n")) << old.Out;
}

TEST(LoanFiles, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
    const std::string folder = FreshFolder("write-modes");
    // New files start from mode 0666 less the umask: 0666 with 077 taken away is 0600, and with
    // 022 taken away it is 0644.
    const CliResult private_ = RunWithUmask(077, folder, {"export", "private.wkt"});
    ASSERT_EQ(private_.ExitCode, 0) << private_.Err;
    EXPECT_EQ(ModeOf(folder + "/private.wkt"), 0600u);
    ASSERT_EQ(RunWithUmask(022, folder, {"export", "shared.wkt"}).ExitCode, 0);
    EXPECT_EQ(ModeOf(folder + "/shared.wkt"), 0644u);

    // An existing file set to 0640 keeps 0640 when rewritten under umask 077, rather than becoming
    // 0600, while its contents are replaced.
    std::ofstream(folder + "/kept.wkt") << "old";
    ASSERT_EQ(::chmod((folder + "/kept.wkt").c_str(), 0640), 0);
    ASSERT_EQ(RunWithUmask(077, folder, {"export", "kept.wkt"}).ExitCode, 0);
    EXPECT_EQ(ModeOf(folder + "/kept.wkt"), 0640u);
    EXPECT_TRUE(Contains(ReadBytes(folder + "/kept.wkt"), "AMORTIZATION"));
}

TEST(LoanFiles, RefusesTargetsItMustNotReplaceOrCreate) {
    const std::string folder = FreshFolder("write-refused");
    std::ofstream(folder + "/locked.wkt") << "keep";
    ASSERT_EQ(::chmod((folder + "/locked.wkt").c_str(), 0444), 0);
    // Both link targets are relative and resolve against the folder the link is in. Neither target
    // exists.
    ASSERT_EQ(::symlink("gone/away.wkt", (folder + "/dangling.wkt").c_str()), 0);
    ASSERT_EQ(::symlink("nothing.wkt", (folder + "/to-nothing.wkt").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/pipe.wkt").c_str(), 0600), 0);
    struct Case {
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        {"locked.wkt", "The file is read-only"},
        {"dangling.wkt", "The link leads to gone/away.wkt, which does not exist"},
        {"to-nothing.wkt", "The link leads to nothing.wkt, which does not exist"},
        {"missing/out.wkt", "The folder missing does not exist"},
        {"pipe.wkt", "Not a regular file"},
        {".", "Is a directory"},
    };
    // Every refusal exits with 1 and gives the target exactly as it was typed, then a blank line,
    // then the reason.
    for (const Case& c : cases) {
        const CliResult result = RunCli(folder, {"export", c.target});
        EXPECT_EQ(result.ExitCode, 1) << c.target;
        EXPECT_EQ(result.Err, std::string("quorva-cli export: Unable to Write\n ") + c.target +
                                  "\n\n" + c.reason + "\n")
            << result.Err;
    }
    // After the refusals nothing has changed. The read-only file keeps its text and mode, both
    // links are still links, no folder or link target has been created, and the pipe is still a
    // pipe.
    EXPECT_EQ(ReadBytes(folder + "/locked.wkt"), "keep");
    EXPECT_EQ(ModeOf(folder + "/locked.wkt"), 0444u);
    EXPECT_TRUE(fs::is_symlink(folder + "/dangling.wkt"));
    EXPECT_TRUE(fs::is_symlink(folder + "/to-nothing.wkt"));
    EXPECT_FALSE(fs::exists(folder + "/gone"));
    EXPECT_FALSE(fs::exists(folder + "/nothing.wkt"));
    EXPECT_FALSE(fs::exists(folder + "/missing"));
    EXPECT_TRUE(fs::is_fifo(folder + "/pipe.wkt"));
}

TEST(LoanFiles, AWriteThroughALinkReplacesTheFileItLeadsTo) {
    const std::string folder = FreshFolder("write-link");
    std::ofstream(folder + "/real.wkt") << "old";
    ASSERT_EQ(::symlink("real.wkt", (folder + "/link.wkt").c_str()), 0);
    // The write goes to real.wkt, and link.wkt stays a link rather than being replaced by a plain
    // file.
    ASSERT_EQ(RunCli(folder, {"export", "link.wkt"}).ExitCode, 0);
    EXPECT_TRUE(fs::is_symlink(folder + "/link.wkt"));
    EXPECT_TRUE(Contains(ReadBytes(folder + "/real.wkt"), "AMORTIZATION"));
}

// Writes killed at any moment (a crash, a power cut, kill -9) leave the target whole, and the
// next write to it leaves no temporary file of theirs behind.
TEST(LoanFiles, KilledWritesLeaveNothingBehind) {
    const std::string folder = FreshFolder("write-killed");
    // The fixed seed makes the 100 kill delays, each between 0 and 15 ms, the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    constexpr int Rounds = 100;
    for (int round = 0; round < Rounds; ++round) {
        const pid_t child = StartCli(folder, {"export", "loan.wkt"});
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string text = ReadBytes(folder + "/loan.wkt");
        // After each kill the target holds either nothing yet or a complete export ending with its
        // closing line, never a partial one.
        EXPECT_TRUE(text.empty() || text.ends_with("\"End of Amortization\"\r\n")) << round;
    }
    // A complete write after the killed rounds must leave only the target and the two capture
    // files from RunCli, with no temporary file left from any killed round.
    ASSERT_EQ(RunCli(folder, {"export", "loan.wkt"}).ExitCode, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".stderr", ".stdout", "loan.wkt"}));
}

} // namespace
} // namespace quorvane::test

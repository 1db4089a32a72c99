#include "platform/atomic_file.h"
#include "platform/temporary_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class TemporaryFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("cuadrivista-temporary-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        target = (dir / "table.qvtb").string();
        std::ofstream(target) << "old";
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(dir))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }

    fs::path dir;
    std::string target;
};

bool namelessFilesAllowed(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// A write killed at any moment, even by SIGKILL, must not leave a file behind: until it is
// complete the new file has no name in the folder.
TEST_F(TemporaryFileTest, the_new_file_has_no_name_while_it_is_written)
{
    if (!namelessFilesAllowed(dir))
        GTEST_SKIP() << "the file system of the test folder has no nameless files";
    std::vector<std::string> seen;
    const FileWriteResult result = writeFileAtomically(target, [&](const FileByteSink& sink) {
        sink(std::vector<std::uint8_t>(300 * 1024, 'n')); // past the writer's buffer
        seen = names();
        sink(std::vector<std::uint8_t>(1, 'n'));
    });
    ASSERT_TRUE(result.ok()) << result.description;
    EXPECT_EQ(seen, std::vector<std::string>{"table.qvtb"});
    EXPECT_EQ(fs::file_size(target), 300u * 1024u + 1u);
    EXPECT_EQ(names(), std::vector<std::string>{"table.qvtb"});
}

struct InterruptCase {
    const char* what;
    int signalNumber;
    TemporaryNaming naming;
};

// Where the file has a name (a file system without nameless files, or the moment between
// naming it and renaming it over the target), an ending signal removes it first and the
// process still ends by that signal.
TEST_F(TemporaryFileTest, an_ending_signal_removes_a_named_temporary_and_still_ends_the_process)
{
    // The child is a fork: it shares the test folder with the parent.
    GTEST_FLAG_SET(death_test_style, "fast");
    const InterruptCase cases[] = {
        {"SIGTERM, named from the start", SIGTERM, TemporaryNaming::NamedFromStart},
        {"Ctrl+C, named from the start", SIGINT, TemporaryNaming::NamedFromStart},
        {"hang-up, named from the start", SIGHUP, TemporaryNaming::NamedFromStart},
        {"SIGTERM, named once complete", SIGTERM, TemporaryNaming::NamelessWhereAllowed},
    };
    for (const InterruptCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                TemporaryFile file;
                if (openTemporary(target, c.naming, file) != 0 || ::write(file.fd, "ab", 2) != 2 ||
                    nameTemporary(file, target) != 0 || names().size() != 2)
                    std::_Exit(3);
                ::raise(c.signalNumber);
                std::_Exit(4);
            },
            ::testing::KilledBySignal(c.signalNumber), "");
        EXPECT_EQ(names(), std::vector<std::string>{"table.qvtb"});
        EXPECT_EQ(fs::file_size(target), 3u) << "the target is untouched";
    }
}

TEST_F(TemporaryFileTest, a_signal_the_program_ignores_neither_ends_it_nor_removes_the_file)
{
    // The child is a fork: it shares the test folder with the parent.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            std::signal(SIGTERM, SIG_IGN);
            TemporaryFile file;
            if (openTemporary(target, TemporaryNaming::NamedFromStart, file) != 0)
                std::_Exit(3);
            ::raise(SIGTERM);
            const bool stayed = fs::exists(file.path);
            discardTemporary(file);
            std::_Exit(stayed && names().size() == 1 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

// A member of a shared group saving over a colleague's file must leave it readable to its
// owner: root gives the new file the old owner and group, anyone else at least the group.
TEST_F(TemporaryFileTest, a_replaced_file_keeps_its_owner_group_and_mode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file another owner needs root";
    ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(target, std::vector<std::uint8_t>{'n'}).ok());
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 4321u);
    EXPECT_EQ(info.st_gid, 4322u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_size, 1);
}

} // namespace

/*
 * Tests writeFileAtomically against each kind of thing that can stand at the target path, and
 * against names around the file system's length limit. Every case works in a fresh folder under
 * the temporary directory and compares the folder's names around the write. A refused write must
 * leave the folder exactly as it was, with the expected errno, and a successful one must leave no
 * temporary file behind. Regular files, and links to them, get the new bytes; devices, FIFOs,
 * folders, dangling links and loops of links are refused.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> NewBytes{'n', 'e', 'w'};

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart; removing the folder
        // first clears one left by an earlier run that had the same id.
        dir = fs::temp_directory_path() / ("cuadrivista-atomic-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The names in the folder, so that a test can see that no temporary file stayed behind.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& entry : fs::directory_iterator(dir))
            result.push_back(entry.path().filename().string());
        std::sort(result.begin(), result.end());
        return result;
    }

    fs::path dir;
};

// One kind of target: how to make it, the errno the write must give, and what must hold
// afterwards.
struct TargetCase {
    const char* what;
    // Makes whatever stands at dir/"target"; false when the system refuses to make it.
    std::function<bool(const fs::path& dir)> make;
    // Compared with the result's errorNumber.
    int expectedError; // 0: the write succeeds
    // After the write: what must be true of the target (and of a file a link names).
    std::function<void(const fs::path& dir)> check;
};

void writeText(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(AtomicFileTest, only_regular_files_and_links_to_them_are_replaced)
{
    // The link case expects the link itself to stay a link while the file it names gets the new
    // bytes, so the write goes through the link rather than over it.
    const std::vector<TargetCase> cases{
        {"nothing yet", [](const fs::path&) { return true; }, 0,
         [](const fs::path& d) { EXPECT_EQ(readAll(d / "target"), "new"); }},
        {"a regular file",
         [](const fs::path& d) {
             writeText(d / "target", "old contents");
             return true;
         },
         0, [](const fs::path& d) { EXPECT_EQ(readAll(d / "target"), "new"); }},
        {"a link to a regular file",
         [](const fs::path& d) {
             writeText(d / "real", "old");
             // The link target is relative, so it resolves to the file inside the same folder.
             fs::create_symlink("real", d / "target");
             return true;
         },
         0,
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "target"));
             EXPECT_EQ(readAll(d / "real"), "new");
         }},
        {"a character device",
         [](const fs::path& d) {
             // mknod fails without the needed privilege; the false return makes the loop skip the
             // case.
             return ::mknod((d / "target").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         EEXIST, [](const fs::path& d) { EXPECT_TRUE(fs::is_character_file(d / "target")); }},
        {"a FIFO", [](const fs::path& d) { return ::mkfifo((d / "target").c_str(), 0666) == 0; },
         EEXIST, [](const fs::path& d) { EXPECT_TRUE(fs::is_fifo(d / "target")); }},
        {"a link to a FIFO",
         [](const fs::path& d) {
             // The link is made before the FIFO it names, so only mkfifo's result decides whether
             // the case runs.
             fs::create_symlink("fifo", d / "target");
             return ::mkfifo((d / "fifo").c_str(), 0666) == 0;
         },
         EEXIST,
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "target"));
             EXPECT_TRUE(fs::is_fifo(d / "fifo"));
         }},
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "target");
             return true;
         },
         EISDIR, [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "target")); }},
        {"a dangling link",
         [](const fs::path& d) {
             fs::create_symlink("nowhere", d / "target");
             return true;
         },
         ENOENT,
         [](const fs::path& d) {
             EXPECT_TRUE(fs::is_symlink(d / "target"));
             EXPECT_FALSE(fs::exists(d / "nowhere"));
         }},
        {"a loop of links",
         [](const fs::path& d) {
             fs::create_symlink("other", d / "target");
             fs::create_symlink("target", d / "other");
             return true;
         },
         ELOOP, [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "target")); }},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so nothing made by one case can change the next.
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!c.make(dir)) {
            // Making device nodes needs CAP_MKNOD, which containers often withhold.
            std::printf("[  SKIPPED ] %s: the system refused to make it (%s)\n", c.what,
                        std::strerror(errno));
            continue;
        }
        // Taken after the target is made, so only the write's own changes to the folder count.
        const std::vector<std::string> before = names();
        const FileWriteResult result = writeFileAtomically((dir / "target").string(), NewBytes);
        EXPECT_EQ(result.errorNumber, c.expectedError) << result.description;
        c.check(dir);
        // On success, no name containing ".tmp" may remain in the folder.
        if (c.expectedError != 0)
            EXPECT_EQ(names(), before) << "a refused write leaves the folder as it was";
        else
            for (const std::string& name : names())
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}

TEST_F(AtomicFileTest, names_up_to_the_file_system_limit_can_be_written)
{
    // The longest name the folder's file system allows; it must exceed 20, so that limit - 13 is
    // still a long name.
    const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 20);
    // With a limit of 255 the lengths are 242, 254 and 255; a name exactly at the limit must still
    // be written, and afterwards the folder holds only that one file.
    for (const long length : {limit - 13, limit - 1, limit}) {
        SCOPED_TRACE(length);
        const fs::path target = dir / std::string(static_cast<std::size_t>(length), 'n');
        writeText(target, "old");
        const FileWriteResult result = writeFileAtomically(target.string(), NewBytes);
        EXPECT_TRUE(result.ok()) << result.description;
        EXPECT_EQ(readAll(target), "new");
        EXPECT_EQ(names(), std::vector<std::string>{target.filename().string()});
        fs::remove(target);
    }
    // One past the limit must fail with ENAMETOOLONG and leave the folder empty.
    const fs::path tooLong = dir / std::string(static_cast<std::size_t>(limit + 1), 'n');
    EXPECT_EQ(writeFileAtomically(tooLong.string(), NewBytes).errorNumber, ENAMETOOLONG);
    EXPECT_TRUE(names().empty());
}

} // namespace

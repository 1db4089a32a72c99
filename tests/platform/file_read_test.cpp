/*
 * These tests check readWholeFile and readFileInPieces against real files in a temporary directory
 * that the fixture creates fresh for each test and removes afterwards. Files are written as raw
 * bytes through write(), which returns the path to read back. The first test reads random contents
 * of many sizes both ways and compares them byte for byte, and it checks the size limit at one
 * byte below the file's length. The second test checks that both readers give the same error for
 * missing paths, directories and a device, and that the piece callback is never run.
 */
#include "platform/file_read.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FileRead : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes running side by side out of each other's
        // directories.
        dir = fs::temp_directory_path() / ("cv-file-read-" + std::to_string(::getpid()));
        // A directory left by an earlier run that had the same id is emptied first, so each test
        // starts with no files.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = (dir / name).string();
        // The ofstream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is returned and read.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir;
};

// Sizes on both sides of the point where the buffer is mapped instead of taken from the heap.
TEST_F(FileRead, whole_files_and_pieces_hold_every_byte_of_files_small_and_large)
{
    // The fixed seed makes every run write the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::size_t> sizes = {
        0, 1, 256 * 1024 - 1, 256 * 1024, 256 * 1024 + 1, 3 * 1024 * 1024 + 7};
    // Then largest first, so that a large buffer released is taken again for smaller files.
    const std::vector<std::size_t> largestFirst(sizes.rbegin(), sizes.rend());
    // The list becomes twelve sizes: the six ascending, then the same six descending.
    sizes.insert(sizes.end(), largestFirst.begin(), largestFirst.end());
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> bytes(size);
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // The name holds the size, so the second pass over a size overwrites the first pass's file
        // with new random bytes.
        const std::string path = write(std::string("f").append(std::to_string(size)), bytes);

        const FileReadResult whole = readWholeFile(path, size);
        ASSERT_EQ(whole.error, FileReadError::None);
        EXPECT_TRUE(std::equal(whole.bytes.begin(), whole.bytes.end(), bytes.begin(), bytes.end()));
        FileBytes copy = whole.bytes; // a copy has a buffer of its own
        if (!copy.empty())
            copy[0] = static_cast<std::uint8_t>(copy[0] + 1);
        // A zero-length file has no byte to change, so it passes on emptiness alone.
        EXPECT_TRUE(copy.empty() || copy[0] != whole.bytes[0]);

        std::vector<std::uint8_t> buffer(1000);
        std::vector<std::uint8_t> joined;
        std::size_t shortPieces = 0;
        const FilePiecesResult pieces =
            readFileInPieces(path, size, buffer, [&](std::span<const std::uint8_t> piece) {
                // With the 1000-byte buffer, a 262144-byte file gives 262 full pieces and one of
                // 144 bytes; an empty file gives none.
                if (piece.size() < buffer.size())
                    ++shortPieces;
                joined.insert(joined.end(), piece.begin(), piece.end());
            });
        ASSERT_EQ(pieces.error, FileReadError::None);
        EXPECT_EQ(pieces.bytes, size);
        EXPECT_EQ(joined, bytes);
        EXPECT_LE(shortPieces, 1u) << "only the last piece may be short";

        if (size > 0) {
            // One byte under the file's length must be refused; the earlier reads show that a
            // limit equal to the length is accepted.
            EXPECT_EQ(readWholeFile(path, size - 1).error, FileReadError::TooLarge);
            EXPECT_EQ(readFileInPieces(path, size - 1, buffer, [](auto) {}).error,
                      FileReadError::TooLarge);
        }
    }
}

TEST_F(FileRead, pieces_refuse_what_a_whole_read_refuses)
{
    std::vector<std::uint8_t> buffer(16);
    const struct {
        std::string path;
        FileReadError error;
    } cases[] = {
        {(dir / "missing").string(), FileReadError::NotFound},
        {(dir / "missing" / "below").string(), FileReadError::NotFound},
        {dir.string(), FileReadError::NotRegularFile},
        {"/dev/null", FileReadError::NotRegularFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        bool called = false;
        // The limit of 100 plays no part here, because each path fails before any size matters.
        EXPECT_EQ(readWholeFile(c.path, 100).error, c.error);
        const FilePiecesResult r =
            readFileInPieces(c.path, 100, buffer, [&](auto) { called = true; });
        EXPECT_EQ(r.error, c.error);
        // A failed read reports no bytes delivered.
        EXPECT_EQ(r.bytes, 0u);
        EXPECT_FALSE(called);
    }
}

} // namespace

#include "ui/plain_file_icons.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

// A file whose name says nothing of its type but whose bytes are a PNG signature: Qt's own
// provider reads the bytes and calls it a PNG picture; the file dialogs must not read at all.
TEST(PlainFileIcons, name_a_file_by_its_name_without_reading_it)
{
    const fs::path dir = fs::temp_directory_path() / ("cv-icons-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "kmsg";
    std::ofstream(file, std::ios::binary) << "\x89PNG\r\n\x1a\n" << std::string(64, '\0');
    const QFileInfo info(QString::fromStdString(file.string()));
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(info).name(), "image/png")
        << "the fixture must be one that content sniffing recognises";

    const PlainFileIcons icons;
    EXPECT_NE(icons.type(info), QMimeDatabase().mimeTypeForName("image/png").comment());
    EXPECT_EQ(icons.type(QFileInfo("chart.png")),
              QMimeDatabase().mimeTypeForName("image/png").comment());
    EXPECT_FALSE(icons.icon(info).isNull());
    fs::remove_all(dir);
}

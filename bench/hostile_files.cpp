/*
 * Writes the hostile pictures into the given folder and saves each hostile table beside them as
 * NAME.qvtb, printing each name once its file is written. The offscreen platform is set only if
 * QT_QPA_PLATFORM is not already set, and the QGuiApplication exists before any picture is drawn.
 * The program exits with 1 on a wrong argument count or a failed write.
 */
#include "bench/hostile_tables.h"
#include "document/work_file.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>

// Writes the hostile pictures and one work file per hostile table into a folder, for
// scripts/bench-hostile to run the program on.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cuadrivista-hostile-files FOLDER\n");
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    const HostilePictures pictures = writeHostilePictures(folder);
    for (const HostileTable& table : hostileTables(pictures)) {
        std::ofstream out(folder / (table.name + ".qvtb"), std::ios::binary | std::ios::trunc);
        // Each record is appended as raw bytes; the stream's state is checked once, after the
        // whole table.
        writeWorkFile(table.grid, [&](std::span<const std::uint8_t> record) {
            out.write(reinterpret_cast<const char*>(record.data()), std::streamsize(record.size()));
        });
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", table.name.c_str());
            return 1;
        }
        std::printf("%s\n", table.name.c_str());
    }
    return 0;
}

// Writes the desktop entry and the MIME package that an installation puts under share/, from
// the same texts the program registers for a user. The installed program is found on PATH,
// so its command has no folder.
#include "platform/atomic_file.h"
#include "platform/desktop_files.h"

#include <cstdio>
#include <span>
#include <string>

namespace {

bool writeText(const std::string& path, const std::string& text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const FileWriteResult result =
        writeFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size()));
    if (!result.ok())
        std::fprintf(stderr, "%s: %s\n", path.c_str(), result.description.c_str());
    return result.ok();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    const std::string extension = "qvtb";
    const bool ok =
        writeText(folder + "/" + std::string(DesktopEntryId),
                  desktopEntryText("cuadrivista %f", mimeTypeForExtension(extension))) &&
        writeText(folder + "/" + mimePackageFileName(extension), mimePackageText(extension));
    return ok ? 0 : 1;
}

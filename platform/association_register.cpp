#include "platform/atomic_file.h"
#include "platform/desktop_files.h"
#include "platform/file_association.h"
#include "platform/file_read.h"
#include "platform/key_file.h"
#include "platform/xdg_folders.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <filesystem>
#include <span>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxMimeAppsListBytes = 4u * 1024u * 1024u;

bool writeText(const std::string& path, const std::string& text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeFileAtomically(path, std::span<const std::uint8_t>(bytes, text.size())).ok();
}

bool makeFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

// Makes the desktop entry the default for the type in the user's mimeapps.list, keeping
// every other line of the file. A file that exists but cannot be read is left alone rather
// than replaced by one holding only our line.
void setUserDefault(const std::string& configHome, const std::string& type)
{
    if (!makeFolder(configHome))
        return;
    const std::string path = configHome + "/mimeapps.list";
    std::string text;
    const FileReadResult read = readWholeFile(path, MaxMimeAppsListBytes);
    if (read.error == FileReadError::None)
        text.assign(read.bytes.begin(), read.bytes.end());
    else if (read.error != FileReadError::NotFound)
        return;
    writeText(path, withKeyFileValue(text, "Default Applications", type,
                                     std::string(DesktopEntryId) + ";"));
}

// The desktop reads the compiled caches, not the files just written; without the tools the
// files wait for the next refresh by something else.
void refreshCache(const char* tool, const std::string& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromUtf8(tool));
    if (program.isEmpty())
        return;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, QStringList{QString::fromStdString(folder)});
    // A tool that hangs must not hold the start of the editor for long.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

} // namespace

void installApplicationIcons(const std::string& sourceFolder, const std::string& dataHome)
{
    static constexpr std::array<int, 8> Sizes{16, 22, 24, 32, 48, 64, 128, 256};
    for (int size : Sizes) {
        const std::string n = std::to_string(size);
        QFile source(QString::fromStdString(sourceFolder + "/app-" + n + ".png"));
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = source.readAll();
        const std::string folder = dataHome + "/icons/hicolor/" + n + "x" + n + "/apps";
        if (bytes.isEmpty() || !makeFolder(folder))
            continue;
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        writeFileAtomically(
            folder + "/" + std::string(ApplicationIconName) + ".png",
            std::span<const std::uint8_t>(data, static_cast<std::size_t>(bytes.size())));
    }
}

void registerAssociation(const std::string& extension, int /*iconIndex*/, MessageService& messages)
{
    if (extension.find('.') != std::string::npos) {
        messages.showMessage("Error : Extension se pone sin punto ...", "Programador",
                             MessageButtons::Ok);
        return;
    }
    const std::string program = runningProgramPath();
    if (program.empty())
        return;
    const XdgFolders folders = xdgFolders();
    const std::string type = mimeTypeForExtension(extension);

    const std::string packages = folders.dataHome + "/mime/packages";
    if (makeFolder(packages))
        writeText(packages + "/" + mimePackageFileName(extension), mimePackageText(extension));

    const std::string applications = folders.dataHome + "/applications";
    if (makeFolder(applications))
        writeText(applications + "/" + std::string(DesktopEntryId),
                  desktopEntryText(execValueForProgram(program), type));

    installApplicationIcons(":/icons", folders.dataHome);
    setUserDefault(folders.configHome, type);

    refreshCache("update-mime-database", folders.dataHome + "/mime");
    refreshCache("update-desktop-database", applications);
}

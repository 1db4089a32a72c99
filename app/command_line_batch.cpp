#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/export_commands.h"
#include "i18n/command_line_texts.h"
#include "platform/message_service.h"
#include "render/cut_export.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

namespace {

constexpr std::array<std::string_view, 6> BatchFormats{"bmp", "png", "jpg", "gif", "tif", "pdf"};

// The format as the picture names will carry it: one of the six, in lower case; a leading dot
// and capitals are forgiven.
std::optional<std::string> batchFormat(std::string format)
{
    if (!format.empty() && format.front() == '.')
        format.erase(0, 1);
    std::transform(format.begin(), format.end(), format.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(BatchFormats.begin(), BatchFormats.end(), format) == BatchFormats.end())
        return std::nullopt;
    return format;
}

// Prints every message of one work file after its name, so that the lines of a long batch
// still say which file they are about.
class NamedMessages : public ConsoleMessageService {
  public:
    NamedMessages(std::FILE* stream, const std::string& name)
        : ConsoleMessageService(stream), stream_(stream), name_(name)
    {
    }
    MessageAnswer showMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override
    {
        std::fprintf(stream_, "%s: ", name_.c_str());
        return ConsoleMessageService::showMessage(text, caption, buttons);
    }

  private:
    std::FILE* stream_;
    std::string name_;
};

// What a new grid holds for the table as a whole; the cells stay, unvisited, until a file
// names them again.
void forgetTable(TableGrid& grid)
{
    grid.rows = grid.columns = 0;
    grid.cellWidth = grid.cellHeight = grid.separation = 0;
    grid.lineThickness = 0;
    grid.lineColour = grid.paperColour = 0;
}

} // namespace

int commandExportMany(const CommandContext& c)
{
    const FileArguments a = splitArguments(c.arguments);
    if (a.paths.size() < 3)
        return usageError(c.err, "--export-many takes a folder, a format and work files");
    const std::string& folder = a.paths[0];
    const std::optional<std::string> format = batchFormat(a.paths[1]);
    if (!format) {
        printLine(c.err, commandLineText(CommandLineText::UnknownPictureFormat, a.paths[1]));
        return 1;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        printLine(c.err, commandLineText(CommandLineText::NotAFolder, folder));
        return 1;
    }

    const CutExportKind kind = *format == "bmp" ? CutExportKind::Bitmap : CutExportKind::Jpeg;
    const std::string folderPrefix = folder.back() == '/' ? folder : folder + "/";
    const std::size_t total = a.paths.size() - 2;
    CommandPainting& painting = processPainting(c.settings);
    CommandTable& table = processTable();
    // Picture name -> the work file whose picture was written under it in this run.
    std::map<std::string, std::string> written;
    bool anyFailed = false;
    for (std::size_t i = 0; i < total; ++i) {
        const std::string& workFile = a.paths[i + 2];
        NamedMessages errors(c.err, workFile);
        const std::string pictureName = nameWithoutExtension(workFile) + "." + *format;
        const std::string target = folderPrefix + pictureName;
        if (const auto earlier = written.find(pictureName); earlier != written.end()) {
            errors.showMessage(
                commandLineText(CommandLineText::SamePictureName, workFile, earlier->second), {},
                MessageButtons::Ok);
            anyFailed = true;
            continue;
        }
        if (const std::string refusal = pictureTargetRefusal(target, workFile); !refusal.empty()) {
            errors.showMessage(refusal, {}, MessageButtons::Ok);
            anyFailed = true;
            continue;
        }
        // An empty work file is accepted without touching the grid: it must export an empty
        // table, not the one read before it.
        forgetTable(*table.grid);
        if (!loadForCommand(table, workFile, a.previous, errors)) {
            anyFailed = true;
            continue;
        }
        const QImage picture = paintCutPicture(painting.canvas, *table.grid, painting.painter,
                                               c.settings.favouriteBackground, errors);
        const ExportOutcomeMessage outcome =
            cutExportMessage(kind, writeCutPicture(kind, picture, target, fileNameOf(workFile)));
        if (outcome.failed) {
            errors.showMessage(outcome.text, outcome.caption, MessageButtons::Ok);
            anyFailed = true;
            continue;
        }
        written.emplace(pictureName, workFile);
        std::fprintf(c.out, "%zu/%zu %s\n", i + 1, total, pictureName.c_str());
        std::fflush(c.out);
    }
    return anyFailed ? 1 : 0;
}

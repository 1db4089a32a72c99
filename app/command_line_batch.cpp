#include "app/command_line.h"
#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/console_messages.h"
#include "app/export_commands.h"
#include "i18n/command_line_texts.h"
#include "platform/message_service.h"
#include "render/cut_export.h"
#include "render/cut_output.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr std::array<std::string_view, 7> BatchFormats{"bmp", "png", "jpg", "gif",
                                                       "tif", "pdf", "svg"};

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

// Keeps every message of one work file, each after the file's name so that the lines of a
// long batch still say which file they are about, until the picture before it is reported:
// the lines of the files come out in the order of the files.
class NamedMessages : public MessageService {
  public:
    explicit NamedMessages(const std::string& name) : name_(name) {}
    MessageAnswer showMessage(const std::string& text, const std::string&,
                              MessageButtons buttons) override
    {
        lines_ += name_ + ": " + consoleText(text) + "\n";
        return consoleAnswer(buttons);
    }
    std::string chooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }
    void print(std::FILE* stream)
    {
        if (lines_.empty())
            return;
        std::fputs(lines_.c_str(), stream);
        std::fflush(stream);
        lines_.clear();
    }

  private:
    std::string name_;
    std::string lines_;
};

// A picture being encoded and written while the next work file is read and painted: the two
// halves of each file's work then share the machine's processors.
struct PendingPicture {
    std::future<FileWriteResult> written;
    std::size_t index = 0;
    std::string workFile;
    std::string pictureName;
    std::string target;
};

// Starts writing a picture on a thread of its own, or leaves it to be written when its result
// is asked for: a PDF is drawn by a painter of Qt's, which keeps to the thread that made the
// fonts, and a machine out of threads still writes every picture.
template <typename Write> std::future<FileWriteResult> writeLater(Write write, bool onAnotherThread)
{
    if (onAnotherThread) {
        try {
            return std::async(std::launch::async, write);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, std::move(write));
}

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
    if (!a.badScale.empty())
        return usageError(c.err, "--scale takes a whole number from 1 to 8, not " + a.badScale);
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
    std::optional<PendingPicture> pending;
    // Waits for the picture in hand and reports it: its line on standard output as it is
    // written, or its failure.
    const auto settle = [&] {
        if (!pending)
            return;
        const ExportOutcomeMessage outcome =
            cutExportMessage(kind, pending->target, pending->written.get());
        if (outcome.failed) {
            NamedMessages failure(pending->workFile);
            failure.showMessage(outcome.text, outcome.caption, MessageButtons::Ok);
            failure.print(c.err);
            anyFailed = true;
        } else {
            written.emplace(pending->pictureName, pending->workFile);
            std::fprintf(c.out, "%zu/%zu %s\n", pending->index + 1, total,
                         pending->pictureName.c_str());
            std::fflush(c.out);
        }
        pending.reset();
    };
    for (std::size_t i = 0; i < total; ++i) {
        const std::string& workFile = a.paths[i + 2];
        NamedMessages errors(workFile);
        const auto refuse = [&] {
            settle();
            errors.print(c.err);
            anyFailed = true;
        };
        const std::string pictureName = nameWithoutExtension(workFile) + "." + *format;
        const std::string target = folderPrefix + pictureName;
        // Whether the picture in hand takes the name depends on its being written.
        if (pending && pending->pictureName == pictureName)
            settle();
        if (const auto earlier = written.find(pictureName); earlier != written.end()) {
            errors.showMessage(
                commandLineText(CommandLineText::SamePictureName, workFile, earlier->second), {},
                MessageButtons::Ok);
            refuse();
            continue;
        }
        if (const std::string refusal = pictureTargetRefusal(target, workFile); !refusal.empty()) {
            errors.showMessage(refusal, {}, MessageButtons::Ok);
            refuse();
            continue;
        }
        // An empty work file is accepted without touching the grid: it must export an empty
        // table, not the one read before it.
        forgetTable(*table.grid);
        if (!loadForCommand(table, workFile, a.previous, errors)) {
            refuse();
            continue;
        }
        const std::string title = fileNameOf(workFile);
        if (a.scale > 1 || isVectorCutPath(target)) {
            // Drawn at its scale or onto its page from the table itself, now: the table is
            // replaced by the next file's.
            const FileWriteResult result =
                writeCut(CutOutput{kind, target, a.scale, title}, painting.canvas, *table.grid,
                         painting.painter, c.settings.favouriteBackground, errors);
            settle();
            errors.print(c.err);
            pending = PendingPicture{writeLater([result] { return result; }, false), i, workFile,
                                     pictureName, target};
            continue;
        }
        // A copy: the next file is painted on the same canvas while this one is written.
        QImage picture = paintCutPicture(painting.canvas, *table.grid, painting.painter,
                                         c.settings.favouriteBackground, errors)
                             .copy();
        settle();
        errors.print(c.err);
        auto write = [kind, picture = std::move(picture), target, title] {
            return writeCutPicture(kind, picture, target, title);
        };
        pending = PendingPicture{writeLater(std::move(write), *format != "pdf"), i, workFile,
                                 pictureName, target};
    }
    settle();
    return anyFailed ? 1 : 0;
}

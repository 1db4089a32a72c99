/*
 * Exports and prints the open table's cut picture. choosePictureExport builds a save dialog from
 * the format's filter and suffix, proposes the work file's name, records the folder in lastFolder
 * and adds the suffix. runPictureExport then asks for the PNG scale, refuses work-file targets,
 * confirms overwrites, writes through writeCut and reports the outcome. printTable paints the cut
 * once to learn its size, then gives the print service a callback that paints it again on the
 * device. Both repaint the table view after painting the cut into its table bitmap.
 */
#include "app/picture_export_menu.h"

#include "app/editor_state.h"
#include "app/export_commands.h"
#include "app/work_file_commands.h"
#include "app/work_file_dialog.h"
#include "i18n/command_line_texts.h"
#include "i18n/export_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "platform/raster.h"
#include "render/cut_output.h"
#include "render/table_view.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

struct FormatInfo {
    ExportText filter;
    const char* suffix; // without the dot
};

// Any value other than Png and Pdf, Svg included, leaves the switch and gets the SVG filter and
// suffix.
FormatInfo infoOf(PictureExport format)
{
    switch (format) {
    case PictureExport::Png:
        return {ExportText::PngPicture, "png"};
    case PictureExport::Pdf:
        return {ExportText::PdfDocument, "pdf"};
    case PictureExport::Svg:
        break;
    }
    return {ExportText::SvgDrawing, "svg"};
}

std::string caption()
{
    return std::string(catalogText(CatalogTable::ProgrammerTitle));
}

// The work file's name without its extension, which every export proposes.
std::string tableName(const EditorState& state)
{
    // openFile wins over currentWorkFile. Only the last dot cuts, and a dot in first place is
    // kept, so ".plan" stays whole while "a.b.tab" gives "a.b". An empty result becomes a fixed
    // default name.
    const std::string& file = state.openFile.empty() ? state.currentWorkFile : state.openFile;
    std::string name = namePart(file);
    const auto dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name.empty() ? std::string("cuadrivista") : name;
}

} // namespace

std::string withSuffix(const std::string& name, const std::string& suffix)
{
    if (name.empty())
        return name;
    // Only the name's characters are lowered, so "Plan.PNG" keeps its own ending against ".png",
    // while "plan" becomes "plan.png". A name no longer than the suffix, such as ".png" itself,
    // always gets the suffix added.
    const bool has =
        name.size() > suffix.size() &&
        std::equal(suffix.begin(), suffix.end(), name.end() - std::ptrdiff_t(suffix.size()),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return has ? name : name + suffix;
}

std::string choosePictureExport(PictureExport format, EditorState& state, MessageService& messages)
{
    const FormatInfo info = infoOf(format);
    const std::string suffix = std::string(".") + info.suffix;
    FileDialogRequest request;
    request.save = true;
    request.startFolder = state.lastFolder;
    request.proposedName = tableName(state) + suffix;
    request.filters = {{exportText(info.filter, ""), std::string("*") + suffix}};
    request.defaultExtension = info.suffix;
    const std::string chosen = messages.chooseFile(request);
    // lastFolder is taken from the dialog's raw answer, before the suffix is added.
    state.lastFolder = folderPart(chosen);
    return withSuffix(chosen, suffix);
}

bool runPictureExport(PictureExport format, EditorState& state, MessageService& messages)
{
    if (!state.tableOpen)
        return false;
    const std::string path = choosePictureExport(format, state, messages);
    if (path.empty())
        return false;
    int scale = 1;
    if (format == PictureExport::Png) {
        std::vector<std::string> items;
        for (const int s : PngExportScales)
            items.push_back(std::to_string(s) + "x");
        const int chosen =
            messages.chooseItem(exportText(ExportText::PictureScale, ""), caption(), items, 0);
        // Any index outside the list ends the export with nothing written. Index 1 selects
        // PngExportScales[1], a scale of 2.
        if (chosen < 0 || chosen >= int(items.size()))
            return false;
        scale = PngExportScales[chosen];
    }
    // A path that names a work file is refused outright. An existing file is replaced only on an
    // explicit Yes.
    if (isWorkFileName(path)) {
        messages.showMessage(commandLineText(CommandLineText::WorkFileTarget, path), caption(),
                             MessageButtons::Ok);
        return false;
    }
    if (workFileExists(path) &&
        messages.showMessage(std::string(catalogText(CatalogTable::OverwriteMsgs, 1)) + "\r\n" +
                                 std::string(catalogText(CatalogTable::OverwriteMsgs, 2)),
                             caption(), MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;
    const CutOutput output{CutExportKind::Jpeg, path, scale, namePart(state.openFile)};
    const FileWriteResult result =
        writeCut(output, state.view.tableBitmap, *state.grid, state.painter,
                 state.settings.favouriteBackground, messages);
    // writeCut was handed the view's table bitmap, so the table is painted again before the
    // outcome is shown.
    repaintTable(state.view, *state.grid, state.painter, messages);
    const ExportOutcomeMessage outcome = cutExportMessage(CutExportKind::Jpeg, path, result);
    messages.showMessage(outcome.text, outcome.caption, MessageButtons::Ok);
    return !outcome.failed;
}

void printTable(EditorState& state, MessageService& messages)
{
    if (!state.tableOpen)
        return;
    const Colour background = state.settings.favouriteBackground;
    const QSize size =
        paintCutPicture(state.view.tableBitmap, *state.grid, state.painter, background, messages)
            .size();
    repaintTable(state.view, *state.grid, state.painter, messages);
    PrintRequest request;
    request.title = tableName(state);
    request.picture = size;
    // The callback holds references to locals and to state, so it serves only while printPicture
    // runs. It reports false when no painter could start on the device, otherwise whether painting
    // ended cleanly.
    request.draw = [&](QPaintDevice& device, double scale, QPoint origin) {
        Raster target = createDeviceRaster(device, size.width(), size.height(), scale, origin);
        if (!rasterPainter(target).isActive())
            return false;
        paintCutOnto(target, *state.grid, state.painter, background, messages);
        return target.painter->end();
    };
    // Only a failed print is reported; any other outcome ends silently.
    if (messages.printPicture(request) == PrintOutcome::Failed)
        messages.showMessage(exportText(ExportText::PrintFailed, request.title), caption(),
                             MessageButtons::Ok);
}

#include "app/work_file_dialog.h"

#include "app/editor_state.h"
#include "app/picture_export_menu.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

namespace {
// The dialogs take paths of at most 255 characters, as the work-file names always were.
constexpr std::size_t MaxPath = 255;

std::string cut(std::string path)
{
    if (path.size() > MaxPath)
        path.resize(MaxPath);
    return path;
}
// name with its extension replaced (or added); empty stays empty.
std::string withExtension(const std::string& name, const std::string& extension)
{
    if (name.empty())
        return name;
    const auto dot = name.find_last_of('.');
    return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + extension;
}
} // namespace

std::string folderPart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string namePart(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void workFileDialog(EditorState& state, MessageService& messages, bool save)
{
    state.lastFolder = folderPart(state.currentWorkFile);
    FileDialogRequest request;
    request.save = save;
    request.startFolder = state.lastFolder;
    request.proposedName = namePart(state.currentWorkFile);
    request.filters = {{std::string(catalogText(CatalogTable::ChartMenu, 1)), "*.qvtb"}};
    // The whole extension: a three-letter cut of it would hide saved files from the filter.
    request.defaultExtension = "qvtb";
    state.currentWorkFile = cut(messages.chooseFile(request));
    state.lastFolder = folderPart(state.currentWorkFile);
}

std::string chooseJpegExport(EditorState& state, MessageService& messages)
{
    FileDialogRequest request;
    request.save = true;
    request.title = std::string(catalogText(CatalogTable::BrowseJpegTitle));
    request.startFolder = state.lastFolder;
    request.proposedName = namePart(state.lastJpegExport);
    request.filters = {{"Jpeg", "*.jpg"}};
    request.defaultExtension = "jpg";
    const std::string chosen = cut(messages.chooseFile(request));
    if (!chosen.empty())
        state.lastJpegExport = chosen;
    state.lastFolder = folderPart(chosen);
    return chosen;
}

std::string chooseBitmapExport(EditorState& state, MessageService& messages)
{
    FileDialogRequest request;
    request.save = true;
    request.title = std::string(catalogText(CatalogTable::BrowseBitmapLabels, 1));
    request.startFolder = state.lastFolder;
    // The buffer is shared with the picture chooser: propose its name as a bitmap, not the
    // picture's own file.
    request.proposedName = withExtension(namePart(state.lastPicturePath), ".bmp");
    request.filters = {{"Bitmap", "*.bmp"}};
    request.defaultExtension = "bmp";
    // The command always writes a bitmap: the name says so.
    const std::string chosen = withSuffix(cut(messages.chooseFile(request)), ".bmp");
    if (!chosen.empty())
        state.lastPicturePath = chosen;
    state.lastFolder = folderPart(chosen);
    return chosen;
}

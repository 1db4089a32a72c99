/*
 * Opens the picture and icon choosers through one helper. The helper takes a request the caller
 * has filled in and starts it from the folder and name of a remembered path. It then stores the
 * dialog's answer back into that remembered path.
 */
#include "app/picture_choosers.h"

#include "app/editor_state.h"
#include "app/work_file_dialog.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

namespace {

std::string chooseAndRemember(std::string& remembered, FileDialogRequest request,
                              MessageService& messages)
{
    // The request is forced to an open dialog whatever the caller set. The remembered path is
    // overwritten with the answer even when that answer is empty.
    request.save = false;
    request.startFolder = folderPart(remembered);
    request.proposedName = namePart(remembered);
    remembered = messages.chooseFile(request);
    return remembered;
}

} // namespace

std::string choosePicture(EditorState& state, MessageService& messages)
{
    FileDialogRequest request;
    request.title = std::string(catalogText(CatalogTable::BrowsePictureTitle));
    // "All Files" reads the same in every language.
    request.filters = {
        {std::string(catalogText(CatalogTable::CopyConfigMenu, 4)), "*.jpg;*.png;*.gif;*.bmp"},
        {"All Files", "*.*"}};
    request.defaultExtension = "jpg";
    return chooseAndRemember(state.lastPicturePath, request, messages);
}

std::string chooseIcon(EditorState& state, MessageService& messages)
{
    FileDialogRequest request;
    request.title = std::string(catalogText(CatalogTable::BrowseIconTitle));
    request.filters = {{std::string(catalogText(CatalogTable::CopyConfigMenu, 9)), "*.ico"}};
    request.defaultExtension = "ico";
    return chooseAndRemember(state.lastIconPath, request, messages);
}

#include "app/export_commands.h"

#include "app/editor_state.h"
#include "app/work_file_commands.h"
#include "i18n/command_line_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"

#include <algorithm>
#include <cctype>
#include <string_view>

bool isWorkFileName(const std::string& path)
{
    constexpr std::string_view extension = ".qvtb";
    if (path.size() < extension.size())
        return false;
    return std::equal(
        extension.begin(), extension.end(), path.end() - extension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

ExportOutcomeMessage cutExportMessage(CutExportKind kind, const std::string& path,
                                      const FileWriteResult& result)
{
    if (!result.ok())
        return {fileWriteFailureText(path, result), ProgrammerCaption, true};
    const CatalogTable message = kind == CutExportKind::Bitmap ? CatalogTable::ExportedCutBitmapMsg
                                                               : CatalogTable::ExportedJpegCutMsg;
    return {std::string(catalogText(message)),
            std::string(catalogText(CatalogTable::ProgrammerTitle)), false};
}

FileWriteResult exportCut(CutExportKind kind, const std::string& path, EditorState& state,
                          MessageService& messages)
{
    const Colour background = state.settings.favouriteBackground;
    const auto slash = state.currentWorkFile.find_last_of('/');
    const std::string title =
        state.currentWorkFile.substr(slash == std::string::npos ? 0 : slash + 1);
    return kind == CutExportKind::Bitmap
               ? exportCutBitmap(path, state.view, *state.grid, state.painter, background, messages)
               : exportCutJpeg(path, state.view, *state.grid, state.painter, background, messages,
                               title);
}

bool runCutExport(CutExportKind kind, const std::string& path, EditorState& state,
                  MessageService& messages)
{
    if (isWorkFileName(path)) {
        messages.showMessage(commandLineText(CommandLineText::WorkFileTarget, path),
                             std::string(catalogText(CatalogTable::ProgrammerTitle)),
                             MessageButtons::Ok);
        return false;
    }
    const ExportOutcomeMessage outcome =
        cutExportMessage(kind, path, exportCut(kind, path, state, messages));
    messages.showMessage(outcome.text, outcome.caption, MessageButtons::Ok);
    return !outcome.failed;
}

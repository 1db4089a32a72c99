/*
 * Exports the cut of the table as a bitmap, or as a picture whose type follows the path, and
 * reports the outcome in a message box. runCutExport refuses a work-file name. It then has
 * exportCut write the picture on the favourite background. Finally cutExportMessage turns the
 * write result into the text shown, naming the format that cutExportFormat derives.
 */
#include "app/export_commands.h"

#include "app/editor_state.h"
#include "app/work_file_commands.h"
#include "i18n/command_line_texts.h"
#include "i18n/export_texts.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "render/cut_output.h"

#include <algorithm>
#include <cctype>
#include <string_view>

bool isWorkFileName(const std::string& path)
{
    constexpr std::string_view extension = ".qvtb";
    // A shorter path cannot end in the extension, and comparing it would start before the string's
    // beginning.
    if (path.size() < extension.size())
        return false;
    // The path's tail is lowercased before the comparison, so "Chart.QVTB" counts as a work file.
    return std::equal(
        extension.begin(), extension.end(), path.end() - extension.size(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::string cutExportFormat(CutExportKind kind, const std::string& path)
{
    // The bitmap export is BMP whatever the path's extension.
    if (kind == CutExportKind::Bitmap)
        return "BMP";
    if (isPdfPath(path))
        return "PDF";
    if (isSvgPath(path))
        return "SVG";
    // Named by the encoder that writes it; a type the codecs lack is named all the same, for
    // the failure that follows.
    const std::string mimeType = mimeTypeForPath(path);
    const auto encoder = findEncoder(mimeType);
    // Without an encoder the MIME subtype is used: "image/png" gives "png", then "PNG". A type
    // without '/' is kept whole, since npos + 1 wraps to 0.
    std::string format = encoder ? encoder->id : mimeType.substr(mimeType.find('/') + 1);
    std::transform(format.begin(), format.end(), format.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return format;
}

ExportOutcomeMessage cutExportMessage(CutExportKind kind, const std::string& path,
                                      const FileWriteResult& result)
{
    // A failed write is reported with the failure text and marked failed, before any format is
    // named.
    if (!result.ok())
        return {fileWriteFailureText(path, result), ProgrammerCaption, true};
    // The catalogue has words for a bitmap and a JPEG only; every other format gets a text of
    // the same form, so that a PNG is never announced as a JPEG.
    const std::string format = cutExportFormat(kind, path);
    std::string text =
        format == "BMP"    ? std::string(catalogText(CatalogTable::ExportedCutBitmapMsg))
        : format == "JPEG" ? std::string(catalogText(CatalogTable::ExportedJpegCutMsg))
                           : exportText(ExportText::CutExportedAs, format);
    // The path follows on a second line, joined with "\r\n" like the other message texts.
    text += "\r\n" + exportText(ExportText::SavedAs, path);
    return {text, std::string(catalogText(CatalogTable::ProgrammerTitle)), false};
}

FileWriteResult exportCut(CutExportKind kind, const std::string& path, EditorState& state,
                          MessageService& messages)
{
    const Colour background = state.settings.favouriteBackground;
    // Only the JPEG export takes a title: the text after the last '/' of the work-file buffer, or
    // the whole buffer when it has no '/'.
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
    // A picture written under a .qvtb name would stand where a table is expected, so the target is
    // refused before anything is written.
    if (isWorkFileName(path)) {
        messages.showMessage(commandLineText(CommandLineText::WorkFileTarget, path),
                             std::string(catalogText(CatalogTable::ProgrammerTitle)),
                             MessageButtons::Ok);
        return false;
    }
    const ExportOutcomeMessage outcome =
        cutExportMessage(kind, path, exportCut(kind, path, state, messages));
    messages.showMessage(outcome.text, outcome.caption, MessageButtons::Ok);
    // True only when the write succeeded; the outcome message was shown either way.
    return !outcome.failed;
}

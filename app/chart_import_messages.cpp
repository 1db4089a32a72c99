/*
 * Turns the results of reading and importing an organisation-chart list into messages in the
 * current language. Refusal kinds and warnings map to import texts whose placeholders are filled
 * from the refusal's or warning's fields, each quoted text going through quotedChartText. A
 * template command id becomes the template's New-menu name, and an unreadable file gets its path
 * and the system's reason.
 */
#include "app/chart_import_messages.h"

#include "app/work_file_commands.h"
#include "i18n/file_target_texts.h"
#include "platform/file_read.h"

#include <cerrno>
#include <cstring>

#include "document/chart_quoted_text.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"

namespace {

// A circle of people is named up to this many; a list can make one of thousands.
constexpr std::size_t CycleNamesShown = 10;

// The rows of the New menu's submenus: orientation, then the cell sizes.
int sizeRow(int cellSize)
{
    // Row 1 names horizontal and row 5 vertical (see chartTemplateName); 16, 32 and 64 have rows
    // 2, 3 and 4, and every other size gives row 6.
    switch (cellSize) {
    case 16:
        return 2;
    case 32:
        return 3;
    case 64:
        return 4;
    default:
        return 6;
    }
}

ImportText refusalText(ChartRefusalKind kind)
{
    switch (kind) {
    case ChartRefusalKind::EmptyFile:
        return ImportText::EmptyFile;
    case ChartRefusalKind::FileTooLarge:
        return ImportText::FileTooLarge;
    case ChartRefusalKind::TooManyPeople:
        return ImportText::TooManyPeople;
    case ChartRefusalKind::MissingNameColumn:
        return ImportText::MissingNameColumn;
    case ChartRefusalKind::UnclosedQuote:
        return ImportText::UnclosedQuote;
    case ChartRefusalKind::EmptyName:
        return ImportText::EmptyName;
    case ChartRefusalKind::DuplicateId:
        return ImportText::DuplicateId;
    case ChartRefusalKind::ControlCharacterInId:
        return ImportText::ControlCharacterInId;
    case ChartRefusalKind::UnknownManager:
        return ImportText::UnknownManager;
    case ChartRefusalKind::Cycle:
        return ImportText::Cycle;
    case ChartRefusalKind::OverIndented:
        return ImportText::OverIndented;
    case ChartRefusalKind::UnevenIndent:
        return ImportText::UnevenIndent;
    case ChartRefusalKind::DoesNotFit:
        return ImportText::DoesNotFit;
    }
    // Reached only for a value outside the enum, since every listed kind returns above.
    return ImportText::EmptyFile;
}

} // namespace

std::string chartTemplateName(const TableTemplate& t)
{
    return std::string(catalogText(CatalogTable::LineMenu, t.vertical ? 5 : 1)) + " " +
           std::string(catalogText(CatalogTable::LineMenu, sizeRow(t.cellSize)));
}

std::string chartRefusalMessage(const ChartRefusal& refusal)
{
    std::string names;
    // A cycle is written as a loop: up to ten names joined by arrows, an ellipsis step when more
    // were given, then the first name again. Names A, B, C give A → B → C → A; twelve names give
    // the first ten, then → …, then → the first name.
    for (std::size_t i = 0; i < refusal.names.size() && i < CycleNamesShown; ++i) {
        if (!names.empty())
            names += " → ";
        names += quotedChartText(refusal.names[i]);
    }
    if (refusal.names.size() > CycleNamesShown)
        names += " → …";
    if (!refusal.names.empty())
        names += " → " + quotedChartText(refusal.names.front());
    // Every placeholder is passed whatever the kind, and the template is empty when the command id
    // names no template.
    const auto t = templateForCommand(refusal.templateCommandId);
    return importMessage(refusalText(refusal.kind),
                         {{"line", std::to_string(refusal.line)},
                          {"id", quotedChartText(refusal.id)},
                          {"names", names},
                          {"people", std::to_string(refusal.people)},
                          {"boxes", std::to_string(refusal.boxes)},
                          {"template", t ? chartTemplateName(*t) : std::string()}});
}

std::string chartWarningMessage(const ChartWarning& warning)
{
    // An unreadable photo takes precedence over a cut text; of the two cuts, a cut title takes
    // precedence over a cut name.
    if (warning.photoUnreadable)
        return importMessage(ImportText::PhotoUnreadable,
                             {{"line", std::to_string(warning.line)},
                              {"name", quotedChartText(warning.name)},
                              {"photo", quotedChartText(warning.photo)}});
    return importMessage(
        warning.titleCut ? ImportText::TitleCut : ImportText::NameCut,
        {{"line", std::to_string(warning.line)}, {"name", quotedChartText(warning.name)}});
}

std::string unreadableListMessage(const std::string& path, const FileReadResult& file)
{
    // A zero system error falls back to EIO so that strerror still gives a reason; a file that is
    // not regular gets its own text instead of the system's.
    const int error = file.systemError != 0 ? file.systemError : EIO;
    const std::string reason = file.error == FileReadError::NotRegularFile
                                   ? fileTargetText(FileTargetText::NotRegularFile, path)
                                   : fileErrorText(error, std::strerror(error));
    return importMessage(ImportText::Unreadable, {{"file", path}}) + "\r\n" + reason;
}

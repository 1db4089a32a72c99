#include "app/chart_import_messages.h"

#include "document/text_encoding.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"

namespace {

// The rows of the New menu's submenus: orientation, then the cell sizes.
int sizeRow(int cellSize)
{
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
    for (const std::string& name : refusal.names) {
        if (!names.empty())
            names += " → ";
        names += name;
    }
    if (!refusal.names.empty())
        names += " → " + refusal.names.front();
    const auto t = templateForCommand(refusal.templateCommandId);
    return importMessage(refusalText(refusal.kind),
                         {{"line", std::to_string(refusal.line)},
                          {"id", refusal.id},
                          {"names", names},
                          {"people", std::to_string(refusal.people)},
                          {"boxes", std::to_string(refusal.boxes)},
                          {"template", t ? chartTemplateName(*t) : std::string()}});
}

std::string chartWarningMessage(const ChartWarning& warning)
{
    // The name is quoted only as far as a reader needs to recognise it.
    constexpr std::size_t QuotedBytes = 80;
    std::string name = warning.name;
    if (name.size() > QuotedBytes)
        name = name.substr(0, utf8PrefixLength(name, QuotedBytes)) + "…";
    return importMessage(ImportText::NameCut,
                         {{"line", std::to_string(warning.line)}, {"name", name}});
}

/*
 * Turns CSV bytes into a list of people. The bytes are size-checked and converted to text, then
 * split into records with their starting line numbers. The header row maps the known column names
 * to positions, and each later record becomes one person. Every failure returns a refusal with its
 * kind and, where there is one, a line, and keeps no people.
 */
#include "document/chart_csv_reader.h"

#include "document/chart_list_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;
};

// Splits the text into records by RFC 4180: fields separated by commas, a quoted field may
// hold commas, doubled quotes and line breaks. An unclosed quote gives the line it opened on.
bool splitRecords(const std::string& text, std::vector<CsvRecord>& records, int& badLine)
{
    // record.line is the line the record starts on. line counts every newline, including those
    // inside quoted fields, so later records keep their true line numbers.
    CsvRecord record;
    std::string field;
    int line = 1;
    record.line = 1;
    bool inQuotes = false;
    int quoteLine = 0;
    bool fieldStarted = false;
    const auto endRecord = [&] {
        record.fields.push_back(std::move(field));
        field.clear();
        // A line holding only whitespace, or nothing, gives no record, but its line number is
        // still counted.
        const bool blank = record.fields.size() == 1 && trimmedField(record.fields.front()).empty();
        if (!blank)
            records.push_back(std::move(record));
        record = CsvRecord{};
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // Inside quotes, a doubled quote is one literal quote. A single quote ends
                // quoting, and any text after it is appended to the same field.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            // A quote opens quoting only at the start of a field or after nothing but whitespace,
            // which is dropped. Anywhere else it is kept as an ordinary character.
            if (!fieldStarted || trimmedField(field).empty()) {
                field.clear();
                inQuotes = true;
                quoteLine = line;
            } else {
                field += c;
            }
            fieldStarted = true;
            break;
        case ',':
            record.fields.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            break;
        // Carriage returns outside quotes are dropped, so CRLF endings split like LF. Inside
        // quotes they stay in the field.
        case '\r':
            break;
        case '\n':
            endRecord();
            ++line;
            record.line = line;
            break;
        default:
            field += c;
            fieldStarted = true;
            break;
        }
    }
    if (inQuotes) {
        badLine = quoteLine;
        return false;
    }
    // The last record needs no closing newline. An empty end, after a final newline, adds nothing.
    if (fieldStarted || !field.empty() || !record.fields.empty())
        endRecord();
    return true;
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::optional<Colour> parseColour(std::string_view text)
{
    // Only #RRGGBB with hex digits of either case is accepted; for example, #FF8000 gives 255,
    // 128, 0. Anything else leaves the person without a colour.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int value = 0;
    for (char c : text.substr(1)) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + digit;
    }
    return rgbColour((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

enum Column {
    IdColumn,
    NameColumn,
    ManagerColumn,
    TitleColumn,
    ColourColumn,
    PhotoColumn,
    ColumnCount
};

} // namespace

ChartList readChartCsv(std::string_view bytes)
{
    ChartList result;
    if (bytes.size() > MaxChartFileBytes) {
        result.refusal = chartRefusal(ChartRefusalKind::FileTooLarge);
        return result;
    }
    const std::string text = chartListText(bytes);
    std::vector<CsvRecord> records;
    int badLine = 0;
    if (!splitRecords(text, records, badLine)) {
        result.refusal = chartRefusal(ChartRefusalKind::UnclosedQuote, badLine);
        return result;
    }
    if (records.empty()) {
        result.refusal = chartRefusal(ChartRefusalKind::EmptyFile);
        return result;
    }

    constexpr std::array<std::string_view, ColumnCount> Headers = {"id",    "name",   "manager",
                                                                   "title", "colour", "photo"};
    std::array<int, ColumnCount> index;
    index.fill(-1);
    const CsvRecord& header = records.front();
    // Header names are trimmed and compared without case. The first column with a given name wins,
    // and color is taken as colour.
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = lowered(trimmedField(header.fields[i]));
        for (std::size_t k = 0; k < Headers.size(); ++k)
            if (name == Headers[k] && index[k] < 0)
                index[k] = static_cast<int>(i);
        if (name == "color" && index[ColourColumn] < 0)
            index[ColourColumn] = static_cast<int>(i);
    }
    if (index[NameColumn] < 0) {
        result.refusal = chartRefusal(ChartRefusalKind::MissingNameColumn, header.line);
        return result;
    }
    // A header with no rows below it is refused as an empty file, the same as a file with no
    // records.
    if (records.size() == 1) {
        result.refusal = chartRefusal(ChartRefusalKind::EmptyFile);
        return result;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // The check runs before each person is added. A list of exactly MaxChartPeople is
        // accepted, and only a record beyond it is refused, at that record's line.
        if (result.people.size() == MaxChartPeople) {
            result.people.clear();
            result.refusal = chartRefusal(ChartRefusalKind::TooManyPeople, record.line);
            return result;
        }
        // A column the header lacks, or a record with fewer fields, reads as empty.
        const auto field = [&](Column c) -> std::string_view {
            const int i = index[c];
            if (i < 0 || static_cast<std::size_t>(i) >= record.fields.size())
                return {};
            return trimmedField(record.fields[static_cast<std::size_t>(i)]);
        };
        ChartPerson person;
        person.line = record.line;
        // Ids are compared byte for byte, and a control character in one is invisible in any
        // message that names it; refusing them also keeps the ids made below apart.
        for (const Column c : {IdColumn, ManagerColumn}) {
            if (hasControlCharacter(field(c))) {
                result.people.clear();
                result.refusal = chartRefusal(ChartRefusalKind::ControlCharacterInId, record.line);
                result.refusal->id = field(c);
                return result;
            }
        }
        // A person without an id cannot be named as a manager; a control character, which no
        // id of the file holds, keeps such ids apart from real ones.
        person.id = std::string(field(IdColumn));
        if (person.id.empty())
            person.id = "\x01" + std::to_string(record.line);
        person.name = boxLine(field(NameColumn));
        // The manager id is kept as trimmed text, while the name, title and photo pass through
        // boxLine.
        person.managerId = field(ManagerColumn);
        person.title = boxLine(field(TitleColumn));
        person.colour = parseColour(field(ColourColumn));
        person.photo = boxLine(field(PhotoColumn));
        result.people.push_back(std::move(person));
    }
    return result;
}

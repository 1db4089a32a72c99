/*
 * Command-line tool that builds a table from the "h16" template, gives every cell the same
 * left-aligned two-word text, and saves it as a work file at the one path it is given. It exits
 * with 0 when the save succeeds, 1 when it fails and 2 on a wrong argument count. Anything the
 * save reports is printed to standard error instead of shown.
 */
#include "app/work_file_commands.h"
#include "document/cell_record.h"
#include "document/table_grid.h"
#include "document/table_template.h"
#include "document/undo_store.h"
#include "platform/message_service.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

namespace {
class PrintedMessages : public MessageService {
  public:
    // Prints the text and answers Ok at once, so a save that fails reports on stderr without
    // waiting for anyone.
    MessageAnswer showMessage(const std::string& text, const std::string&, MessageButtons) override
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        return MessageAnswer::Ok;
    }
    std::string chooseFile(const FileDialogRequest&) override { return {}; }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }
};
} // namespace

// Writes the start-up figure's table: Horizontal 16 pixels (46 x 65) with text in every
// cell.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-text-table OUT.qvtb\n");
        return 2;
    }
    TableGrid grid;
    UndoStore undo;
    createTable(grid, undo, *templateByName("h16"));
    for (int i = 0; i < grid.rows; ++i)
        for (int j = 0; j < grid.columns; ++j) {
            CellRecord& c = grid.at(i, j);
            c.inTable = 1;
            c.alignment = AlignLeft;
            assignCellText(c, u"ab cd");
        }
    PrintedMessages messages;
    return saveWorkFile(argv[1], grid, messages) ? 0 : 1;
}

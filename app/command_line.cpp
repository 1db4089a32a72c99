/*
 * Holds the table of headless commands and runs them. Each entry ties an option to what it needs
 * before running, the function that runs it and its help lines, so lookup, the --help text and
 * dispatch all read one array. wantsCommandLine decides from the arguments whether the process
 * runs a command or opens the editor. runCommandLine finds the entry, reads settings and sets the
 * language for any entry that needs more than nothing, then gives it the arguments after its
 * option and the two streams. Without an option, workFileFromArguments builds the name of the work
 * file the editor opens.
 */
#include "app/command_line.h"

#include "app/command_line_commands.h"
#include "app/command_line_support.h"
#include "app/export_list_command.h"
#include "app/program_version.h"
#include "app/work_file_commands.h"
#include "document/text_encoding.h"
#include "i18n/message_catalog.h"

#include <algorithm>
#include <array>

namespace {

// Needs nothing: writes the --help text to the output stream and succeeds.
int commandHelp(const CommandContext& context)
{
    std::fputs(commandLineUsage().c_str(), context.out);
    return 0;
}

// Prints the program name and ProgramVersion on one line to the output stream.
int commandVersion(const CommandContext& context)
{
    std::fprintf(context.out, "cuadrivista %s\n", ProgramVersion);
    return 0;
}

// A new command is one entry here (and its function). Help lines are printed as they stand.
constexpr std::array Commands{
    CommandLineCommand{
        "--new", CommandNeeds::Settings, commandNew,
        "  cuadrivista --new TEMPLATE OUT         create a table and save it as OUT\n"
        "                                         (TEMPLATE: h16 h24 h32 h64 v16 v24 "
        "v32 v64)\n"},
    CommandLineCommand{"--convert", CommandNeeds::Settings, commandConvert,
                       "  cuadrivista --convert OUT WORKFILE [--previous]\n"
                       "                                         read a work file (of the previous "
                       "format with\n"
                       "                                         --previous) and save it in the "
                       "current format\n"},
    CommandLineCommand{
        "--export-cut", CommandNeeds::Painting, commandExportCut,
        "  cuadrivista --export-cut OUT WORKFILE [--previous] [--scale N]\n"
        "                                         export the table as a picture: OUT "
        "ending in\n"
        "                                         .bmp writes a bitmap, .pdf a "
        "one-page A4 PDF\n"
        "                                         (vector, true size, scaled down only to "
        "fit),\n"
        "                                         .svg a vector SVG; --scale N (1 to 8) "
        "makes a\n"
        "                                         picture N times as wide and high; other\n"
        "                                         names the format their extension "
        "selects\n"
        "                                         (.jpg .png .gif .tif; JPEG for "
        "the rest)\n"},
    CommandLineCommand{"--export-many", CommandNeeds::Painting, commandExportMany,
                       "  cuadrivista --export-many DIR FORMAT WORKFILE... [--previous] "
                       "[--scale N]\n"
                       "                                         export each work file as "
                       "DIR/NAME.FORMAT\n"
                       "                                         (NAME: the work file's name "
                       "without its\n"
                       "                                         extension; FORMAT: bmp png jpg "
                       "gif tif pdf svg),\n"
                       "                                         one line per picture written; a "
                       "file that\n"
                       "                                         fails is reported, the others are "
                       "still written\n"},
    CommandLineCommand{"--render", CommandNeeds::Painting, commandRender,
                       "  cuadrivista --render OUT [WORKFILE [--previous]]\n"
                       "                                         save the whole canvas as the "
                       "editor shows it\n"
                       "                                         (a new Horizontal 32 pixels table "
                       "without a\n"
                       "                                         work file), in the format OUT's "
                       "extension selects\n"},
    CommandLineCommand{
        "--info", CommandNeeds::Settings, commandInfo,
        "  cuadrivista --info WORKFILE [--previous]\n"
        "                                         print the table's cell size, rows, "
        "columns and\n"
        "                                         separation\n"},
    // Painting, because the boxes are as wide as their measured names.
    CommandLineCommand{
        "--import-chart", CommandNeeds::Painting, commandImportChart,
        "  cuadrivista --import-chart LIST OUT [--template TEMPLATE]\n"
        "                                         lay out an organisation chart "
        "from a CSV (id,\n"
        "                                         name, manager, title, colour) or "
        "an indented\n"
        "                                         .txt outline and save it as OUT\n"},
    CommandLineCommand{
        "--update-chart", CommandNeeds::Painting, commandUpdateChart,
        "  cuadrivista --update-chart LIST WORKFILE [--dry-run] [--force]\n"
        "                                         lay the chart out again from a changed "
        "list,\n"
        "                                         each person's box keeping its look; "
        "prints who\n"
        "                                         joined, left, moved or changed title "
        "(--dry-run:\n"
        "                                         only that); --force removes what was added "
        "by\n"
        "                                         hand where the new chart needs its cells\n"},
    // Painting, because names and titles are told apart by how the cell's font breaks them.
    CommandLineCommand{"--export-list", CommandNeeds::Painting, commandExportList,
                       "  cuadrivista --export-list WORKFILE OUT.csv\n"
                       "                                         write the chart's boxes and "
                       "lines as a list\n"
                       "                                         (id, name, manager, title, "
                       "colour, photo)\n"},
    CommandLineCommand{"--help", CommandNeeds::Nothing, commandHelp,
                       "  cuadrivista --help | --version\n"},
    CommandLineCommand{"--version", CommandNeeds::Nothing, commandVersion, {}},
};

} // namespace

// The whole table in its declared order, which is also the order in which --help prints the
// entries.
std::span<const CommandLineCommand> commandLineCommands()
{
    return Commands;
}

const CommandLineCommand* findCommandLineCommand(std::string_view option)
{
    // An exact, case-sensitive match against each option in table order; the first entry with that
    // option wins, and null means no entry has it.
    const auto found = std::find_if(Commands.begin(), Commands.end(),
                                    [option](const auto& c) { return c.option == option; });
    return found == Commands.end() ? nullptr : &*found;
}

bool isCommandLineOption(const std::string& first)
{
    return findCommandLineCommand(first) != nullptr;
}

bool wantsCommandLine(const std::vector<std::string>& arguments)
{
    // An empty list opens the editor. A first argument such as -x that is no known option goes to
    // the command line, to be refused there, unless a file exists with the name
    // workFileFromArguments builds from all the arguments; in that case the editor opens it.
    if (arguments.empty())
        return false;
    if (isCommandLineOption(arguments[0]))
        return true;
    return arguments[0].starts_with('-') && !workFileExists(workFileFromArguments(arguments));
}

std::string commandLineUsage()
{
    std::string text =
        "Usage:\n"
        "  cuadrivista [WORKFILE]                 open the editor, with a work file\n";
    // Each entry adds its help lines as they stand; --version adds nothing, since the --help line
    // names both options.
    for (const CommandLineCommand& command : Commands)
        text += command.help;
    text += "Pictures and work files are replaced whole or not at all; an export never\n"
            "replaces a work file (.qvtb), a folder, a device or a pipe.\n";
    return text;
}

int runCommandLine(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err)
{
    // No arguments and an unknown first argument are both usage errors, reported on the error
    // stream before any settings are read.
    const CommandLineCommand* command =
        arguments.empty() ? nullptr : findCommandLineCommand(arguments[0]);
    if (!command)
        return usageError(err, arguments.empty() ? std::string("no command")
                                                 : "unknown option \"" + arguments[0] + "\"");
    CommandContext context;
    context.arguments.assign(arguments.begin() + 1, arguments.end());
    context.out = out;
    context.err = err;
    // Settings are read and the language set for every command that needs more than nothing, so
    // Settings and Painting commands print their messages in the chosen language. The offscreen
    // painting setup is left to the caller.
    if (command->needs != CommandNeeds::Nothing) {
        context.settings = readSettings(settingsPath());
        setCurrentLanguage(context.settings.language);
    }
    // The command's own result becomes the exit code: 0 when done, 1 when refused or failed.
    return command->run(context);
}

std::string workFileFromArguments(const std::vector<std::string>& arguments)
{
    // The arguments are joined with single blanks, then every double quote is dropped: My and
    // "Table.qvtb" give My Table.qvtb, the same as an unquoted path typed with a blank.
    std::string joined;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            joined += ' ';
        joined += arguments[i];
    }
    joined.erase(std::remove(joined.begin(), joined.end(), '"'), joined.end());
    // The result is cut to the prefix that utf8PrefixLength gives for 255.
    return joined.substr(0, utf8PrefixLength(joined, 255));
}

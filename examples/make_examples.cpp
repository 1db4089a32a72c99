#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "document/cell_record.h"
#include "platform/message_service.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QMouseEvent>

#include <cstdio>
#include <cstdlib>
#include <string>

// Makes the example work files with the editor itself: the real window, its command
// dispatch and its canvas handler, driven by clicks at canvas pixels. The text properties
// are written into the cells as the text dialog stores them on Accept.

namespace {

// Answers the save chooser with the file to write and the overwrite question with Yes; any
// other message means the script went wrong.
class ScriptedMessages : public MessageService {
  public:
    std::string saveAs;
    int unexpected = 0;

    MessageAnswer showMessage(const std::string& text, const std::string&,
                              MessageButtons buttons) override
    {
        if (buttons == MessageButtons::YesNo)
            return MessageAnswer::Yes;
        std::fprintf(stderr, "message: %s\n", text.c_str());
        ++unexpected;
        return MessageAnswer::Ok;
    }
    std::string chooseFile(const FileDialogRequest& request) override
    {
        return request.save ? saveAs : std::string();
    }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }
};

constexpr Colour rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}

struct Style {
    const char* font;
    int size;
    bool bold;
    Colour text;
    Colour back;
    std::int16_t alignment = AlignCentred;
};

class Script {
  public:
    Script(MainWindow& window) : w_(window), s_(window.state) {}

    void command(int id) { runCommand(w_, id); }

    void click(int row, int column)
    {
        const int pitchX = s_.grid->cellWidth + s_.grid->separation;
        const int pitchY = s_.grid->cellHeight + s_.grid->separation;
        const QPointF at(column * pitchX + pitchX / 2,
                         row * pitchY + pitchY / 2 + s_.view.viewOffsetY);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w_.canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w_.canvas, &release);
    }

    // A box of height x width cells: selected, made table cells, merged row by row and then
    // down the first column.
    void box(int row, int column, int height, int width)
    {
        command(1008);
        for (int r = row; r < row + height; ++r)
            for (int c = column; c < column + width; ++c)
                click(r, c);
        command(3300);
        if (width > 1)
            for (int r = row; r < row + height; ++r) {
                for (int c = column; c < column + width; ++c)
                    click(r, c);
                command(1010);
            }
        if (height > 1) {
            for (int r = row; r < row + height; ++r)
                click(r, column);
            command(1011);
        }
    }

    // A connector between two free cells of one row or one column.
    void line(int row1, int column1, int row2, int column2)
    {
        command(1008);
        click(row1, column1);
        click(row2, column2);
        command(3301);
    }

    void text(int row, int column, const std::u16string& text, const Style& style,
              std::int16_t numberFormat = 6, bool numeric = false)
    {
        CellRecord& c = s_.grid->at(row, column);
        assignText(c.fontName, style.font);
        c.fontSize = static_cast<std::int16_t>(style.size);
        c.bold = style.bold ? 1 : 0;
        c.italic = c.underline = c.strikeout = c.leading = 0;
        c.textColour = style.text;
        c.backColour = style.back;
        c.alignment = style.alignment;
        c.numberFormat = numberFormat;
        c.numericText = numeric ? 1 : 0;
        assignCellText(c, text);
        s_.modified = true;
    }

    bool save(ScriptedMessages& messages, const std::string& path)
    {
        messages.saveAs = path;
        command(1006);
        return !s_.modified;
    }

  private:
    MainWindow& w_;
    EditorState& s_;
};

// A small company: the managing director, four departments and two teams under each,
// joined by connector lines.
void organisationChart(Script& s)
{
    s.command(3303); // Horizontal, 32 pixels: 33 columns, 23 rows

    const Style head{"Liberation Serif", 16, true, rgb(255, 255, 255), rgb(31, 56, 100)};
    const Style departments[] = {
        {"Liberation Serif", 11, true, rgb(20, 40, 80), rgb(189, 215, 238)},
        {"Liberation Serif", 11, true, rgb(56, 87, 35), rgb(198, 224, 180)},
        {"Liberation Serif", 11, true, rgb(131, 60, 12), rgb(248, 203, 173)},
        {"Liberation Serif", 11, true, rgb(84, 48, 120), rgb(217, 200, 235)},
    };
    const char16_t* departmentNames[] = {u"Finance", u"Sales", u"Operations", u"People"};
    const char16_t* teamNames[][2] = {{u"Accounting", u"Treasury"},
                                      {u"Domestic", u"Export"},
                                      {u"Production", u"Logistics"},
                                      {u"Recruiting", u"Training"}};
    const Colour teamText[] = {rgb(31, 78, 121), rgb(56, 87, 35), rgb(197, 90, 17),
                               rgb(112, 48, 160)};

    // Boxes are an even number of cells wide, so that a connector, which runs along the
    // left edge of a column, meets them in the middle.
    s.box(1, 13, 3, 6);
    s.text(1, 13, u"Managing Director Ana Ruiz", head);

    // From the head down to the bar (drawn along the top of row 6), the bar across, and
    // down from it to each department.
    s.line(4, 16, 5, 16);
    s.line(6, 4, 6, 27);
    const int firstColumn[] = {1, 9, 17, 25};
    for (int d = 0; d < 4; ++d) {
        const int c = firstColumn[d];
        s.line(6, c + 3, 7, c + 3);
        s.box(8, c, 2, 6);
        s.text(8, c, departmentNames[d], departments[d]);
        for (int t = 0; t < 2; ++t) {
            const int row = 12 + t * 3;
            s.line(row - 2, c + 3, row - 1, c + 3);
            s.box(row, c + 1, 1, 4);
            s.text(row, c + 1, teamNames[d][t],
                   {"DejaVu Sans", 9, false, teamText[d], rgb(255, 255, 255)});
        }
    }
}

// Quarterly sales figures, each column in another number format.
void numberFormats(Script& s)
{
    s.command(3304); // Horizontal, 64 pixels: 17 columns, 12 rows
    const Style title{"Liberation Sans", 12, true, rgb(255, 255, 255), rgb(47, 84, 150)};
    const Style header{"Liberation Sans", 9, true, rgb(31, 56, 100), rgb(221, 235, 247)};
    const Style label{"Liberation Sans", 9, true, rgb(0, 0, 0), rgb(242, 242, 242), AlignLeft};
    const Style number{"DejaVu Sans Mono", 9, false, rgb(0, 0, 0), rgb(255, 255, 255), AlignRight};

    s.box(1, 0, 1, 16);
    s.text(1, 0, u"Sales by region, 2024: one column for each number format", title);
    const struct {
        std::int16_t format;
        const char16_t* name;
    } columns[] = {{1, u"English decimal"}, {2, u"English integer"}, {3, u"Plain, point"},
                   {4, u"Spanish decimal"}, {5, u"Spanish integer"}, {6, u"Plain, apostrophe"},
                   {7, u"Plain integer"}};
    s.box(2, 0, 1, 2);
    s.text(2, 0, u"Region", header);
    for (int k = 0; k < 7; ++k) {
        s.box(2, 2 + 2 * k, 1, 2);
        s.text(2, 2 + 2 * k, columns[k].name, header);
    }
    // Typed as the text dialog stores a numeric text: digits with a point for decimals.
    const struct {
        const char16_t* region;
        const char16_t* value;
    } rows[] = {{u"North", u"1234567.891"},
                {u"South", u"98765.5"},
                {u"East", u"-4321.125"},
                {u"West", u"1000000"},
                {u"Islands", u"2.5"}};
    for (int r = 0; r < 5; ++r) {
        s.box(3 + r, 0, 1, 2);
        s.text(3 + r, 0, rows[r].region, label);
        for (int k = 0; k < 7; ++k) {
            s.box(3 + r, 2 + 2 * k, 1, 2);
            s.text(3 + r, 2 + 2 * k, rows[r].value, number, columns[k].format, true);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-examples CHART.qvtb FORMATS.qvtb\n");
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    EditorState state;
    ScriptedMessages messages;
    MainWindow window(state, messages);
    initialiseMainWindow(window, {});
    Script script(window);

    organisationChart(script);
    const bool chart = script.save(messages, argv[1]);
    numberFormats(script);
    const bool formats = script.save(messages, argv[2]);
    if (!chart || !formats || messages.unexpected != 0) {
        std::fprintf(stderr, "make-examples: the script did not run cleanly\n");
        return 1;
    }
    return 0;
}

/*
 * Drives the editor with thousands of seeded random clicks, key presses, wheel notches and menu
 * commands. After each one it checks that the table is still sound, that nothing outside it was
 * touched and that the view stayed within a scroll range. RandomAnswers stands in for every
 * message box and chooser. RandomWork owns the window, its state and the one generator both draw
 * from, so a seed replays the same run. The test runs two seeds, each with half the wanted steps,
 * and stops at the first fault with the seed and step in the message.
 */
#include "app/canvas_handler.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "document/cell_marking.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "tests/support/table_soundness.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// Says No to every question and picks a file that does not exist, or cancels.
class RandomAnswers : public MessageService {
  public:
    explicit RandomAnswers(std::mt19937& random) : random_(random) {}
    // Boxes with only an Ok button get Ok and Yes/No questions get No; every other button set,
    // such as one offering save or discard, gets Cancel.
    MessageAnswer showMessage(const std::string&, const std::string&,
                              MessageButtons buttons) override
    {
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
    std::string chooseFile(const FileDialogRequest& request) override
    {
        // Save requests always get an empty answer, as a cancelled chooser, and open requests get
        // one about one time in four; the rest get a path of 5 or 300 letters under a folder that
        // does not exist.
        if (request.save || random_() % 4 == 0)
            return {};
        // Long enough, now and then, to be cut by the picture field.
        return "/nonexistent/" + std::string(random_() % 2 == 0 ? 5 : 300, 'p') + ".png";
    }
    std::optional<Colour> chooseColour(Colour, std::array<Colour, 16>&) override
    {
        return std::nullopt;
    }

  private:
    // Shared with RandomWork, so answers take draws from the same sequence as the steps and a seed
    // still fixes the whole run.
    std::mt19937& random_;
};

// Repeats weight the draw: an id listed five times is picked five times as often as one listed
// once.
const int Commands[] = {1010, 1010, 1010, 1011, 1011, 1011, 1012, 1020, 1021, 1025,
                        1050, 1051, 1051, 3300, 3300, 3300, 3300, 3301, 3301, 3301,
                        1008, 1008, 1008, 1008, 1008, 1009, 1022, 1112, 1015, 1016,
                        1070, 1071, 1073, 1081, 1082, 1110, 1085, 1095, 1090};
// Drawn from with pick(8), so this list must keep eight entries.
const int Templates[] = {3302, 3309, 3303, 3304, 3305, 3310, 3306, 3307};
// The letter key is one the scroll test shows leaves the view unchanged.
const Qt::Key Keys[] = {Qt::Key_Down, Qt::Key_Up,   Qt::Key_PageDown, Qt::Key_PageUp,
                        Qt::Key_End,  Qt::Key_Home, Qt::Key_Escape,   Qt::Key_A};

class RandomWork {
  public:
    // random_ is declared before messages_, so it is seeded before messages_ takes a reference to
    // it; the window is built only after both exist, since it is given state_ and messages_.
    RandomWork(unsigned seed) : random_(seed), messages_(random_)
    {
        window_ = std::make_unique<MainWindow>(state_, messages_);
        initialiseMainWindow(*window_, {});
        MainWindow* w = window_.get();
        // The text dialog stands in for the user: now and then it works the window while
        // it is open, and on Accept it writes the cell it was opened for, if that is still a
        // table cell.
        installCanvasHandler(*w,
                             {[this, w](int row, int column) {
                                  // depth_ lets only the outermost dialog work the window; a
                                  // nested step may open the dialog again, and without the guard
                                  // the openings could nest without limit.
                                  if (depth_ == 0 && pick(3) == 0) {
                                      ++depth_;
                                      for (int i = 0; i < 5; ++i)
                                          step();
                                      --depth_;
                                  }
                                  // Half the openings are turned down, as a user closing the
                                  // dialog unchanged.
                                  if (pick(2) == 0)
                                      return false;
                                  CellRecord& c = w->state.grid->at(row, column);
                                  // Steps taken while the dialog was open may have freed or merged
                                  // the cell, so the write only happens if it still lies inside
                                  // the grid and is a table cell.
                                  if (!insideTable(*w->state.grid, row, column) || c.inTable != 1)
                                      return false;
                                  assignCellText(c, u"Ventas 2024");
                                  c.textColour = 0x0000FF;
                                  c.alignment = AlignCentred;
                                  return true;
                              },
                              [] {}});
        // A template is applied first, so the steps start on a table rather than on an empty
        // canvas.
        runCommand(*w, Templates[pick(8)]);
    }

    void step()
    {
        // kind out of 1000 sets the odds: 35% cell clicks, 15% runs, 1.5% lines, 1.5% stray left
        // clicks, 3% right clicks, 10% keys, 3% wheel notches, 30.7% commands and 0.3% a fresh
        // template.
        const int kind = pick(1000);
        CanvasWidget* canvas = window_->canvas;
        if (kind < 350) {
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellPoint(pickCell()));
        } else if (kind < 500) {
            clickRun();
        } else if (kind < 515) {
            // Two cells of one row or column, then a line between them.
            const auto [row, column] = pickCell();
            // The second cell lies 1 to 3 cells further right or down, and may fall past the
            // table's edge.
            const bool across = pick(2) == 0;
            const int gap = 1 + pick(3);
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, cellPoint({row, column}));
            QTest::mouseClick(
                canvas, Qt::LeftButton, Qt::NoModifier,
                cellPoint({across ? row : row + gap, across ? column + gap : column}));
            runCommand(*window_, 3301);
        } else if (kind < 530) {
            // A point anywhere from (0, 0) to (1121, 935), on a cell or not.
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier,
                              QPoint(pick(1122), pick(936)));
        } else if (kind < 560) {
            QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier,
                              QPoint(pick(1122), pick(936)));
        } else if (kind < 660) {
            QTest::keyClick(canvas, Keys[pick(std::size(Keys))]);
        } else if (kind < 690) {
            // One notch of 120 either way, the same step the scroll test uses.
            const int angle = pick(2) == 0 ? 120 : -120;
            QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, angle),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &wheel);
        } else if (kind < 997) {
            runCommand(*window_, Commands[pick(std::size(Commands))]);
        } else {
            runCommand(*window_, Templates[pick(8)]);
        }
    }

    std::string fault() const
    {
        // The first fault found is kept: table rules, then cells outside the table, then the
        // scroll offset.
        std::string f = tableSoundnessFault(*state_.grid, state_.editing);
        if (f.empty())
            f = untouchedOutsideFault(*state_.grid);
        // Any offset outside -660 to 99 counts as a runaway scroll.
        if (f.empty() && (state_.view.viewOffsetY > 99 || state_.view.viewOffsetY < -660))
            f = "the view scrolled to " + std::to_string(state_.view.viewOffsetY);
        return f;
    }

    void closeColourDialogs()
    {
        // Right clicks and commands can leave dialogs open; closing them and then running deferred
        // deletions keeps their number from growing over a long run.
        for (QDialog* d : window_->findChildren<QDialog*>())
            d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs while window_ still exists; window_ is then destroyed before state_ and messages_,
    // which it was given.
    ~RandomWork() { closeColourDialogs(); }

  private:
    // n must not be zero; the result is 0 to n - 1.
    int pick(std::size_t n) { return static_cast<int>(random_() % n); }

    // Mostly a small corner, so that selections, marks and merges meet; now and then the
    // far edge of the table or just past it.
    std::pair<int, int> pickCell()
    {
        const TableGrid& g = *state_.grid;
        // Seven draws in eight land on rows and columns 0 to 5.
        if (pick(8) != 0)
            return {pick(6), pick(6)};
        // Otherwise the last row or column or one past it: with 20 rows, row 19 or 20.
        return {g.rows - 1 + pick(2), g.columns - 1 + pick(2)};
    }

    QPoint cellPoint(std::pair<int, int> cell)
    {
        const TableGrid& g = *state_.grid;
        // The random offset covers the whole pitch, so a click may land on the separation strip
        // between cells; viewOffsetY keeps the point on the same cell after scrolling.
        const int pitchX = g.cellWidth + g.separation;
        const int pitchY = g.cellHeight + g.separation;
        return {cell.second * pitchX + pick(static_cast<std::size_t>(pitchX)),
                cell.first * pitchY + pick(static_cast<std::size_t>(pitchY)) +
                    state_.view.viewOffsetY};
    }

    // Two to four neighbours along a row or down a column, as a user marks a run to merge.
    void clickRun()
    {
        auto [row, column] = pickCell();
        const bool across = pick(2) == 0;
        const int length = 2 + pick(3);
        // Each click moves one cell along; the run may cross the table's edge or a cell that is
        // not in the table.
        for (int i = 0; i < length; ++i) {
            QTest::mouseClick(window_->canvas, Qt::LeftButton, Qt::NoModifier,
                              cellPoint({row, column}));
            (across ? column : row) += 1;
        }
        // Three runs in five are followed at once by a command chosen by the run's direction.
        if (pick(5) < 3)
            runCommand(*window_, across ? 1010 : 1011);
    }

    std::mt19937 random_;
    RandomAnswers messages_;
    EditorState state_;
    std::unique_ptr<MainWindow> window_;
    // How deep the text dialog handler's own steps are nested.
    int depth_ = 0;
};

int stepsWanted()
{
    const char* steps = std::getenv("CUADRIVISTA_RANDOM_STEPS");
    // Unset gives 3000; atoi gives 0 for text that is no number, and then no steps run.
    return steps != nullptr ? std::atoi(steps) : 3000;
}

TEST(CanvasRandomWork, random_clicks_keys_and_commands_keep_the_table_sound)
{
    // Named by the process id, so runs in separate processes use separate folders.
    const fs::path dir = fs::temp_directory_path() / ("cv-random-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("CUADRIVISTA_CONFIG_DIR", dir.c_str(), 1);
    setCurrentLanguage(English);
    for (const unsigned seed : {7u, 1234u}) {
        // A fresh RandomWork per seed, so the second run does not inherit the first one's table.
        RandomWork work(seed);
        const int steps = stepsWanted() / 2;
        for (int i = 0; i < steps; ++i) {
            work.step();
            const std::string fault = work.fault();
            // ASSERT ends the test at the first fault; the seed and step are enough to replay it.
            ASSERT_EQ(fault, "") << "seed " << seed << ", step " << i;
            // Every 50 steps open dialogs are closed, so they do not pile up between checks.
            if (i % 50 == 0)
                work.closeColourDialogs();
        }
    }
    fs::remove_all(dir);
}

} // namespace

#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "app/type_in_place.h"
#include "bench/shown_text_table.h"
#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "ui/canvas_widget.h"
#include "ui/in_place_text_editor.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

using TextTableEditor = ShownTextTable;

// Opening the editor on a box from the call until the canvas has painted it; it is closed
// with Escape outside the timing.
void openInPlace(benchmark::State& st)
{
    TextTableEditor e;
    for (auto _ : st) {
        beginTypingInPlace(e.window, 5, 5);
        e.window.canvas->repaint();
        st.PauseTiming();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(inPlaceEditor(e.window), &escape);
        QApplication::processEvents();
        st.ResumeTiming();
    }
}
BENCHMARK(openInPlace)->Name("canvas/open_in_place")->Unit(benchmark::kMillisecond);

// One character typed into the open editor, from the key event until the canvas has painted
// it. The text is emptied again, outside the timing, before it reaches a cell's capacity.
void typeCharInPlace(benchmark::State& st)
{
    TextTableEditor e;
    beginTypingInPlace(e.window, 5, 5);
    e.window.canvas->repaint();
    InPlaceTextEditor* editor = inPlaceEditor(e.window);
    for (auto _ : st) {
        if (editor->toPlainText().size() >= 200) {
            st.PauseTiming();
            editor->setPlainText(QStringLiteral("ab cd"));
            editor->moveCursor(QTextCursor::End);
            e.window.canvas->repaint();
            st.ResumeTiming();
        }
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor, &key);
        e.window.canvas->repaint();
    }
}
BENCHMARK(typeCharInPlace)->Name("canvas/type_char_in_place")->Unit(benchmark::kMillisecond);

} // namespace

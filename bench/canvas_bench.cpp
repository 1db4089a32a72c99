#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/main_window.h"
#include "bench/shown_text_table.h"
#include "bench/silent_messages.h"
#include "document/cell_record.h"
#include "platform/message_service.h"
#include "ui/canvas_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

namespace {

using ShownEditor = ShownTextTable;

// One Down-arrow step, from the key event until the canvas and the vertical ruler have
// painted the moved picture.
void scrollStep(benchmark::State& st)
{
    ShownEditor e;
    for (auto _ : st) {
        if (e.state.view.viewOffsetY <= -561) {
            st.PauseTiming();
            e.state.view.viewOffsetY = 0;
            st.ResumeTiming();
        }
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(e.window.canvas, &down);
        e.window.canvas->repaint();
        e.window.verticalRuler->repaint();
    }
}
BENCHMARK(scrollStep)->Name("canvas/scroll_step")->Unit(benchmark::kMillisecond);

// One marking click (press and release) on a table cell, until the canvas has painted the
// new picture; the same cell is marked and unmarked in turn.
void markClick(benchmark::State& st)
{
    ShownEditor e;
    const QPointF at(5 * 17 + 8, 5 * 17 + 8);
    for (auto _ : st) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(e.window.canvas, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(e.window.canvas, &release);
        e.window.canvas->repaint();
    }
}
BENCHMARK(markClick)->Name("canvas/mark_click")->Unit(benchmark::kMillisecond);

} // namespace

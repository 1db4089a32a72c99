#pragma once

#include "app/menu_bar.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CanvasWidget;
class MessageService;
class QLabel;
class QComboBox;
class QPushButton;
class QScrollBar;
class QToolBar;
struct EditorState;
struct RecoveryKeeper;

// The editor's one window: menu bar, canvas, the two rulers and the ruler button on a client
// area of 1155 x 990 at the start, resizable, with scroll bars where the page does not fit. The
// window holds the controls and the current menu items; the editor state and the message service
// belong to the caller and outlive the window.
class MainWindow : public QMainWindow {
  public:
    MainWindow(EditorState& state, MessageService& messages);
    // Detaches the hooks the window gave the editor state.
    ~MainWindow() override;

    EditorState& state;
    MessageService& messages;
    CanvasWidget* canvas = nullptr;
    QLabel* horizontalRuler = nullptr;
    QLabel* verticalRuler = nullptr;
    QPushButton* rulerButton = nullptr;
    MenuItems menuItems;
    // The tool bar under the menus, and the tool hint and pointer cell of the status bar.
    QToolBar* toolBar = nullptr;
    QLabel* toolHint = nullptr;
    QLabel* pointerCell = nullptr;
    // The zoom of the canvas in percent, its box in the status bar, and the scroll bars of
    // the canvas (the vertical one moves the view offset, the horizontal one the canvas).
    int zoomPercent = 100;
    QComboBox* zoomBox = nullptr;
    QScrollBar* verticalScroll = nullptr;
    QScrollBar* horizontalScroll = nullptr;
    // The rulers show zoomed strips rather than the rasters as drawn.
    bool rulersZoomed = false;
    // Set while a scroll step shows the table bitmap painted last at a new offset.
    bool showingScrollStep = false;
    // Keys of the canvas other than Escape, for the canvas handler; true when handled.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> canvasKeys;
    // Local files dropped on the window, with the point under the drop on the canvas.
    std::function<void(const std::vector<std::string>& files, int x, int y)> filesDropped;
    // Set once the window has ended (Exit, or a confirmed Escape or close request); the
    // caller then ends the program.
    bool ended = false;
    std::function<void()> onEnded;
    // Keeps the recovery copy of unsaved changes, once started (the editor does).
    std::unique_ptr<RecoveryKeeper> recovery;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// Where the window goes: centred on the available area, or at its top-left corner when the
// window is larger, so that the title and the menu bar stay reachable.
QPoint mainWindowPosition(const QRect& available, const QSize& frame);

// Builds the window, its controls and its menu bar in the current language, and gives the
// editor its start values; a command-line work file (empty for none) is opened at the end.
// The window is not shown.
void initialiseMainWindow(MainWindow& window, const std::string& commandLineFile);
// Opens the work file named on the command line (nothing for an empty name).
void openCommandLineFile(MainWindow& window, const std::string& commandLineFile);

// Shows on the canvas the top of the screen buffer as it is now.
void showScreenBufferOnCanvas(MainWindow& window);

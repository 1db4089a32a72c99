/*
 * Builds and runs the editor's main window. The constructor creates the client area, canvas,
 * rulers and ruler button, sends Escape to askToLeave and other canvas keys to canvasKeys, then
 * installs the canvas handler, menu bar, window bars, canvas area and keyboard cursor. Drag and
 * drop takes local files only, and a drop reaches filesDropped at its canvas point, while a
 * window-manager close goes through confirmLeaving. initialiseMainWindow gives the editor state
 * its start values and ruler rasters, hooks its showOnCanvas and onSnapshot to this window (the
 * destructor unhooks them) and ends by opening the command-line file.
 */
#include "app/main_window.h"

#include "app/canvas_area.h"
#include "app/canvas_handler.h"
#include "app/canvas_zoom.h"
#include "app/command_table.h"
#include "app/document_commands.h"
#include "app/editor_state.h"
#include "app/keyboard_cursor.h"
#include "app/recovery_keeper.h"
#include "app/type_in_place.h"
#include "app/window_bars.h"
#include "app/work_file_commands.h"
#include "i18n/message_catalog.h"
#include "platform/message_service.h"
#include "render/page_frame.h"
#include "ui/canvas_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int ClientWidth = StartClientWidth;
constexpr int ClientHeight = StartClientHeight;
// Thickness in pixels of both ruler rasters made in initialiseMainWindow: the width of the
// vertical one and the height of the horizontal one.
constexpr int RulerDepth = 21;

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString path = QString(":/icons/app-%1.png").arg(size);
        // Loading the pixmap tests that the sized resource exists, so only sizes present in the
        // resources are added to the icon.
        if (!QPixmap(path).isNull())
            icon.addFile(path);
    }
    // The single fallback resource is tried only when none of the sized files loaded.
    if (icon.isNull() && !QPixmap(":/#200").isNull())
        icon.addFile(":/#200");
    return icon;
}

QLabel* pictureControl(QWidget* parent, const QRect& place, const QString& name)
{
    // The label is owned by parent through Qt's parent-child tree; the constructor passes an empty
    // QRect because the client area places the controls later.
    auto* control = new QLabel(parent);
    control->setGeometry(place);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    control->setAccessibleName(name);
    return control;
}

} // namespace

MainWindow::MainWindow(EditorState& editorState, MessageService& messageService)
    : state(editorState), messages(messageService)
{
    // Work files and pictures can be dropped on the window.
    setAcceptDrops(true);
    // The client area starts at its classic size; the window can be resized and maximised.
    // The close button asks as Escape does, so the window manager's close is never ignored.
    auto* client = new CanvasArea(this);
    client->resize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    setMinimumSize(320, 240);
    setWindowIcon(applicationIcon());

    // The places of the controls follow the client area's size (app/canvas_area.cpp).
    canvas = new CanvasWidget(client);
    horizontalRuler = pictureControl(client, QRect(), "Horizontal ruler");
    verticalRuler = pictureControl(client, QRect(), "Vertical ruler");
    rulerButton = new QPushButton(client);
    rulerButton->setAccessibleName("Ruler kind");
    // With no focus, clicking the button leaves keyboard focus on the canvas, whose onKeyPress
    // handles Escape and the canvas keys.
    rulerButton->setFocusPolicy(Qt::NoFocus);
    // Goes through the same runCommand path as a menu item with that id.
    connect(rulerButton, &QPushButton::clicked, this, [this] { runCommand(*this, 1111); });

    // Escape is caught before canvasKeys sees it, so the canvas handler cannot take it over; with
    // no canvasKeys installed, every other key reports unhandled.
    canvas->onKeyPress = [this](int key, Qt::KeyboardModifiers modifiers) {
        if (key == Qt::Key_Escape) {
            askToLeave(*this);
            return true;
        }
        return canvasKeys ? canvasKeys(key, modifiers) : false;
    };
    // Canvas handler (mouse tools, scroll keys, wheel): installed here, built in
    // app/canvas_handler.cpp.
    installCanvasHandler(*this);
    // Each item runs runCommand on this window; buildMenuBar connects the items with the window as
    // context, so their queued calls end with it.
    menuItems = buildMenuBar(
        *this, state.settings.favouriteBackground, [this](int id) { runCommand(*this, id); },
        state.settings.recentFiles);
    buildWindowBars(*this);
    buildCanvasArea(*this);
    installKeyboardCursor(*this);
}

// Both hooks capture a raw pointer to this window in initialiseMainWindow; clearing them keeps the
// editor state, which outlives the window, from calling into a destroyed one.
MainWindow::~MainWindow()
{
    state.view.showOnCanvas = nullptr;
    state.undo.onSnapshot = nullptr;
}

namespace {

// Empty for null data or data without URLs; non-local URLs are skipped, so a drag of only remote
// links is refused by the enter and move handlers.
std::vector<std::string> localFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    return files;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Once the window has ended, nothing dragged over it is accepted.
    if (!ended && !localFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!ended && !localFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    // The files are read before the checks so that an empty list and a missing filesDropped both
    // leave the drop unaccepted.
    const std::vector<std::string> files = localFiles(event->mimeData());
    if (ended || files.empty() || !filesDropped)
        return;
    event->acceptProposedAction();
    // The drop point is mapped from window coordinates into the canvas widget, then through toView
    // into the coordinates filesDropped is given.
    const QPoint at = canvas->toView(canvas->mapFrom(this, event->position()));
    filesDropped(files, at.x(), at.y());
}

// Once ended, a close goes through without asking again.
void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close (Alt+F4, the taskbar) asks as Escape does, and keeps the
    // preferences as Exit does.
    if (ended) {
        event->accept();
        return;
    }
    // A text being typed in place is part of the table the question is about.
    keepTypingInPlace(*this);
    if (confirmLeaving(*this)) {
        event->accept();
        endWindow(*this);
        return;
    }
    // Ignoring the event keeps the window open when the user declines to leave.
    event->ignore();
}

// Example: available 0,0 1920x1080 and frame 1200x1000 give (360, 40); a frame 2000x900 goes to
// the top-left because one dimension alone is too large.
QPoint mainWindowPosition(const QRect& available, const QSize& frame)
{
    if (frame.width() > available.width() || frame.height() > available.height())
        return available.topLeft();
    return {available.x() + (available.width() - frame.width()) / 2,
            available.y() + (available.height() - frame.height()) / 2};
}

void showScreenBufferOnCanvas(MainWindow& w)
{
    w.canvas->showImage(rasterImage(w.state.view.screenBuffer));
    // The flag given is false only while a scroll step is being shown.
    showTableAtZoom(w, !w.showingScrollStep);
}

void initialiseMainWindow(MainWindow& w, const std::string& commandLineFile)
{
    EditorState& s = w.state;
    // The charset code is copied to the painter and turned into flags before showCharsetChecks
    // reads those flags.
    s.editing.copyConfig = s.settings.copySwitches;
    s.painter.charsetCode = s.settings.charsetCode;
    charsetFlagsFromCode(s);
    showCharsetChecks(s, w.menuItems);
    refreshDocumentState(w);
    // Fifteen iterations match CopyConfigItems, whose order is that of the copy switches, so
    // switch k drives item CopyConfigItems[k].
    for (int k = 0; k < 15; ++k)
        setItemState(w.menuItems, CopyConfigItems[k],
                     s.editing.copyConfig[k] != 0 ? ItemChecked : ItemEnabled);
    s.editing.selectAllOn = false;
    s.painter.exportMode = false;
    s.painter.markCutText = true;
    s.undo.busy = 1;
    // The folder is kept with a trailing slash and is also the starting lastFolder.
    s.programFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    clearRaster(s.view.screenBuffer, White);
    s.verticalRulerBitmap = createRaster(RulerDepth, CanvasSize);
    s.verticalRulerBuffer = createRaster(RulerDepth, CanvasSize);
    clearRaster(s.verticalRulerBitmap, White);
    clearRaster(s.verticalRulerBuffer, White);
    s.horizontalRuler = createRaster(1123, RulerDepth);
    clearRaster(s.horizontalRuler, White);
    s.lastFolder = s.programFolder;
    // Only values above 3 are reset to 1; 0 to 3 are kept.
    if (s.settings.rulerKind > 3)
        s.settings.rulerKind = 1;
    // The paper colour is given before the first ruler drawing, so that a ruler kind that
    // draws nothing leaves a white strip rather than a black one.
    s.grid->paperColour = White;
    s.grid->lineColour = Black;
    s.grid->lineThickness = 1;
    redrawRulers(w);

    s.grid->separation = 0;
    s.leftTool = 1;
    s.rightTool = 1;
    s.editing.marks = MarkSequence{};
    s.tableOpen = false;
    s.authorOpen = false;
    s.editing.copyAvailable = false;
    s.modified = false;
    // Greyed until a table is opened; see TableCommands for the list.
    for (const int id : TableCommands)
        setItemState(w.menuItems, id, ItemGreyed);
    s.view.viewOffsetX = 0;
    s.view.viewOffsetY = 0;

    // The hooks capture this raw pointer, which the destructor's reset of both hooks keeps from
    // dangling.
    MainWindow* window = &w;
    s.view.showOnCanvas = [window](const Raster&) { showScreenBufferOnCanvas(*window); };
    // 1051 is the item that shortcutFor gives the Undo key, enabled whenever the undo state takes
    // a snapshot.
    s.undo.onSnapshot = [window] { setItemState(window->menuItems, 1051, ItemEnabled); };
    // The first show comes after showOnCanvas is set, so later redraws of the screen buffer reach
    // the canvas the same way.
    showScreenBufferOnCanvas(w);
    w.canvas->setFocus();
    // Opened last, once the window, menus and hooks are all in place.
    openCommandLineFile(w, commandLineFile);
}

void openCommandLineFile(MainWindow& w, const std::string& commandLineFile)
{
    EditorState& s = w.state;
    if (commandLineFile.empty())
        return;
    // The name is cut to its first 255 characters; a 300-character path keeps 255 for both the
    // existence check and the load.
    s.currentWorkFile = commandLineFile.substr(0, 255);
    if (!workFileExists(s.currentWorkFile)) {
        // The message puts the path between catalog rows 1 and 2, on lines split by CR LF, and the
        // file is not loaded.
        w.messages.showMessage(
            std::string(catalogText(CatalogTable::WorkFileMsgs, 1)) + "\r\n" + s.currentWorkFile +
                "\r\n" + std::string(catalogText(CatalogTable::WorkFileMsgs, 2)),
            std::string(catalogText(CatalogTable::ProgrammerTitle)), MessageButtons::Ok);
        return;
    }
    // A nonzero result means the file loaded; on zero nothing more is done here.
    if (loadWorkFile(s.currentWorkFile, *s.grid, s.undo, w.messages) != 0) {
        showNewDocument(w);
        // Cleared after showNewDocument, so the opened file starts unchanged whatever that call
        // left in modified.
        s.modified = false;
        tableFileChanged(w, s.currentWorkFile);
    }
}

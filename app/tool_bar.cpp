/*
 * Builds the main window's tool bar from three fixed tables of command ids and tooltip texts, and
 * keeps each button showing the state of the menu item that has the same id. buildToolBar adds the
 * buttons in separated groups, storing each id in the action's data, and then calls
 * refreshToolBar. refreshToolBar sets the translated texts, refills the drop-down menus of New and
 * Export, and connects each matching menu item's changed signal so that its enabled and checked
 * state is copied onto the button. toolBarAction and showToolBarStates find buttons again by that
 * data id, and all three do nothing when the window has no bar.
 */
#include "app/tool_bar.h"

#include "app/command_table.h"
#include "app/import_chart_menu_command.h"
#include "app/main_window.h"
#include "app/menu_bar.h"
#include "app/tool_bar_icons.h"
#include "i18n/bar_texts.h"
#include "i18n/message_catalog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <string_view>

namespace {

// Two commands of the Table and Organization chart menus that arrive with their own items.
constexpr int MakeBoxCommand = 3314;
constexpr int ConnectBoxesCommand = 3315;
// New and Export open a menu of their choices; the id only names the button.
constexpr int NewButton = 3302;
// The same id is listed inside the Export drop-down, so menuItemOf finds that item and the Export
// button copies its state.
constexpr int ExportButton = 1023;

// One tool bar entry: its command id, which is kept in the action's data, and the bar text that
// serves as both the button's text and its tooltip.
struct Button {
    int id;
    BarText tip;
};

// Each of these two tables becomes its own QActionGroup of checkable buttons; a group is exclusive
// by default, so checking one tool unchecks the others in that group only.
constexpr Button LeftTools[] = {{1008, BarText::CellSelectorTip},
                                {1009, BarText::EditTextTip},
                                {1022, BarText::InsertImageTip},
                                {1112, BarText::InsertIconTip}};
constexpr Button RightTools[] = {{1015, BarText::CaptureColourTip},
                                 {1016, BarText::FavouriteColoursTip}};
// Listed in bar order; buildToolBar puts a separator before the Undo entry (1051), before
// MakeBoxCommand and before ImportChartItem.
constexpr Button Commands[] = {{NewButton, BarText::NewTip},
                               {1007, BarText::OpenTip},
                               {SaveItem, BarText::SaveTip},
                               {1051, BarText::UndoTip},
                               {RedoItem, BarText::RedoTip},
                               {MakeBoxCommand, BarText::MakeBoxTip},
                               {ConnectBoxesCommand, BarText::ConnectBoxesTip},
                               {ImportChartItem, BarText::ImportChartTip},
                               {ExportButton, BarText::ExportTip}};

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

// The length is passed explicitly because a string_view need not end in a null character.
QString catalog(CatalogTable table, int row)
{
    const std::string_view t = catalogText(table, row);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Searches the three tables in turn; an id that none of them holds gets the bar's title text.
BarText tipOf(int id)
{
    for (const Button& b : LeftTools)
        if (b.id == id)
            return b.tip;
    for (const Button& b : RightTools)
        if (b.id == id)
            return b.tip;
    for (const Button& b : Commands)
        if (b.id == id)
            return b.tip;
    return BarText::ToolBarTitle;
}

bool opensMenu(int id)
{
    return id == NewButton || id == ExportButton;
}

// The text is left empty here and filled in by refreshToolBar. New and Export get InstantPopup, so
// a click opens their menu, and they are returned before any command is connected to them.
QAction* addButton(MainWindow& w, QToolBar* bar, int id)
{
    QAction* action = bar->addAction(toolBarIcon(id), {});
    action->setData(id);
    if (opensMenu(id)) {
        action->setMenu(new QMenu(bar));
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
        return action;
    }
    MainWindow* window = &w;
    // Queued as the menu items are, so that a command that rebuilds the bars never runs
    // inside a signal of an action it replaces.
    QObject::connect(
        action, &QAction::triggered, bar, [window, id] { runCommand(*window, id); },
        Qt::QueuedConnection);
    return action;
}

// The item whose state the button shows; Export shows the state of its bitmap export, which
// every export and Print in its menu share.
QAction* menuItemOf(const MainWindow& w, int id)
{
    // Null when the menu bar holds no item with this id; every caller then skips the button.
    const auto found = w.menuItems.find(id);
    return found == w.menuItems.end() ? nullptr : found->second;
}

// The checked state is copied only onto checkable buttons, so command buttons follow only whether
// the item is enabled.
void copyState(QAction* from, QAction* to)
{
    to->setEnabled(from->isEnabled());
    if (to->isCheckable())
        to->setChecked(from->isChecked());
}

// Adds the menu bar's own QAction objects, so a choice in the drop-down is the menu item itself.
// Ids with no item are skipped without notice.
void fillMenu(QMenu* menu, const MainWindow& w, std::initializer_list<int> ids)
{
    for (const int id : ids)
        if (QAction* item = menuItemOf(w, id))
            menu->addAction(item);
}

// Cleared first because this runs again after every rebuild of the menu bar; each of the two
// submenus is filled with four items.
void rebuildNewMenu(MainWindow& w, QMenu* menu)
{
    menu->clear();
    QMenu* across = menu->addMenu(catalog(CatalogTable::LineMenu, 1));
    fillMenu(across, w, {3302, 3309, 3303, 3304});
    QMenu* upright = menu->addMenu(catalog(CatalogTable::LineMenu, 5));
    fillMenu(upright, w, {3305, 3310, 3306, 3307});
}

} // namespace

QToolBar* buildToolBar(MainWindow& w)
{
    auto* bar = new QToolBar(&w);
    bar->setObjectName("toolBar");
    // The window has a fixed size: the bar stays where it is.
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(24, 24));
    bar->setFocusPolicy(Qt::NoFocus);
    w.addToolBar(Qt::TopToolBarArea, bar);
    // Must be set before refreshToolBar below, which returns at once while the window has no bar.
    w.toolBar = bar;

    auto* left = new QActionGroup(bar);
    for (const Button& b : LeftTools) {
        QAction* action = addButton(w, bar, b.id);
        action->setCheckable(true);
        left->addAction(action);
    }
    bar->addSeparator();
    auto* right = new QActionGroup(bar);
    for (const Button& b : RightTools) {
        QAction* action = addButton(w, bar, b.id);
        action->setCheckable(true);
        right->addAction(action);
    }
    bar->addSeparator();
    for (const Button& b : Commands) {
        if (b.id == 1051 || b.id == MakeBoxCommand || b.id == ImportChartItem)
            bar->addSeparator();
        addButton(w, bar, b.id);
    }
    refreshToolBar(w);
    return bar;
}

// Separators carry no data, so the validity check skips them before any id is compared.
QAction* toolBarAction(const MainWindow& w, int commandId)
{
    if (!w.toolBar)
        return nullptr;
    for (QAction* action : w.toolBar->actions())
        if (action->data().isValid() && action->data().toInt() == commandId)
            return action;
    return nullptr;
}

void refreshToolBar(MainWindow& w)
{
    if (!w.toolBar)
        return;
    w.toolBar->setWindowTitle(qText(barText(BarText::ToolBarTitle)));
    for (QAction* action : w.toolBar->actions()) {
        if (!action->data().isValid())
            continue;
        const int id = action->data().toInt();
        const QString tip = qText(barText(tipOf(id)));
        action->setText(tip);
        action->setToolTip(tip);
        // New continues here, so its state is never copied and no connection is made for it.
        if (id == NewButton) {
            rebuildNewMenu(w, action->menu());
            continue;
        }
        // Export is refilled and then falls through, because its id matches the bitmap export item
        // it takes its state from.
        if (id == ExportButton) {
            action->menu()->clear();
            fillMenu(action->menu(), w,
                     {1104, 1023, ExportPngItem, ExportPdfItem, ExportSvgItem, PrintItem});
        }
        QAction* item = menuItemOf(w, id);
        if (!item)
            continue;
        copyState(item, action);
        // The shortcut is added to the tooltip only for buttons that run a command directly, not
        // for those that open a menu.
        if (item->shortcut().isEmpty() == false && !opensMenu(id))
            action->setToolTip(
                QString("%1 (%2)").arg(tip, item->shortcut().toString(QKeySequence::NativeText)));
        // The item's state reaches the button however it was set: a command, a snapshot
        // enabling Undo, a menu rebuild. The connection ends with the item.
        QObject::connect(item, &QAction::changed, action,
                         [item, action] { copyState(item, action); });
    }
}

// Copies each state once, without making connections; buttons with no matching item keep their
// current state.
void showToolBarStates(MainWindow& w)
{
    if (!w.toolBar)
        return;
    for (QAction* action : w.toolBar->actions())
        if (action->data().isValid())
            if (QAction* item = menuItemOf(w, action->data().toInt()))
                copyState(item, action);
}

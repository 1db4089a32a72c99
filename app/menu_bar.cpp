/*
 * Builds the editor's Qt menu bar and keeps its items as a map from command id to QAction.
 * Builder::add creates each action, gives it the shortcut from shortcutFor (Redo gets two), a
 * picture from the resources, and a queued connection that calls onCommand with its id.
 * setItemState and itemState translate the numeric states 0, 3 and 8 to and from the action's
 * enabled and checked flags. The charset functions keep state.charsetFlags with exactly one flag
 * set at the index of the matching CharsetCodes entry and mirror it as checks on items 1090 to
 * 1103.
 */
#include "app/menu_bar.h"

#include "app/box_commands.h"
#include "app/editor_state.h"
#include "app/export_list_command.h"
#include "app/import_chart_menu_command.h"
#include "i18n/box_texts.h"
#include "i18n/chart_list_texts.h"
#include "i18n/editor_texts.h"
#include "i18n/export_texts.h"
#include "i18n/help_texts.h"
#include "i18n/import_texts.h"
#include "i18n/message_catalog.h"
#include "i18n/zoom_texts.h"
#include "platform/raster.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <string_view>

namespace {

// Row 1 by default; the string_view is converted with its explicit size, so the catalog text need
// not end in a terminator.
QString text(CatalogTable table, int row = 1)
{
    const std::string_view t = catalogText(table, row);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Pictures come from the program's resources; a missing one leaves the item without.
void setPicture(QAction* action, const char* name)
{
    const QPixmap picture(QString(":/") + name);
    if (!picture.isNull())
        action->setIcon(QIcon(picture));
}

QKeySequence shortcutFor(int id)
{
    // Ids without a case get an empty sequence, that is no shortcut; Redo's two keys are set in
    // Builder::add instead.
    switch (id) {
    case 1007:
        return QKeySequence(QKeySequence::Open);
    case SaveItem:
        return QKeySequence(QKeySequence::Save);
    case 1006:
        // The standard key for "save as" is empty on desktops without a theme that names it.
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    case 1051:
        return QKeySequence(QKeySequence::Undo);
    case 1020:
        return QKeySequence(QKeySequence::Copy);
    case 1021:
        return QKeySequence(QKeySequence::Paste);
    case 1025:
        return QKeySequence(Qt::Key_Delete);
    case 1050:
        return QKeySequence(QKeySequence::SelectAll);
    case 1002:
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    case MakeBoxItem:
        return QKeySequence(Qt::CTRL | Qt::Key_M);
    case ConnectBoxesItem:
        return QKeySequence(Qt::CTRL | Qt::Key_L);
    case PrintItem:
        return QKeySequence(QKeySequence::Print);
    default:
        return {};
    }
}

// Holds a reference to the caller's onCommand and the context object; it lives only during
// buildMenuBar.
struct Builder {
    MenuItems& items;
    const std::function<void(int)>& onCommand;
    QObject* context;

    QAction* add(QMenu* menu, int id, const QString& label, const char* picture = nullptr)
    {
        QAction* action = menu->addAction(label);
        // setShortcuts gives Redo both Ctrl+Y and Ctrl+Shift+Z; every other id takes the single
        // sequence from shortcutFor.
        if (id == RedoItem)
            action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        else
            action->setShortcut(shortcutFor(id));
        if (picture)
            setPicture(action, picture);
        // The copy matters: onCommand is a reference that may be to a temporary ending with
        // buildMenuBar, while the connection lives as long as the action.
        const std::function<void(int)> command = onCommand;
        // Queued, so that the command runs after the menu has closed, as a menu command
        // arrives on the platforms it was first written for; a command may rebuild the bar.
        QObject::connect(
            action, &QAction::triggered, context, [command, id] { command(id); },
            Qt::QueuedConnection);
        // A second add with the same id replaces the map entry, leaving the earlier action in its
        // menu but out of items.
        items[id] = action;
        return action;
    }
};

} // namespace

// A 16 by 16 white raster with a 16-pixel box from 0 to 15, black outline and the colour as fill,
// rounded by 2.
QImage colourSwatch(Colour colour)
{
    Raster swatch = createRaster(16, 16);
    clearRaster(swatch, White);
    setPen(swatch, 1, PenStyle::Solid);
    drawBox(swatch, 0, 0, 15, 15, Black, BoxFill::Solid, colour, 2);
    // copy() gives the QImage pixels of its own, so it does not depend on swatch, which ends at
    // the return.
    return rasterImage(swatch).copy();
}

MenuItems buildMenuBar(QMainWindow& window, Colour favouriteBackground,
                       const std::function<void(int)>& onCommand,
                       const std::vector<std::string>& recentFiles)
{
    MenuItems items;
    // Created without a parent; setMenuBar at the end hands it to the window, which then owns it.
    auto* bar = new QMenuBar;
    Builder b{items, onCommand, &window};

    QMenu* operations = bar->addMenu(text(CatalogTable::OperationsMenu, 1));
    QMenu* newMenu = operations->addMenu(text(CatalogTable::OperationsMenu, 2));
    setPicture(newMenu->menuAction(), "#800");
    QMenu* across = newMenu->addMenu(text(CatalogTable::LineMenu, 1));
    QMenu* upright = newMenu->addMenu(text(CatalogTable::LineMenu, 5));
    // Both submenus share labels by index: for i = 1, across item 3309 and upright item 3310 are
    // both labelled with LineMenu row 6.
    const int sizeRows[4] = {2, 6, 3, 4};
    const int acrossIds[4] = {3302, 3309, 3303, 3304};
    const int uprightIds[4] = {3305, 3310, 3306, 3307};
    for (int i = 0; i < 4; ++i)
        b.add(across, acrossIds[i], text(CatalogTable::LineMenu, sizeRows[i]));
    for (int i = 0; i < 4; ++i)
        b.add(upright, uprightIds[i], text(CatalogTable::LineMenu, sizeRows[i]));
    operations->addSeparator();
    b.add(operations, 1007, text(CatalogTable::OperationsMenu, 3), "#801");
    operations->addSeparator();
    b.add(operations, 1027, text(CatalogTable::OperationsMenu, 4), "#801");
    operations->addSeparator();
    b.add(operations, SaveItem, QString::fromStdString(editorText(EditorText::SaveItem)), "#802");
    b.add(operations, 1006, text(CatalogTable::OperationsMenu, 5), "#802");
    operations->addSeparator();
    b.add(operations, 1104, text(CatalogTable::OperationsMenu, 11), "#816");
    operations->addSeparator();
    b.add(operations, 1023, text(CatalogTable::OperationsMenu, 7), "#816");
    b.add(operations, ExportPngItem,
          QString::fromStdString(exportText(ExportText::ExportPngItem, "")));
    b.add(operations, ExportPdfItem,
          QString::fromStdString(exportText(ExportText::ExportPdfItem, "")));
    b.add(operations, ExportSvgItem,
          QString::fromStdString(exportText(ExportText::ExportSvgItem, "")));
    b.add(operations, PrintItem, QString::fromStdString(exportText(ExportText::PrintItem, "")));
    operations->addSeparator();
    b.add(operations, 1005, text(CatalogTable::OperationsMenu, 9), "#804");
    operations->addSeparator();
    b.add(operations, 1002, text(CatalogTable::OperationsMenu, 10), "#810");
    // The separator appears only when at least one recent file follows.
    if (!recentFiles.empty())
        operations->addSeparator();
    // Ids run on from FirstRecentFileItem; for recentFiles[0] = /work/plan.wf the label is "&1
    // plan.wf  (/work)", the & marking 1 as the mnemonic.
    for (std::size_t k = 0; k < recentFiles.size(); ++k) {
        const QString path = QString::fromStdString(recentFiles[k]);
        const QFileInfo file(path);
        QAction* item = b.add(operations, FirstRecentFileItem + static_cast<int>(k),
                              QString("&%1 %2  (%3)").arg(k + 1).arg(file.fileName(), file.path()));
        // The full path is shown as status and tool tip, since the label splits it into name and
        // folder.
        item->setStatusTip(path);
        item->setToolTip(path);
    }

    QMenu* edit = bar->addMenu(text(CatalogTable::EditMenu, 1));
    b.add(edit, 1051, text(CatalogTable::EditMenu, 6), "#821");
    b.add(edit, RedoItem, QString::fromStdString(editorText(EditorText::RedoItem)));
    edit->addSeparator();
    b.add(edit, 1020, text(CatalogTable::EditMenu, 2), "#812");
    edit->addSeparator();
    b.add(edit, 1021, text(CatalogTable::EditMenu, 3), "#813");
    edit->addSeparator();
    b.add(edit, 1025, text(CatalogTable::EditMenu, 4), "#814");
    edit->addSeparator();
    b.add(edit, 1050, text(CatalogTable::EditMenu, 5), "#820");

    QMenu* mouse = bar->addMenu(text(CatalogTable::MouseMenu, 1));
    QMenu* left = mouse->addMenu(text(CatalogTable::MouseMenu, 2));
    setPicture(left->menuAction(), "#809");
    b.add(left, 1008, text(CatalogTable::MouseMenu, 3));
    b.add(left, 1009, text(CatalogTable::MouseMenu, 4));
    b.add(left, 1022, text(CatalogTable::MouseMenu, 5));
    b.add(left, 1112, text(CatalogTable::MouseMenu, 9));
    QMenu* right = mouse->addMenu(text(CatalogTable::MouseMenu, 6));
    setPicture(right->menuAction(), "#809");
    b.add(right, 1015, text(CatalogTable::MouseMenu, 7));
    b.add(right, 1016, text(CatalogTable::MouseMenu, 8));

    QMenu* table = bar->addMenu(text(CatalogTable::TableMenu, 1));
    b.add(table, 1010, text(CatalogTable::TableMenu, 2), "#805");
    b.add(table, 1011, text(CatalogTable::TableMenu, 3), "#815");
    table->addSeparator();
    b.add(table, 1012, text(CatalogTable::TableMenu, 4), "#806");
    table->addSeparator();
    b.add(table, MakeBoxItem, QString::fromStdString(boxMessage(BoxText::MakeBoxItem)));

    QMenu* chart = bar->addMenu(text(CatalogTable::ChartMenu, 1));
    b.add(chart, 3300, text(CatalogTable::ChartMenu, 2), "#823");
    chart->addSeparator();
    b.add(chart, 3301, text(CatalogTable::ChartMenu, 3), "#822");
    b.add(chart, ConnectBoxesItem, QString::fromStdString(boxMessage(BoxText::ConnectBoxesItem)));
    chart->addSeparator();
    b.add(chart, ImportChartItem, QString::fromStdString(importMessage(ImportText::MenuItem)));
    b.add(chart, UpdateChartItem,
          QString::fromStdString(chartListMessage(ChartListText::UpdateMenuItem)));
    b.add(chart, ExportChartListItem,
          QString::fromStdString(chartListMessage(ChartListText::ExportMenuItem)));

    QMenu* languages = bar->addMenu(text(CatalogTable::LanguagesMenuTitle));
    // The names are written literally, so they read the same in every language; id 2006 + i takes
    // languageNames[i] and the picture flags[i].
    const char* languageNames[6] = {"Español", "Portugues", "FranÇais",
                                    "Deutsch", "English",   "Italiano"};
    const char* flags[6] = {"#300", "#301", "#302", "#303", "#304", "#305"};
    for (int i = 0; i < 6; ++i)
        b.add(languages, 2006 + i, QString::fromUtf8(languageNames[i]), flags[i]);

    QMenu* copy = bar->addMenu(text(CatalogTable::CopyConfigMenu, 1));
    b.add(copy, 1070, text(CatalogTable::CopyConfigMenu, 2));
    copy->addSeparator();
    b.add(copy, 1072, text(CatalogTable::TextPropsLabels, 10));
    b.add(copy, 1073, text(CatalogTable::TextPropsLabels, 11));
    // Rows 3 to 8 give ids 1074 to 1079; row 3 becomes 1074.
    for (int row = 3; row <= 8; ++row)
        b.add(copy, 1074 + row - 3, text(CatalogTable::TextPropsLabels, row));
    // A literal label, not from the catalog, so it stays in English in every language.
    b.add(copy, 1080, "Leading");
    b.add(copy, 1081, text(CatalogTable::CopyConfigMenu, 3));
    b.add(copy, 1082, text(CatalogTable::CopyConfigMenu, 4));
    b.add(copy, 1110, text(CatalogTable::CopyConfigMenu, 9));
    b.add(copy, 1083, text(CatalogTable::CopyConfigMenu, 5));
    b.add(copy, 1084, text(CatalogTable::CopyConfigMenu, 6));
    b.add(copy, 1085, text(CatalogTable::CopyConfigMenu, 7));
    copy->addSeparator();
    b.add(copy, 1071, text(CatalogTable::CopyConfigMenu, 8));

    QMenu* colour = bar->addMenu(text(CatalogTable::ColorMenu, 1));
    QAction* favourite = b.add(colour, 3308, text(CatalogTable::ColorMenu, 2));
    // The swatch is drawn once here from favouriteBackground.
    favourite->setIcon(QIcon(QPixmap::fromImage(colourSwatch(favouriteBackground))));

    QMenu* charset = bar->addMenu(text(CatalogTable::CharsetMenu, 11));
    const QString literal[14] = {"ANSI", "Shiftjis", {}, "Johab", {}, {}, {},
                                 {},     {},         {}, {},      {}, {}, "OEM"};
    // A nonzero row picks a catalog label and zero picks literal[i]: i = 2 reads CharsetMenu row
    // 1, i = 3 reads "Johab"; item 1090 + i stands for CharsetCodes[i].
    const int charsetRows[14] = {0, 0, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
    for (int i = 0; i < 14; ++i)
        b.add(charset, 1090 + i,
              charsetRows[i] ? text(CatalogTable::CharsetMenu, charsetRows[i]) : literal[i]);

    QMenu* view = bar->addMenu(QString::fromStdString(zoomText(ZoomText::ViewMenu)));
    // setShortcuts after add replaces the empty sequence from shortcutFor, giving Zoom In both
    // Ctrl+Plus and Ctrl+Equal.
    b.add(view, ZoomInItem, QString::fromStdString(zoomText(ZoomText::ZoomIn)))
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    b.add(view, ZoomOutItem, QString::fromStdString(zoomText(ZoomText::ZoomOut)))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    b.add(view, ActualSizeItem, QString::fromStdString(zoomText(ZoomText::ActualSize)))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* help = bar->addMenu(QString::fromStdString(helpText(HelpText::HelpMenu)));
    b.add(help, HelpShortcutsItem, QString::fromStdString(helpText(HelpText::ShortcutsItem)));
    b.add(help, HelpAboutItem, QString::fromStdString(helpText(HelpText::AboutItem)));

    // Qt shows a check mark only on a checkable item; each check group starts with its
    // first item checked, as the bar always has.
    for (const int id : LeftToolItems)
        items[id]->setCheckable(true);
    for (const int id : RightToolItems)
        items[id]->setCheckable(true);
    for (const int id : CopyConfigItems)
        items[id]->setCheckable(true);
    // The fourteen charset items, 1090 + i for each index of CharsetCodes.
    for (int id = 1090; id <= 1103; ++id)
        items[id]->setCheckable(true);
    // The first item of LeftToolItems and of RightToolItems, the start of each check group.
    items[1008]->setChecked(true);
    items[1015]->setChecked(true);

    // setMenuBar gives the window ownership of the new bar in place of the one it had.
    window.setMenuBar(bar);
    return items;
}

// Any state other than 3 enables the item, and 8 makes it checkable; a checkable item ends checked
// only for 8, so greying a checked item with 3 also unchecks it.
void setItemState(const MenuItems& items, int id, int state)
{
    const auto found = items.find(id);
    if (found == items.end())
        return;
    QAction* action = found->second;
    action->setEnabled(state != ItemGreyed);
    if (state == ItemChecked)
        action->setCheckable(true);
    if (action->isCheckable())
        action->setChecked(state == ItemChecked);
}

// Greyed wins over checked: a disabled, checked item reports 3; an id missing from items gives -1.
int itemState(const MenuItems& items, int id)
{
    const auto found = items.find(id);
    if (found == items.end())
        return -1;
    if (!found->second->isEnabled())
        return ItemGreyed;
    return found->second->isChecked() ? ItemChecked : ItemEnabled;
}

// The first code equal to the setting picks the flag: code 128 sets only flag 1; a code not in
// CharsetCodes leaves the flags as they were.
void charsetFlagsFromCode(EditorState& state)
{
    for (int i = 0; i < 14; ++i) {
        if (CharsetCodes[i] == state.settings.charsetCode) {
            state.charsetFlags.fill(0);
            state.charsetFlags[i] = 1;
            return;
        }
    }
}

void showCharsetChecks(const EditorState& state, const MenuItems& items)
{
    // Each item is checked where its flag is 1 and unchecked otherwise, staying enabled either
    // way.
    for (int i = 0; i < 14; ++i)
        setItemState(items, 1090 + i, state.charsetFlags[i] == 1 ? ItemChecked : ItemEnabled);
}

void chooseCharset(EditorState& state, const MenuItems& items, int id)
{
    // Ids outside 1090 to 1103 are ignored; 1094 gives row 4 and code 136.
    const int row = id - 1090;
    if (row < 0 || row >= 14)
        return;
    state.charsetFlags.fill(0);
    state.charsetFlags[row] = 1;
    // Every code in CharsetCodes is at most 255, so the narrowing to int16 keeps its value.
    state.settings.charsetCode = static_cast<std::int16_t>(CharsetCodes[row]);
    state.painter.charsetCode = CharsetCodes[row];
    showCharsetChecks(state, items);
}

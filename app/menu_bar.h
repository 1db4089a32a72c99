#pragma once

#include "document/colour.h"

#include <QImage>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
struct EditorState;

// Item states by command id, as every command sets them.
constexpr int ItemEnabled = 0;
constexpr int ItemGreyed = 3;
constexpr int ItemChecked = 8;

// The items of the current menu bar by command id.
using MenuItems = std::map<int, QAction*>;

// The commands greyed while no table is open. Like the two cut exports, the exports as PNG,
// PDF and SVG and Print (1135..1138) have nothing to write before New or Open.
inline constexpr int TableCommands[] = {1104, 1006, 1012, 1010, 1011, 1051, 1021, 1020,
                                        1025, 1050, 1023, 3300, 3301, 1053, 3312, 3313,
                                        3314, 3315, 1135, 1136, 1137, 1138};
// The copy configurator items in the order of the copy switches.
inline constexpr int CopyConfigItems[15] = {1072, 1073, 1074, 1075, 1076, 1077, 1078, 1079,
                                            1080, 1081, 1082, 1110, 1083, 1085, 1084};
// Our own items: Redo after Undo, Save before Record file, and the recent work files at the
// end of the Operations menu.
constexpr int RedoItem = 1052;
constexpr int SaveItem = 1053;
constexpr int FirstRecentFileItem = 1120;
// The Help menu, last on the bar.
constexpr int HelpShortcutsItem = 1130;
constexpr int HelpAboutItem = 1131;
// The exports that say what they write, and printing, beside the two cut exports.
constexpr int ExportPngItem = 1135;
constexpr int ExportPdfItem = 1136;
constexpr int ExportSvgItem = 1137;
constexpr int PrintItem = 1138;
// The View menu, before Help: the zoom of the canvas.
constexpr int ZoomInItem = 1140;
constexpr int ZoomOutItem = 1141;
constexpr int ActualSizeItem = 1142;
inline constexpr int LeftToolItems[4] = {1008, 1009, 1022, 1112};
inline constexpr int RightToolItems[2] = {1015, 1016};
// The character-set items run from 1090 to 1103 with these codes.
inline constexpr int CharsetCodes[14] = {0,   128, 129, 130, 136, 161, 162,
                                         177, 178, 186, 204, 222, 238, 255};

// Builds the whole bar in the current language and puts it on the window in place of the
// one it had; every item enabled and unchecked except "Cell selector" and "Capturing
// Color". Choosing an item calls onCommand with its id once the menu has closed.
MenuItems buildMenuBar(QMainWindow& window, Colour favouriteBackground,
                       const std::function<void(int)>& onCommand,
                       const std::vector<std::string>& recentFiles = {});

// 0 enabled, 3 greyed, 8 checked; an id without an item is ignored.
void setItemState(const MenuItems& items, int id, int state);
// The state an item shows now (0, 3 or 8); -1 for an id without an item.
int itemState(const MenuItems& items, int id);

// The Color menu's picture: a black-outlined box in the colour, corners rounded, on white.
QImage colourSwatch(Colour colour);

void charsetFlagsFromCode(EditorState& state);
void showCharsetChecks(const EditorState& state, const MenuItems& items);
// The command of items 1090..1103: the flags and the code; the cells take the new set at
// their next repaint.
void chooseCharset(EditorState& state, const MenuItems& items, int id);

#pragma once

#include <QStringList>

class QAbstractItemModel;
class QComboBox;

// Every installed font family, one name per family, sorted without regard to case. Asking
// the font database is the costly part of opening the text properties dialog, so the list
// is read once per run.
const QStringList& installedFontFamilies();

// Makes the combo box a font list over the families of the run: each item is drawn in its
// own face at 12 points (faces are made only for the items painted), and the closed box
// shows the chosen family in its face too.
void makeFontFamilyList(QComboBox& combo);

// The row of the first family whose name begins with name, ignoring case; -1 when none does.
int findFontFamily(const QComboBox& combo, const QString& name);

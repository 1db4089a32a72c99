#pragma once

#include <QIcon>

// The tool bar's pictures, painted here at 24 pixels and at twice that for dense screens: the
// six mouse tools and the commands, by their command ids. An id without a picture gives an
// empty icon.
QIcon toolBarIcon(int commandId);

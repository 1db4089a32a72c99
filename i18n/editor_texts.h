#pragma once

#include "i18n/message_catalog.h"

#include <string>

// Messages of the editor beyond the catalogue, in its six languages.
enum class EditorText : int {
    // Asked with Save, Discard and Cancel before leaving, New, Read file or an import drops
    // a table with unsaved changes.
    UnsavedChanges,
    // The Edit menu's Redo and the Operations menu's Save.
    RedoItem,
    SaveItem,
    // The start-up offer of a recovery copy: %1 the table it belonged to (a quoted file name,
    // or UntitledTable), %2 when it was written.
    RecoveryOffer,
    UntitledTable,
    // %1: the recovery copy that was refused and removed.
    RecoveryUnreadable,
    // %1: the settings file that could not be written on leaving.
    SettingsNotWritten,
    // A TIFF export on a system without Qt's TIFF plugin.
    TiffUnavailable,
};

// The text in the given language (Spanish for an unknown one).
std::string editorText(EditorText text, LanguageId language);
// The same in the current language.
std::string editorText(EditorText text);
// text with %1 and %2 replaced by first and second.
std::string fillIn(std::string text, const std::string& first, const std::string& second = {});

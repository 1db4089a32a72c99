#pragma once

#include "i18n/message_catalog.h"

// Loads Qt's own translations for the language of the menus, so that the standard buttons
// (Yes, No, OK, Cancel) and file dialogs read in it; replaces those of the previous call.
// A language without installed translations leaves Qt's English.
void loadQtTranslations(LanguageId language);

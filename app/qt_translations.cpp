/*
 * Keeps one of Qt's own translators installed and replaces the one from the previous call. The old
 * translator is removed before the new one loads, so a failed load leaves none installed and Qt
 * speaks English.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

void loadQtTranslations(LanguageId language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char* codes[6] = {"es", "pt", "fr", "de", "en", "it"};
    // Outside 1..6 the texts are Spanish, and so are Qt's.
    const int index = language >= 1 && language <= 6 ? language - 1 : 0;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QString("qtbase_") + codes[index],
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

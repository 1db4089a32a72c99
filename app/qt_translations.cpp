#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

void loadQtTranslations(LanguageId language)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // Qt ships Brazilian Portuguese only on some systems; it is far closer than English.
    const QStringList codes[6] = {{"es"}, {"pt_PT", "pt", "pt_BR"}, {"fr"}, {"de"}, {"en"}, {"it"}};
    // Outside 1..6 the texts are Spanish, and so are Qt's.
    const int index = language >= 1 && language <= 6 ? language - 1 : 0;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const QString& code : codes[index])
        if (!loaded)
            loaded = translator->load("qtbase_" + code, folder);
    if (!loaded)
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

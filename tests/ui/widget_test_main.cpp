#include "i18n/message_catalog.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Dialog tests need a QApplication; they run on the offscreen platform and in English.
int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setCurrentLanguage(English);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

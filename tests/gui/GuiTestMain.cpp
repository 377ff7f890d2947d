// Entry point of the widget tests: an application on the offscreen platform, numbers with
// a point, and the program's built data loaded as at start-up.
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const LanguageLoadResult loaded = LoadLanguages(VAK_PROGRAM_DIR "/", AppLanguages());
    if (!loaded.ok) {
        std::fprintf(stderr, "%s\n", loaded.message.c_str());
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The recent projects: newest first, once each, at most five, kept in the settings with
// their bytes as the file system gives them.
#include "shell/CSettingsStore.h"
#include "shell/RecentFiles.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

TEST(RecentFiles, NewestFirstOnceEachAtMostFive)
{
    std::vector<std::string> files;
    for (const char* path : {"/a.vak", "/b.vak", "/c.vak", "/a.vak", "/d.vak", "/e.vak", "/f.vak"})
        AddRecentFile(files, path);
    EXPECT_EQ(files, (std::vector<std::string>{"/f.vak", "/e.vak", "/d.vak", "/a.vak", "/c.vak"}));
}

TEST(RecentFiles, RoundTripThroughTheSettingsFile)
{
    TempDir dir;
    const std::vector<std::string> files = {"/donn\xC3\xA9" "es/\xC3\x89tudes/trav\xC3\xA9" "e.vak", "/b.vak"};
    {
        CSettingsStore store(dir.File("settings.reg"));
        StoreRecentFiles(store, files);
        ASSERT_TRUE(store.Save());
    }
    CSettingsStore store(dir.File("settings.reg"));
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(LoadRecentFiles(store), files);
    CSettingsStore empty(dir.File("none.reg"));
    EXPECT_TRUE(LoadRecentFiles(empty).empty());
}

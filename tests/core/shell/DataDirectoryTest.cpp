// Where the programs find their data: beside themselves in a build folder, in share/vak/
// once installed.
#include "shell/DataDirectory.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

TEST(DataDirectory, BesideTheExecutableElseTheInstalledShare)
{
    struct Case {
        const char* name;
        std::vector<const char*> seals; // folders holding a VAK.crc, under a prefix
        const char* expected;           // the data folder of prefix/bin, relative to prefix
    };
    const Case cases[] = {
        {"a build folder", {"bin"}, "bin/"},
        {"an installation", {"share/vak"}, "share/vak/"},
        {"both: the data beside the executable wins", {"bin", "share/vak"}, "bin/"},
        {"no seal anywhere (share/vak holds a VAK.ini): the executable's folder, where the start-up says it looked",
         {}, "bin/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir prefix;
        std::filesystem::create_directories(prefix.Path() / "bin");
        std::filesystem::create_directories(prefix.Path() / "share" / "vak");
        prefix.Write("share/vak/VAK.ini", "[Keys]\n");
        for (const char* folder : c.seals)
            prefix.Write(std::string(folder) + "/VAK.crc", "XCRC");
        const std::string root = prefix.Path().string() + "/";
        EXPECT_EQ(DataDirectory(root + "bin"), root + c.expected);
        EXPECT_EQ(DataDirectory(root + "bin/"), root + c.expected) << "with a separator at the end";
    }
}

// File and path helpers.
#include "shell/FileHelpers.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

// A folder exists but is no file.
TEST(FileHelpers, FileExistsOnlyForFiles)
{
    TempDir dir;
    EXPECT_TRUE(FileExists(dir.Write("a.txt", "x")));
    EXPECT_FALSE(FileExists(dir.Path().string()));
    EXPECT_FALSE(FileExists(dir.File("missing.txt")));
}

TEST(FileHelpers, ReplaceExtensionKeepsFolderAndName)
{
    struct Case { const char* path; const char* extension; const char* expected; };
    // The extension may carry its dot. Only the part after the last dot of the name is replaced,
    // and a dot in a folder name is not taken as one.
    const Case cases[] = {
        {"/home/jd/poutre", "vak", "/home/jd/poutre.vak"},
        {"/home/jd/Poutre.TXT", "rtf", "/home/jd/Poutre.rtf"},
        {"/home/jd/poutre.v1.txt", ".vak", "/home/jd/poutre.v1.vak"},
        {"/home/j.d/poutre", "vak", "/home/j.d/poutre.vak"},
        {"note", "rtf", "note.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ReplaceExtension(c.path, c.extension), c.expected);
    }
}

TEST(FileHelpers, DirectoryOfEndsWithASeparator)
{
    // The result is the part up to and including the last '/', or the empty string when there is
    // none.
    EXPECT_EQ(DirectoryOf("/opt/vak/VAK.ini"), "/opt/vak/");
    EXPECT_EQ(DirectoryOf("/VAK.ini"), "/");
    EXPECT_EQ(DirectoryOf("VAK.ini"), "");
    EXPECT_EQ(DirectoryOf(""), "");
}

TEST(FileHelpers, ReadWholeFileReadsBytes)
{
    TempDir dir;
    // NUL, CR LF and a byte above 0x7F come back unchanged, and an empty file reads as empty. On
    // failure, bytes keeps "kept".
    std::string bytes = "kept";
    const std::string binary("a\0b\r\n\xB2", 6);
    ASSERT_TRUE(ReadWholeFile(dir.Write("b.bin", binary), bytes));
    EXPECT_EQ(bytes, binary);
    ASSERT_TRUE(ReadWholeFile(dir.Write("empty", ""), bytes));
    EXPECT_EQ(bytes, "");
    bytes = "kept";
    EXPECT_FALSE(ReadWholeFile(dir.File("missing"), bytes));
    EXPECT_FALSE(ReadWholeFile(dir.Path().string(), bytes));
    EXPECT_EQ(bytes, "kept");
}

TEST(FileHelpers, AtomicWriteReplacesOrKeepsTheTarget)
{
    TempDir dir;
    const std::string path = dir.Write("settings", "old");
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/folder/file"), "x"));
    // The one entry is the target: neither the successful nor the failed write leaves another file
    // in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file left behind";
}

TEST(FileHelpers, ExtensionWithOrWithoutItsDot)
{
    // The dot is optional, and the empty and the unknown extensions are not registered.
    EXPECT_EQ(IsExtensionRegistered("rtf"), IsExtensionRegistered(".rtf"));
    EXPECT_FALSE(IsExtensionRegistered(""));
    EXPECT_FALSE(IsExtensionRegistered(".no-such-extension"));
}

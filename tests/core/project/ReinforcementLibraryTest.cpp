// The library of strengthening systems: its edits and its file.
#include "project/ReinforcementLibrary.h"

#include "fixtures/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A laminate with an approval's reference holding an accent, and values that no short
// decimal gives back exactly.
ReinforcementSystem Laminate()
{
    ReinforcementSystem s;
    // The name holds a byte above 127; the file test below expects that same byte back in the
    // section header.
    s.name = "Lamelle carbone \xE9paisse";
    s.kind = kLaminateStrips;
    s.modulus = 165000.0;
    s.thickness = 0.0012;
    s.ruptureStrain = 0.017 / 3.0;
    s.ultimateFactor = 1.4;
    s.serviceStressLimit = 600.0;
    s.interfaceStressLimit = 1.5;
    s.anchorageLength = 0.3;
    s.approval = "Avis technique 3.3/20-1004 \xE0 jour";
    return s;
}

ReinforcementSystem GlassFabric()
{
    // Starting from the built-in system copies every field not set below, so this system differs
    // from it only by its name and its three material values.
    ReinforcementSystem s = BuiltInSystem();
    s.name = "Tissu verre";
    s.modulus = 73000.0;
    s.thickness = 0.00017;
    s.ruptureStrain = 0.028;
    return s;
}

} // namespace

TEST(ReinforcementLibrary, UserSystemsSurviveTheFileExactly)
{
    TempDir dir;
    const std::string path = dir.File("systemes.ini");
    ReinforcementLibrary library;
    ASSERT_TRUE(library.Add(Laminate()));
    ASSERT_TRUE(library.Add(GlassFabric()));
    ASSERT_TRUE(library.Save(path));

    ReinforcementLibrary reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    // Three systems: the built-in one heads the reloaded library and the two added follow in the
    // order of Add, although only the two user systems were in the file.
    ASSERT_EQ(reloaded.Systems().size(), 3u);
    EXPECT_EQ(reloaded.Systems()[0], BuiltInSystem()) << "the built-in system first, never written";
    EXPECT_EQ(reloaded.Systems()[1], Laminate());
    EXPECT_EQ(reloaded.Systems()[2], GlassFabric());
    EXPECT_EQ(reloaded.Find("Tissu verre")->modulus, 73000.0);
    // Find matches names exactly, so the lowercase spelling finds nothing.
    EXPECT_EQ(reloaded.Find("tissu verre"), nullptr);

    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // The laminate's section opens with its kind written as 1, and its modulus 165000.0 is written
    // as a whole number with no point or trailing zeros.
    EXPECT_NE(bytes.find("[Lamelle carbone \xE9paisse]\r\nType=1\r\nEf=165000\r\n"), std::string::npos)
        << "Windows-1252, CRLF, numbers with a point";

    ReinforcementLibrary empty;
    // Loading a file that does not exist counts as success and leaves only the built-in system.
    ASSERT_TRUE(empty.Load(dir.File("absent.ini"))) << "no file yet: an empty library";
    EXPECT_EQ(empty.Systems().size(), 1u);
}

TEST(ReinforcementLibrary, EditsThatWouldSpoilTheLibraryAreRefused)
{
    ReinforcementLibrary library;
    ASSERT_TRUE(library.Add(Laminate()));
    ReinforcementSystem thin = GlassFabric();
    thin.thickness = 0.0;
    ReinforcementSystem bracketed = GlassFabric();
    bracketed.name = "Tissu [v2]";
    ReinforcementSystem twoLines = GlassFabric();
    twoLines.approval = "AT\r\n12";
    struct Case { const char* name; LibraryEdit edit; LibraryEdit::Error error; const char* field; };
    // Every edit in this table runs when the array is built, in this order, against the same
    // library holding the built-in system and the laminate. The field is the key of the value
    // refused, and it is empty when the whole system is refused.
    const Case cases[] = {
        {"the built-in system's name", library.Add(BuiltInSystem()), LibraryEdit::Error::NameTaken, "SystemeNom"},
        {"a thickness of nothing", library.Add(thin), LibraryEdit::Error::BadValue, "SystemeEpaisseur"},
        {"a name the file cannot hold", library.Add(bracketed), LibraryEdit::Error::BadValue, "SystemeNom"},
        {"a reference on two lines", library.Add(twoLines), LibraryEdit::Error::BadValue, "SystemeReference"},
        {"the built-in system edited", library.Replace(0, GlassFabric()), LibraryEdit::Error::BuiltIn, ""},
        {"the built-in system deleted", library.Remove(0), LibraryEdit::Error::BuiltIn, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.edit.error, c.error);
        EXPECT_EQ(c.edit.field, c.field);
    }
    EXPECT_EQ(library.Systems().size(), 2u) << "nothing refused was kept";
    EXPECT_TRUE(library.Replace(1, Laminate())) << "a system keeps its own name";
    // Remove(1) succeeds where Remove(0) was refused, leaving only the built-in system.
    EXPECT_TRUE(library.Remove(1));
    EXPECT_EQ(library.Systems().size(), 1u);
}

// A file that is not a library is named with its line and left as it is: the library
// does not write over it.
TEST(ReinforcementLibrary, AFileItCannotReadIsKept)
{
    TempDir dir;
    ReinforcementLibrary good;
    ASSERT_TRUE(good.Add(Laminate()));
    const std::string goodPath = dir.File("good.ini");
    ASSERT_TRUE(good.Save(goodPath));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(goodPath, text));

    struct Case { const char* name; std::string bytes; std::size_t line; const char* what; };
    const Case cases[] = {
        {"a key before any section", "Ef=1\r\n", 1, "Ef=1"},
        {"an unknown key", text + "Couleur=noir\r\n", 13, "Couleur"},
        {"a number with a comma", "[A]\r\nEf=165000,5\r\n", 2, "Ef"},
        {"a missing value", "[A]\r\nType=0\r\nEf=1000\r\n", 1, "Epaisseur"},
        {"a value out of its range", [&] { std::string t = text; t.replace(t.find("Ef=165000"), 9, "Ef=5"); return t; }(),
         3, "SystemeEf"},
        {"the same name twice", text + text.substr(text.find('[')), 13, "SystemeNom"},
        {"a third kind", "[A]\r\nType=2\r\n", 2, "Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("bad.ini", c.bytes);
        ReinforcementLibrary library;
        // The library holds the built-in system and a glass fabric before Load, so a failed Load
        // must leave both of them.
        ASSERT_TRUE(library.Add(GlassFabric()));
        const LibraryLoadResult loaded = library.Load(path);
        EXPECT_EQ(loaded.error, LibraryLoadResult::Error::BadLine);
        EXPECT_EQ(loaded.line, c.line);
        EXPECT_EQ(loaded.what, c.what);
        EXPECT_EQ(library.Systems().size(), 2u) << "the library as it was";
        // After a failed Load the library refuses to save over that path, and the bytes stay
        // exactly as written; saving to any other path still works.
        EXPECT_FALSE(library.Save(path)) << "never written over";
        std::string after;
        ASSERT_TRUE(ReadWholeFile(path, after));
        EXPECT_EQ(after, c.bytes);
        EXPECT_TRUE(library.Save(dir.File("elsewhere.ini")));
    }
}

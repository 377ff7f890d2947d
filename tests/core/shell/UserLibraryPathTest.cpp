// Where the user's strengthening systems are kept: the XDG base directory rule for the
// user's data folder ("$XDG_DATA_HOME", else ~/.local/share).
#include "shell/UserLibraryPath.h"

#include "fixtures/ScopedVariable.h"

#include <gtest/gtest.h>


// Calls the two-argument form with the variables' values passed in, so each case runs without
// touching the process environment; nullptr stands for an unset variable.
TEST(UserLibraryPath, FollowsTheXdgRuleForTheDataFolder)
{
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // A relative XDG_DATA_HOME counts as unset and falls back to HOME, and a trailing separator is
    // not doubled; with no usable folder at all the result is the empty string.
    const Case cases[] = {
        {"XDG_DATA_HOME set", "/data/anne", "/home/anne", "/data/anne/VAK/systemes.ini"},
        {"XDG_DATA_HOME with a separator at the end", "/data/anne/", "/home/anne", "/data/anne/VAK/systemes.ini"},
        {"XDG_DATA_HOME unset", nullptr, "/home/anne", "/home/anne/.local/share/VAK/systemes.ini"},
        {"XDG_DATA_HOME empty", "", "/home/anne", "/home/anne/.local/share/VAK/systemes.ini"},
        {"XDG_DATA_HOME relative: invalid, ignored", "data", "/home/anne", "/home/anne/.local/share/VAK/systemes.ini"},
        {"XDG_DATA_HOME set, HOME unset", "/data/anne", nullptr, "/data/anne/VAK/systemes.ini"},
        {"neither: no data folder", nullptr, nullptr, ""},
        {"HOME empty and XDG_DATA_HOME relative: no data folder", "data", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserLibraryPath(c.xdgDataHome, c.home), c.expected);
    }
}

// The no-argument form reads HOME and XDG_DATA_HOME from the process itself.
TEST(UserLibraryPath, ReadsTheProcessEnvironment)
{
    const ScopedVariable home("HOME", "/home/bruno");
    {
        // The inner block ends this setting before a second variable of the same name is declared
        // below.
        const ScopedVariable data("XDG_DATA_HOME", "/srv/bruno");
        EXPECT_EQ(UserLibraryPath(), "/srv/bruno/VAK/systemes.ini");
    }
    // An empty value counts as unset, so the path falls back to HOME.
    const ScopedVariable data("XDG_DATA_HOME", "");
    EXPECT_EQ(UserLibraryPath(), "/home/bruno/.local/share/VAK/systemes.ini");
}

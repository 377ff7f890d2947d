// Where the user's strengthening systems are kept: the XDG base directory rule for the
// user's data folder (XDG Base Directory Specification 0.8, "$XDG_DATA_HOME").
#include "shell/UserLibraryPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

TEST(UserLibraryPath, FollowsTheXdgRuleForTheDataFolder)
{
    struct Case {
        const char* name;
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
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

namespace {

// An environment variable set for the scope of a test, then put back as it was.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(UserLibraryPath, ReadsTheProcessEnvironment)
{
    const ScopedVariable home("HOME", "/home/bruno");
    {
        const ScopedVariable data("XDG_DATA_HOME", "/srv/bruno");
        EXPECT_EQ(UserLibraryPath(), "/srv/bruno/VAK/systemes.ini");
    }
    const ScopedVariable data("XDG_DATA_HOME", "");
    EXPECT_EQ(UserLibraryPath(), "/home/bruno/.local/share/VAK/systemes.ini");
}

// The languages of the built vak-cli, for tests of what it says in them.
#pragma once

#include "shell/LanguageLoader.h"
#include "shell/Languages.h"

#include <filesystem>
#include <string>

// The languages of the built program, the given one current (1 French, 2 English), until
// the end of the scope: the messages are its texts.
class BuiltLanguages {
public:
    explicit BuiltLanguages(int language)
    {
        const std::string folder = std::filesystem::path(VAK_CLI).parent_path().string() + "/";
        m_loaded = LoadLanguages(folder, AppLanguages()).ok;
        AppLanguages().SetCurrentIndex(language - 1);
    }
    ~BuiltLanguages() { AppLanguages().Clear(); }
    BuiltLanguages(const BuiltLanguages&) = delete;
    BuiltLanguages& operator=(const BuiltLanguages&) = delete;
    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

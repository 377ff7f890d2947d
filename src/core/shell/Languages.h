// The program-wide language data: one text table per language listed in VAK.ini, with
// its display name, note templates and help document, and the current language.
// Every user-visible text is fetched from here by number (GetText).
#pragma once

#include "CLanguageTexts.h"

#include <string>
#include <vector>

class CLanguages {
public:
    void Clear();
    // Appends one language; the start-up is the only caller. eurocodeTemplatePath is empty
    // when VAK.ini names no Eurocode 2 template for the language.
    void Append(CLanguageTexts texts, std::string displayName, std::string templatePath,
                std::string helpPath, std::string eurocodeTemplatePath = std::string());

    int Count() const { return static_cast<int>(m_tables.size()); }
    const CLanguageTexts& Table(int index) const { return m_tables[static_cast<std::size_t>(index)]; }
    const std::string& DisplayName(int index) const { return m_names[static_cast<std::size_t>(index)]; }
    // The note template of a BAEL project, and that of a project under Eurocode 2.
    const std::string& TemplatePath(int index) const { return m_templates[static_cast<std::size_t>(index)]; }
    const std::string& EurocodeTemplatePath(int index) const
    {
        return m_eurocodeTemplates[static_cast<std::size_t>(index)];
    }
    const std::string& HelpPath(int index) const { return m_helps[static_cast<std::size_t>(index)]; }

    int CurrentIndex() const { return m_current; }
    // An index outside the loaded languages falls back to 0.
    void SetCurrentIndex(int index);
    // The current language's table, or nullptr when none is loaded.
    const CLanguageTexts* Current() const;

    // Folder of the executable, ending with a separator; VAK.ini names files relative to it.
    const std::string& ProgramDirectory() const { return m_programDirectory; }
    void SetProgramDirectory(std::string directory) { m_programDirectory = std::move(directory); }

private:
    std::vector<CLanguageTexts> m_tables;
    std::vector<std::string> m_names;
    std::vector<std::string> m_templates;
    std::vector<std::string> m_helps;
    std::vector<std::string> m_eurocodeTemplates;
    int m_current = 0;
    std::string m_programDirectory;
};

CLanguages& AppLanguages();
// The current language's text of a key, or "#key#" when it has none.
std::string GetText(long key);

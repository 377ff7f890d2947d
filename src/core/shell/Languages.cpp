// Program-wide language data.
#include "Languages.h"

// All five parallel vectors are cleared together so their indices stay aligned. m_current and the
// program directory are left as they are.
void CLanguages::Clear()
{
    m_tables.clear();
    m_names.clear();
    m_templates.clear();
    m_helps.clear();
    m_eurocodeTemplates.clear();
}

// Each call pushes once onto every vector, so index i names the same language in all of them.
void CLanguages::Append(CLanguageTexts texts, std::string displayName, std::string templatePath,
                        std::string helpPath, std::string eurocodeTemplatePath)
{
    m_tables.push_back(std::move(texts));
    m_names.push_back(std::move(displayName));
    m_templates.push_back(std::move(templatePath));
    m_helps.push_back(std::move(helpPath));
    m_eurocodeTemplates.push_back(std::move(eurocodeTemplatePath));
}

void CLanguages::SetCurrentIndex(int index)
{
    // With 3 languages loaded, 5 or -1 both give 0.
    m_current = index >= 0 && index < Count() ? index : 0;
}

const CLanguageTexts* CLanguages::Current() const
{
    // After Clear, m_current 0 is not below Count 0, so this gives nullptr rather than indexing an
    // empty vector.
    if (m_current < 0 || m_current >= Count())
        return nullptr;
    return &m_tables[static_cast<std::size_t>(m_current)];
}

CLanguages& AppLanguages()
{
    static CLanguages languages;
    return languages;
}

std::string GetText(long key)
{
    const CLanguageTexts* table = AppLanguages().Current();
    return table ? table->Text(key) : MissingTextMarker(key);
}

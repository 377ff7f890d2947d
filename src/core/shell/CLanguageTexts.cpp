// Text table of one language: see CLanguageTexts.h.
#include "CLanguageTexts.h"

#include "base/FileHelpers.h"
#include "StringHelpers.h"

#include <algorithm>

bool CLanguageTexts::LoadFromFile(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    LoadFromBytes(bytes);
    return true;
}

void CLanguageTexts::LoadFromBytes(const std::string& bytes)
{
    for (const std::string& rawLine : SplitLines(bytes)) {
        const std::string line = Trim(rawLine);
        if (line.empty())
            continue;
        std::vector<std::string> parts = Split(line, "|");
        if (parts.size() == 2)
            Add(ParseLeadingInteger(parts[0]), std::move(parts[1]));
    }
}

void CLanguageTexts::Add(long key, std::string text)
{
    m_keys.push_back(key);
    m_texts.push_back(std::move(text));
}

std::optional<std::string> CLanguageTexts::Find(long key) const
{
    auto found = std::find(m_keys.begin(), m_keys.end(), key);
    if (found == m_keys.end())
        return std::nullopt;
    return m_texts[static_cast<std::size_t>(found - m_keys.begin())];
}

std::string CLanguageTexts::Text(long key) const
{
    return Find(key).value_or(MissingTextMarker(key));
}

std::string MissingTextMarker(long key)
{
    return "#" + std::to_string(key) + "#";
}

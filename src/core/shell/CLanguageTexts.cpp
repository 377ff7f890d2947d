// Text table of one language: see CLanguageTexts.h.
#include "CLanguageTexts.h"

#include "LanguageLoader.h"
#include "base/FileHelpers.h"
#include "StringHelpers.h"

#include <algorithm>

bool CLanguageTexts::LoadFromFile(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFileWithError(path, bytes, kMaxLanguageFileBytes))
        return false;
    LoadFromBytes(bytes);
    return true;
}

// Read in place, line by line, copying only the texts kept: every start-up reads every
// language's table.
void CLanguageTexts::LoadFromBytes(const std::string& bytes)
{
    const std::string_view all(bytes);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = TrimmedView(all.substr(start, end - start));
        start = end + 1;
        // A key and its text: exactly one bar.
        const std::size_t bar = line.find('|');
        if (bar == std::string_view::npos || line.find('|', bar + 1) != std::string_view::npos)
            continue;
        Add(ParseLeadingInteger(line.substr(0, bar)), std::string(line.substr(bar + 1)));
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

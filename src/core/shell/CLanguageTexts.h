// The text table of one language: integer keys and Windows-1252 texts in file order.
//
// File format: one text per line, "key|text". Each line is trimmed of blanks and
// controls; a line that does not split into exactly two parts at "|" is ignored; the
// key reads like atol (no digits gives 0). Duplicate keys may occur: lookup finds the first.
#pragma once

#include <optional>
#include <string>
#include <vector>

class CLanguageTexts {
public:
    // Appends the texts of a file; false when it cannot be read or is larger than
    // kMaxLanguageFileBytes (LanguageLoader.h). A readable file without any valid line
    // gives an empty table and succeeds.
    bool LoadFromFile(const std::string& path);
    // Appends the texts of file contents already in memory.
    void LoadFromBytes(const std::string& bytes);
    void Add(long key, std::string text);

    // The first text with that key, if any.
    std::optional<std::string> Find(long key) const;
    // The first text with that key, or "#key#" when there is none.
    std::string Text(long key) const;
    std::size_t Count() const { return m_keys.size(); }

private:
    std::vector<long> m_keys;
    std::vector<std::string> m_texts;
};

// The form shown for a key that a table lacks: the key between two number signs.
std::string MissingTextMarker(long key);

// Per-user settings store: see CSettingsStore.h.
#include "CSettingsStore.h"

#include "base/FileHelpers.h"
#include "StringHelpers.h"
#include "project/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace {

// CreateKey splits paths at this character to create each ancestor key.
constexpr char kKeySeparator = '\\';
// Values appear in the file as "name"=dword:0000002A or "name"=sz:"text"; ParseValue accepts only
// these two prefixes.
const std::string kNumberTag = "dword:";
const std::string kStringTag = "sz:";

// Only ASCII letters are folded; map lookups of paths and value names are case-insensitive through
// this.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

std::string Quote(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            quoted += '\\';
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

// Reads a quoted text at text[i]; advances i past the closing quote.
bool Unquote(const std::string& text, std::size_t& i, std::string& value)
{
    if (i >= text.size() || text[i] != '"')
        return false;
    value.clear();
    for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
            ++i;
            return true;
        }
        // A backslash followed by n gives a newline and any other character is taken as it is; a
        // backslash that is the last character is kept literally.
        if (text[i] == '\\' && i + 1 < text.size())
            value += text[++i] == 'n' ? '\n' : text[i];
        else
            value += text[i];
    }
    // No closing quote: the text is rejected and value holds only what was read so far.
    return false;
}

bool ParseValue(const std::string& text, CSettingsStore::Value& value)
{
    if (text.compare(0, kNumberTag.size(), kNumberTag) == 0) {
        const char* first = text.data() + kNumberTag.size();
        const char* last = text.data() + text.size();
        std::uint32_t number = 0;
        // The digits are hexadecimal and must fill the rest of the text; more than 32 bits fails
        // as out of range.
        const auto result = std::from_chars(first, last, number, 16);
        if (result.ec != std::errc() || result.ptr != last || first == last)
            return false;
        value = {CSettingsStore::Type::Number, number, {}};
        return true;
    }
    if (text.compare(0, kStringTag.size(), kStringTag) == 0) {
        std::size_t i = kStringTag.size();
        std::string content;
        // Anything after the closing quote makes the line invalid.
        if (!Unquote(text, i, content) || i != text.size())
            return false;
        value = {CSettingsStore::Type::String, 0, content};
        return true;
    }
    return false;
}

} // namespace

CSettingsStore::CSettingsStore(std::string filePath) : m_filePath(std::move(filePath)) {}

bool CSettingsStore::Load()
{
    // The old contents are dropped first, so a failed read leaves the store empty; a missing file
    // counts as an empty, successful load.
    m_keys.clear();
    std::error_code error;
    if (!std::filesystem::exists(m_filePath, error))
        return true;
    std::string bytes;
    if (!ReadWholeFile(m_filePath, bytes))
        return false;
    Parse(bytes);
    return true;
}

void CSettingsStore::Parse(const std::string& bytes)
{
    std::string currentKey;
    for (const std::string& rawLine : SplitLines(bytes)) {
        const std::string line = Trim(rawLine);
        // "[]" sets an empty current key, which creates nothing and makes the entries below it
        // ignored until the next section line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            currentKey = line.substr(1, line.size() - 2);
            CreateKey(currentKey);
            continue;
        }
        std::size_t i = 0;
        std::string name;
        Value value;
        // The quoted name must be followed at once by "=", so a blank before it makes the line
        // ignored, as are entries before any section.
        if (currentKey.empty() || !Unquote(line, i, name) || i >= line.size() || line[i] != '=')
            continue;
        if (ParseValue(line.substr(i + 1), value))
            Set(currentKey, name, value);
    }
}

std::string CSettingsStore::Serialise() const
{
    std::string text;
    for (const auto& [lowerPath, key] : m_keys) {
        // Every key is written, even one without values, so Load recreates empty keys; the
        // spelling kept at creation is used.
        text += "[" + key.first + "]\n";
        for (const auto& [lowerName, entry] : key.second) {
            const Value& value = entry.second;
            // Numbers are always eight upper-case hexadecimal digits, which ParseValue reads back
            // in base 16.
            const std::string form = value.type == Type::Number
                                         ? kNumberTag + FormatInteger("%08X", value.number)
                                         : kStringTag + Quote(value.text);
            text += Quote(entry.first) + "=" + form + "\n";
        }
        // The blank line between keys is skipped by Parse because the trimmed line has no quote.
        text += "\n";
    }
    return text;
}

FileWriteResult CSettingsStore::Save() const
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(m_filePath).parent_path();
    // A file path without a folder part needs no folder; a failure to create it is not checked
    // here and shows up in the write result.
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    return WriteFileAtomically(m_filePath, Serialise());
}

bool CSettingsStore::HasKey(const std::string& path) const
{
    return m_keys.count(Lower(path)) != 0;
}

void CSettingsStore::CreateKey(const std::string& path)
{
    // For "A\B\C" the prefixes "A", "A\B" and "A\B\C" are each created; the last pass has end at
    // npos and takes the whole path.
    for (std::size_t end = path.find(kKeySeparator); ; end = path.find(kKeySeparator, end + 1)) {
        const std::string prefix = path.substr(0, end);
        if (!prefix.empty())
            m_keys.emplace(Lower(prefix), std::make_pair(prefix, ValueMap()));
        if (end == std::string::npos)
            return;
    }
}

std::optional<CSettingsStore::Value> CSettingsStore::Get(const std::string& path, const std::string& name) const
{
    const auto key = m_keys.find(Lower(path));
    if (key == m_keys.end())
        return std::nullopt;
    const auto entry = key->second.second.find(Lower(name));
    if (entry == key->second.second.end())
        return std::nullopt;
    // The value is returned as a copy, so callers cannot change the stored entry through it.
    return entry->second.second;
}

bool CSettingsStore::Set(const std::string& path, const std::string& name, Value value)
{
    const auto key = m_keys.find(Lower(path));
    // Set never creates keys; the path must exist through CreateKey or a section line.
    if (key == m_keys.end())
        return false;
    // The caller's spelling of the name replaces the one stored before, and Serialise writes that
    // spelling.
    key->second.second[Lower(name)] = {name, std::move(value)};
    return true;
}

// The library of strengthening systems and its file.
#include "ReinforcementLibrary.h"

#include <array>
#include <charconv>
#include <system_error>

namespace {

// Lines are written with CRLF, and the parser reads both CRLF and LF.
constexpr const char* kLineEnd = "\r\n";

// The keys of a system's section, in the order they are written.
enum class Key { Type, Ef, Epaisseur, EpsFk, CoefAf, SigmaElsMax, TauMax, Ancrage, Reference, Count };
// Indexed by Key, so the names must stay in the enum's order. Save writes the keys in this order,
// and Set finds a key by its position here.
constexpr const char* kKeyNames[] = {"Type",        "Ef",     "Epaisseur", "EpsFk",    "CoefAf",
                                     "SigmaElsMax", "TauMax", "Ancrage",   "Reference"};
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The number a key holds, in a system or a const one.
template <typename System>
auto NumberOf(System& s, Key key) -> decltype(&s.modulus)
{
    switch (key) {
    case Key::Ef: return &s.modulus;
    case Key::Epaisseur: return &s.thickness;
    case Key::EpsFk: return &s.ruptureStrain;
    case Key::CoefAf: return &s.ultimateFactor;
    case Key::SigmaElsMax: return &s.serviceStressLimit;
    case Key::TauMax: return &s.interfaceStressLimit;
    case Key::Ancrage: return &s.anchorageLength;
    default: return nullptr;
    }
}

// std::to_chars without a precision writes the shortest text that reads back to the same double,
// whatever the locale, so a saved library loads its exact values.
std::string NumberText(double value)
{
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Succeeds only when the whole text is a number. from_chars takes no leading whitespace or '+',
// and anything left after the number fails, as does an empty text.
bool ParseNumber(const std::string& text, double& value)
{
    const char* last = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), last, value);
    return read.ec == std::errc() && read.ptr == last;
}

// A name or a reference that the file's lines and sections can hold.
bool FitsOneLine(const std::string& text, bool sectionName)
{
    // A CR or LF would end the value's line early when the file is read back.
    for (char c : text)
        if (c == '\r' || c == '\n' || (sectionName && (c == '[' || c == ']')))
            return false;
    return true;
}

// Drops leading and trailing spaces and tabs; an all-blank text gives an empty string.
std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Reads the sections of a library file line by line.
class LibraryParser {
public:
    explicit LibraryParser(std::vector<ReinforcementSystem>& systems) : m_systems(systems) {}

    // Splits the bytes at each '\n' and drops a '\r' before it, so CRLF and LF files read alike,
    // and a last line without a line end is read too. m_line counts lines from 1 for error
    // reports. After the last line, Close checks the final section, so an empty file reads as a
    // success with no sections.
    LibraryLoadResult Parse(const std::string& bytes)
    {
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string line = bytes.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            ++m_line;
            if (!Take(Trimmed(line)))
                return m_failure;
            start = end + 1;
        }
        return Close() ? LibraryLoadResult() : m_failure;
    }

private:
    bool Take(const std::string& line)
    {
        // Blank lines and ';' comments are skipped. A header must end in ']', and a key line needs
        // an '=' and an open section, so a key before the first header fails.
        if (line.empty() || line.front() == ';')
            return true;
        if (line.front() == '[')
            return line.back() == ']' ? Open(line.substr(1, line.size() - 2)) : Fail("[");
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || m_systems.empty() || m_sectionLine == 0)
            return Fail(line);
        return Set(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }

    // Closing the previous section first runs its checks before the next one begins. The header's
    // line is kept, so errors found at close point to the section's header.
    bool Open(const std::string& name)
    {
        if (!Close())
            return false;
        m_systems.push_back(ReinforcementSystem());
        m_systems.back().name = Trimmed(name);
        m_seen = {};
        m_sectionLine = m_line;
        return true;
    }

    // An unknown key, or a key given twice in one section, fails. Reference keeps its text as
    // written, and every other value must parse as a number.
    bool Set(const std::string& keyName, const std::string& value)
    {
        std::size_t index = 0;
        while (index < kKeyCount && keyName != kKeyNames[index])
            ++index;
        if (index == kKeyCount || m_seen[index])
            return Fail(keyName);
        m_seen[index] = true;
        ReinforcementSystem& system = m_systems.back();
        const Key key = static_cast<Key>(index);
        if (key == Key::Reference) {
            system.approval = value;
            return true;
        }
        double number = 0.0;
        if (!ParseNumber(value, number))
            return Fail(keyName);
        if (key != Key::Type) {
            *NumberOf(system, key) = number;
            return true;
        }
        // Type is compared as a double, so any text that parses to the same value as one of the
        // two kinds passes.
        if (number != kFabricPlies && number != kLaminateStrips)
            return Fail(keyName);
        system.kind = static_cast<ReinforcementKind>(number);
        return true;
    }

    // The section read is whole, its values in range and its name new.
    bool Close()
    {
        if (m_sectionLine == 0)
            return true;
        for (std::size_t index = 0; index < kKeyCount; ++index)
            if (!m_seen[index] && static_cast<Key>(index) != Key::Reference)
                return FailAt(m_sectionLine, kKeyNames[index]);
        const ReinforcementSystem& system = m_systems.back();
        const std::string problem = SystemProblem(system);
        if (!problem.empty())
            return FailAt(m_sectionLine, problem);
        for (std::size_t other = 0; other + 1 < m_systems.size(); ++other)
            if (m_systems[other].name == system.name)
                return FailAt(m_sectionLine, "SystemeNom");
        return true;
    }

    bool Fail(const std::string& what) { return FailAt(m_line, what); }
    // Records the error and returns false, so each check can end with return Fail(...).
    bool FailAt(std::size_t line, const std::string& what)
    {
        m_failure = {LibraryLoadResult::Error::BadLine, {}, line, what};
        return false;
    }

    std::vector<ReinforcementSystem>& m_systems;
    std::size_t m_line = 0;
    std::size_t m_sectionLine = 0;
    // One flag per key of the current section, cleared by Open.
    std::array<bool, kKeyCount> m_seen{};
    LibraryLoadResult m_failure;
};

} // namespace

// Index 0 holds the built-in system: Load keeps it, and Save writes only from index 1.
ReinforcementLibrary::ReinforcementLibrary() : m_systems{BuiltInSystem()} {}

const ReinforcementSystem* ReinforcementLibrary::Find(const std::string& name) const
{
    for (const ReinforcementSystem& system : m_systems)
        if (system.name == name)
            return &system;
    return nullptr;
}

// ownIndex is the position the system will take: past the end for Add, so every existing name
// counts, and its own index for Replace, so keeping its name is no clash. The returned edit tests
// true when the system is accepted, which is how Add and Replace use it.
LibraryEdit ReinforcementLibrary::Refusal(const ReinforcementSystem& system, std::size_t ownIndex) const
{
    std::string problem = SystemProblem(system);
    if (problem.empty() && !FitsOneLine(system.name, true))
        problem = "SystemeNom";
    if (problem.empty() && !FitsOneLine(system.approval, false))
        problem = "SystemeReference";
    if (!problem.empty())
        return {LibraryEdit::Error::BadValue, problem};
    for (std::size_t index = 0; index < m_systems.size(); ++index)
        if (index != ownIndex && m_systems[index].name == system.name)
            return {LibraryEdit::Error::NameTaken, "SystemeNom"};
    return {};
}

LibraryEdit ReinforcementLibrary::Add(const ReinforcementSystem& system)
{
    const LibraryEdit refusal = Refusal(system, m_systems.size());
    if (refusal)
        m_systems.push_back(system);
    return refusal;
}

LibraryEdit ReinforcementLibrary::Replace(std::size_t index, const ReinforcementSystem& system)
{
    if (IsBuiltIn(index) || index >= m_systems.size())
        return {LibraryEdit::Error::BuiltIn, {}};
    const LibraryEdit refusal = Refusal(system, index);
    if (refusal)
        m_systems[index] = system;
    return refusal;
}

LibraryEdit ReinforcementLibrary::Remove(std::size_t index)
{
    if (IsBuiltIn(index) || index >= m_systems.size())
        return {LibraryEdit::Error::BuiltIn, {}};
    // Erasing shifts every later system down by one index.
    m_systems.erase(m_systems.begin() + static_cast<std::ptrdiff_t>(index));
    return {};
}

LibraryLoadResult ReinforcementLibrary::Load(const std::string& path)
{
    std::string bytes;
    const FileReadResult read = ReadWholeFileWithError(path, bytes, kMaxLibraryFileBytes);
    // A missing file is not an error: only the built-in system remains, and no path stays marked.
    if (!read && read.error == std::errc::no_such_file_or_directory) {
        m_systems.resize(1);
        m_unreadablePath.clear();
        return {};
    }
    // The file is parsed into a fresh list, so a failed load leaves the current systems untouched.
    std::vector<ReinforcementSystem> systems{BuiltInSystem()};
    LibraryLoadResult result;
    if (!read)
        result = {LibraryLoadResult::Error::Unreadable, read.error, 0, {}};
    else
        result = LibraryParser(systems).Parse(bytes);
    if (!result) {
        // The path is marked so that Save refuses to overwrite a file whose systems were never
        // read.
        m_unreadablePath = path;
        return result;
    }
    m_systems = std::move(systems);
    m_unreadablePath.clear();
    return result;
}

FileWriteResult ReinforcementLibrary::Save(const std::string& path) const
{
    if (path == m_unreadablePath)
        return {false, std::make_error_code(std::errc::operation_not_permitted)};
    // Writes one ';' comment line, then, for each system after the built-in one, a blank line, its
    // header and all nine keys in kKeyNames order. Type is written as an integer and the other
    // numbers through NumberText.
    std::string text = std::string("; VAK strengthening systems") + kLineEnd;
    for (std::size_t index = 1; index < m_systems.size(); ++index) {
        const ReinforcementSystem& system = m_systems[index];
        text += kLineEnd + ("[" + system.name + "]") + kLineEnd;
        for (std::size_t key = 0; key < kKeyCount; ++key) {
            const Key k = static_cast<Key>(key);
            const std::string value = k == Key::Type        ? std::to_string(static_cast<int>(system.kind))
                                : k == Key::Reference ? system.approval
                                                      : NumberText(*NumberOf(system, k));
            text += kKeyNames[key] + ("=" + value) + kLineEnd;
        }
    }
    return WriteFileAtomically(path, text);
}

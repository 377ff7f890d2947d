// Stack of open keys over the settings store.
#include "CRegistryKey.h"

#include "StringHelpers.h"

namespace {

// Strings longer than this (with their terminating zero) do not fit the reader's buffer.
constexpr std::size_t kMaxStringBytes = 1024;
// ReadSmallNumber rejects any stored number above this, so the value always fits the std::uint8_t
// it is read into.
constexpr std::uint32_t kMaxSmallNumber = 255;

} // namespace

// The full path of a child of the top key; with no key open the name alone is the path, so top
// "Software\VAK" and name "Options" give "Software\VAK\Options".
std::string CRegistryKey::Below(const std::string& name) const
{
    return m_stack.empty() ? name : m_stack.back() + "\\" + name;
}

bool CRegistryKey::OpenPath(const std::string& path)
{
    // A component that OpenSubkey refuses ends the walk, and the ones already opened are not
    // closed again.
    for (const std::string& component : Split(path, "\\"))
        if (!OpenSubkey(component))
            return false;
    return true;
}

void CRegistryKey::CreatePath(const std::string& path)
{
    // Each component is created and pushed in turn, so "A\B" adds two entries and leaves "A\B" on
    // top.
    for (const std::string& component : Split(path, "\\"))
        CreateSubkey(component);
}

bool CRegistryKey::OpenSubkey(const std::string& name)
{
    // The stack holds full paths, so reads and writes on the top need no rebuilding of the path.
    const std::string path = Below(name);
    // An empty name is refused, so the top key can never be pushed a second time under the same
    // path.
    if (name.empty() || !m_store.HasKey(path))
        return false;
    m_stack.push_back(path);
    return true;
}

void CRegistryKey::CreateSubkey(const std::string& name)
{
    const std::string path = Below(name);
    // CreateKey also creates every missing ancestor of the path and leaves an existing key
    // untouched.
    m_store.CreateKey(path);
    m_stack.push_back(path);
}

void CRegistryKey::CloseTop()
{
    if (!m_stack.empty())
        m_stack.pop_back();
}

std::optional<CSettingsStore::Value> CRegistryKey::Read(const std::string& name, CSettingsStore::Type type) const
{
    // With no open key there is nothing to read from.
    if (m_stack.empty())
        return std::nullopt;
    std::optional<CSettingsStore::Value> value = m_store.Get(m_stack.back(), name);
    if (!value || value->type != type)
        return std::nullopt;
    return value;
}

bool CRegistryKey::ReadString(const std::string& name, std::string& value) const
{
    const auto stored = Read(name, CSettingsStore::Type::String);
    // The limit counts the terminating zero, so 1023 bytes pass and 1024 fail; on failure value
    // keeps what it held.
    if (!stored || stored->text.size() >= kMaxStringBytes)
        return false;
    value = stored->text;
    return true;
}

bool CRegistryKey::ReadSmallNumber(const std::string& name, std::uint8_t& value) const
{
    const auto stored = Read(name, CSettingsStore::Type::Number);
    // A stored 256 fails here and leaves value unchanged, while ReadNumber would accept it.
    if (!stored || stored->number > kMaxSmallNumber)
        return false;
    value = static_cast<std::uint8_t>(stored->number);
    return true;
}

bool CRegistryKey::ReadNumber(const std::string& name, std::int32_t& value) const
{
    const auto stored = Read(name, CSettingsStore::Type::Number);
    if (!stored)
        return false;
    // The store keeps numbers unsigned, so a stored FFFFFFFF reads back as -1, which is how
    // WriteNumber stores -1.
    value = static_cast<std::int32_t>(stored->number);
    return true;
}

bool CRegistryKey::Write(const std::string& name, CSettingsStore::Value value)
{
    // Fails when no key is open or when the store no longer has the top key.
    return !m_stack.empty() && m_store.Set(m_stack.back(), name, std::move(value));
}

bool CRegistryKey::WriteString(const std::string& name, const std::string& value)
{
    return Write(name, {CSettingsStore::Type::String, 0, value});
}

bool CRegistryKey::WriteSmallNumber(const std::string& name, std::uint8_t value)
{
    // Small numbers are stored as ordinary numbers, so ReadNumber reads them as well.
    return Write(name, {CSettingsStore::Type::Number, value, {}});
}

bool CRegistryKey::WriteNumber(const std::string& name, std::int32_t value)
{
    return Write(name, {CSettingsStore::Type::Number, static_cast<std::uint32_t>(value), {}});
}

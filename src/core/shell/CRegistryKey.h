// Access to the settings store as a stack of open keys: opening or creating a path opens
// its components one below the other; values are read and written on the key on top.
// A value of another type than the one asked for is ignored, as the registry does.
#pragma once

#include "CSettingsStore.h"

#include <cstdint>
#include <string>
#include <vector>

class CRegistryKey {
public:
    explicit CRegistryKey(CSettingsStore& store) : m_store(store) {}

    // Opens each component of a backslash-separated path below the top; false at the first
    // missing one (the components opened stay on the stack).
    bool OpenPath(const std::string& path);
    // Creates the missing components and opens them all.
    void CreatePath(const std::string& path);
    bool OpenSubkey(const std::string& name);
    void CreateSubkey(const std::string& name);
    void CloseTop();
    void CloseAll() { m_stack.clear(); }

    // Strings must be strings of at most 1023 bytes; small numbers numbers of at most 255.
    bool ReadString(const std::string& name, std::string& value) const;
    bool ReadSmallNumber(const std::string& name, std::uint8_t& value) const;
    bool ReadNumber(const std::string& name, std::int32_t& value) const;
    bool WriteString(const std::string& name, const std::string& value);
    bool WriteSmallNumber(const std::string& name, std::uint8_t value);
    bool WriteNumber(const std::string& name, std::int32_t value);

private:
    std::string Below(const std::string& name) const;
    bool Write(const std::string& name, CSettingsStore::Value value);
    std::optional<CSettingsStore::Value> Read(const std::string& name, CSettingsStore::Type type) const;

    CSettingsStore& m_store;
    std::vector<std::string> m_stack; // full paths of the open keys
};

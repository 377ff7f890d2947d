// The per-user settings store: a hierarchy of keys holding named values that are either
// 32-bit numbers or strings, kept in one file of the user's configuration folder.
//
// File form, one item per line: "[key\path]" opens a key; "name"=dword:XXXXXXXX or
// "name"=sz:"text" sets a value of the last key ("\\", "\"" and "\n" escaped in names
// and texts). Key paths and value names are case-insensitive. Unreadable lines are skipped.
#pragma once

#include "base/FileHelpers.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

class CSettingsStore {
public:
    enum class Type { Number, String };

    struct Value {
        Type type = Type::Number;
        std::uint32_t number = 0;
        std::string text;
    };

    explicit CSettingsStore(std::string filePath);

    // Reads the file; a missing file gives an empty store. False when it cannot be read.
    bool Load();
    // Writes the file atomically, creating its folder; on failure, the system's error.
    FileWriteResult Save() const;

    bool HasKey(const std::string& path) const;
    // Creates the key and every missing key above it.
    void CreateKey(const std::string& path);
    std::optional<Value> Get(const std::string& path, const std::string& name) const;
    // False when the key does not exist.
    bool Set(const std::string& path, const std::string& name, Value value);

    const std::string& FilePath() const { return m_filePath; }

private:
    using ValueMap = std::map<std::string, std::pair<std::string, Value>>; // lower-case name -> (name, value)
    void Parse(const std::string& bytes);
    std::string Serialise() const;

    std::string m_filePath;
    std::map<std::string, std::pair<std::string, ValueMap>> m_keys; // lower-case path -> (path, values)
};

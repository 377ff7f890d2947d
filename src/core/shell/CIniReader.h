// Reader of INI files such as VAK.ini, in plain text or in the checksummed binary form
// ("BINI") that the ini writer tool produces.
//
// Text form: a line is read whole up to its newline (a last line without one is lost);
// "[name]..." starts a section (text after "]" ignored); a line without "=" is a comment;
// "key=value" is an entry, neither part trimmed. Names and keys are case-insensitive
// (stored lower-cased); values keep their case.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class CIniReader {
public:
    enum Error { kNoError = 0, kCannotRead = 1, kNoSection = 2, kNoKey = 3 };
    using KeyMap = std::map<std::string, std::string>;

    // Reads the file, first as the binary form, else as text. False (error 1, maps left
    // empty) when the file cannot be opened or read. The mode is always 0 in the program.
    bool Open(const std::string& path, std::uint8_t mode = 0);
    // The same on the bytes of the file at path, read by the caller.
    void OpenBytes(const std::string& path, const std::string& bytes);
    // Makes the section current; false and error 2 when there is none (current unchanged).
    bool FindSection(const std::string& name);
    // The value of a key of the current map; false, error 3 and value = fallback when absent.
    bool ReadString(const std::string& key, std::string& value, const std::string& fallback = "");

    // The error of the last failure since construction (a later success never resets it).
    int LastError() const { return m_error; }
    const std::string& Path() const { return m_path; }
    // Everything read by the last Open (names and keys lower-cased); the ini writer tool
    // converts a text file through these.
    const std::map<std::string, KeyMap>& Sections() const { return m_sections; }
    const KeyMap& GlobalKeys() const { return m_globals; }

    // The binary form of a section map and a global key map, as the ini writer tool
    // stores it; used by the tool and by the reader.
    static std::string EncodeBinary(const std::map<std::string, KeyMap>& sections, const KeyMap& globals);

private:
    void Clear();
    void SetError(int error);
    bool ReadBinary(const std::string& bytes);
    void ReadText(const std::string& bytes);

    std::string m_path;
    std::uint8_t m_mode = 0;
    int m_error = kNoError;
    std::map<std::string, KeyMap> m_sections;
    KeyMap m_globals;
    const KeyMap* m_current = &m_globals;
};

// A folder of its own under the system's temporary folder, readable by its owner alone,
// removed with everything in it when it goes out of scope.
#pragma once

#include <filesystem>
#include <string>

class TemporaryFolder {
public:
    // Named prefix followed by a random number; Path() is empty when none could be made.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

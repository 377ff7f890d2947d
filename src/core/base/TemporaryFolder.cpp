// A private temporary folder.
#include "TemporaryFolder.h"

#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kAttempts = 100;

} // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    std::random_device random;
    // The loop stops on the first error (no temporary folder, or a failing create), after 100
    // tries, or once a folder is made; a name already taken makes create_directory return false
    // without an error, so another number is tried.
    for (int attempt = 0; !error && attempt < kAttempts && m_path.empty(); ++attempt) {
        const fs::path candidate = base / (prefix + std::to_string(random()));
        // Creating it is the test that no one else has it.
        if (fs::create_directory(candidate, error))
            m_path = candidate;
    }
    // Replaced by owner read, write and search alone; a failure here is left in error and the
    // folder is kept.
    if (!m_path.empty())
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::replace, error);
}

TemporaryFolder::~TemporaryFolder()
{
    // Errors are ignored, so the destructor does not throw.
    std::error_code error;
    if (!m_path.empty())
        fs::remove_all(m_path, error);
}

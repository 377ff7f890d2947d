// The system's reasons in the program's language: see SystemErrorText.h.
#include "SystemErrorText.h"

#include "Languages.h"
#include "StringHelpers.h"
#include "base/FileHelpers.h"

namespace {

struct KnownCause {
    std::errc condition;
    long textKey;
};

// The causes an engineer meets when saving or opening: each has its text.
constexpr KnownCause kKnownCauses[] = {
    {std::errc::permission_denied, 446},
    {std::errc::no_space_on_device, 447},
    {std::errc::read_only_file_system, 448},
    {std::errc::file_too_large, 449},
    {std::errc::no_such_file_or_directory, 450},
    {std::errc::is_a_directory, 628},
};

constexpr long kTooLargeText = 610;

} // namespace

std::string SystemErrorText(const std::error_code& error)
{
    if (!error)
        return {};
    // Compared as conditions, so that the system's own codes match on every platform.
    for (const KnownCause& cause : kKnownCauses)
        if (error == cause.condition)
            return GetText(cause.textKey);
    return SystemErrorWords(error);
}

std::string FileTooLargeText(std::uintmax_t size, std::uintmax_t limit)
{
    return FillPlaceholders(GetText(kTooLargeText), {std::to_string(size), std::to_string(limit)});
}

std::string ReadFailureText(const FileReadResult& read, std::uintmax_t limit)
{
    if (read.error == std::errc::file_too_large && read.size > limit)
        return FileTooLargeText(read.size, limit);
    return SystemErrorText(read.error);
}

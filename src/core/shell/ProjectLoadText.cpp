// The causes of a failed project load in the program's language.
#include "ProjectLoadText.h"

#include "Languages.h"
#include "StringHelpers.h"
#include "SystemErrorText.h"
#include "project/ProjectFile.h"

namespace {

constexpr long kNotAProject = 468;
constexpr long kNewerVersion = 469;
constexpr long kCutShort = 470;

} // namespace

// Each error maps to one text. None breaks out to the empty result.
std::string ProjectLoadCause(const ProjectLoadResult& result)
{
    switch (result.error) {
    case ProjectLoadError::None: break;
    case ProjectLoadError::Unreadable: return SystemErrorText(result.systemError);
    case ProjectLoadError::NotAProject: return GetText(kNotAProject);
    case ProjectLoadError::NewerVersion:
        // The version found in the file and the highest version this program reads fill the two
        // placeholders, in that order.
        return FillPlaceholders(GetText(kNewerVersion),
                                {std::to_string(result.version), std::to_string(kProjectFileVersion)});
    case ProjectLoadError::CutShort: return GetText(kCutShort);
    // The file's size is reported against the project file limit.
    case ProjectLoadError::TooLarge: return FileTooLargeText(result.size, kMaxProjectFileBytes);
    }
    // None, and any value outside the listed cases, end here with an empty text.
    return {};
}

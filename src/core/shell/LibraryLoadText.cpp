// Why the file of the strengthening systems was not taken.
#include "LibraryLoadText.h"

#include "Languages.h"
#include "StringHelpers.h"
#include "SystemErrorText.h"
#include "project/ReinforcementLibrary.h"

namespace {

constexpr long kLibraryUnusableText = 488; // "%s" path, then "%s" cause
constexpr long kLibraryLineText = 489;     // "%s" line, then "%s" key or field

} // namespace

std::string LibraryLoadText(const LibraryLoadResult& result, const std::string& path)
{
    const std::string cause = result.error == LibraryLoadResult::Error::BadLine
                                  ? FillPlaceholders(GetText(kLibraryLineText), {std::to_string(result.line), result.what})
                                  : SystemErrorText(result.systemError);
    return FillPlaceholders(GetText(kLibraryUnusableText), {path, cause});
}

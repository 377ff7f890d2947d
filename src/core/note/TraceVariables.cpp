// Where a note comes from.
#include "TraceVariables.h"

#include "CTemplateProcessor.h"
#include "base/Cp1252.h"
#include "base/Sha256.h"
#include "project/CProjectData.h"
#include "project/EditHistory.h"
#include "project/ProjectFile.h"
#include "project/ReinforcementSystem.h"
#include "shell/Languages.h"
#include "shell/ProgramVersion.h"

namespace {

constexpr std::size_t kFingerprintDigits = 12;
constexpr long kNotSavedText = 427;

// The name alone: a folder of the author's machine is no business of the reader's.
std::string FileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Under BAEL the Eurocode's parameters take no part in any figure: the fingerprint leaves
// them out, so that a BAEL note keeps the fingerprint it had before they existed. So does a
// project on the built-in system, whose values were constants before; any other system
// is part of it.
std::string InputFingerprint(const CProjectData& project)
{
    const std::int32_t codeVersion = project.Reglement == kBael99 ? kDesignCodeVersion - 1 : kSystemVersion - 1;
    const std::int32_t lastVersion = SystemOf(project) == BuiltInSystem() ? codeVersion : kProjectFileVersion;
    return Sha256Hex(TakeSnapshot(project, lastVersion)).substr(0, kFingerprintDigits);
}

void AddTraceVariables(const CProjectData& project, const std::string& projectFile, CTemplateProcessor& table)
{
    table.AddVariable("ProgramVersion", kVersionLabel);
    // Paths are in the file system's encoding, UTF-8; the note's texts in Windows-1252.
    table.AddVariable("ProjectFile", projectFile.empty() ? GetText(kNotSavedText) : Utf8ToCp1252(FileName(projectFile)));
    table.AddVariable("InputFingerprint", InputFingerprint(project));
}

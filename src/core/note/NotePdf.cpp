// The note as PDF.
#include "NotePdf.h"

#include "CReportBuilder.h"
#include "base/TemporaryFolder.h"
#include "shell/Languages.h"
#include "shell/PdfConversion.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr long kNoPdfWrittenText = 430;

} // namespace

bool IsPdfPath(const std::string& path)
{
    // Only the last extension counts: "note.pdf.rtf" gives ".rtf", and a path without one gives an
    // empty string.
    std::string extension = fs::path(path).extension().string();
    // Each byte goes through unsigned char, as tolower requires, so ".PDF" and ".Pdf" match too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf";
}

TemplateResult WriteNotePdf(const CProjectData& project, const std::string& dateText, const std::string& projectFile,
                            const std::string& templatePath, const std::string& pdfPath)
{
    // The RTF note, which only the conversion reads, in a folder of its own.
    const TemporaryFolder folder("vak-note-");
    // An empty path means no folder could be made, so nothing is written and no conversion runs.
    if (folder.Path().empty())
        return {false, GetText(kNoPdfWrittenText), NoteFault::NotWritten};
    const std::string rtf = (folder.Path() / "note.rtf").string();
    TemplateResult result = WriteNote(project, dateText, projectFile, templatePath, rtf);
    // A template failure is returned unchanged, with its own message and fault.
    if (!result.ok)
        return result;
    const PdfConversion converted = ConvertNoteToPdf(rtf, pdfPath);
    // The converter's own message is kept, so the caller shows LibreOffice's reason.
    if (!converted.ok)
        return {false, converted.message, NoteFault::NotWritten};
    return {true, {}};
}

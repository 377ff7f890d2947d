// A loaded project through everything the program does with it: the plausibility check,
// the verification, the determination, the note with every report variable, and the
// drawing in each mode with its SVG and metafile forms.
#include "FuzzSupport.h"

#include "drawing/DrawSection.h"
#include "drawing/SvgWriter.h"
#include "drawing/WmfWriter.h"
#include "engine/Determination.h"
#include "engine/InputCheck.h"
#include "engine/DerivedValues.h"
#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "note/CTemplateProcessor.h"
#include "project/CProjectData.h"
#include "base/FileHelpers.h"

namespace {

const std::string& NoteTemplate()
{
    static const std::string bytes = [] {
        std::string read;
        fuzz::Check(ReadWholeFile(VAK_FUZZ_NOTE_TEMPLATE, read), "the note template reads");
        return read;
    }();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CProjectData project;
    if (!project.Load(fuzz::WriteScratch("project.vak", fuzz::Bytes(data, size))))
        return 0;
    DeriveValues(project);
    FindInputProblems(project, CheckUse::Everything);
    Verify(project);
    Determine(project);
    CTemplateProcessor processor;
    CReportBuilder(project, "05/03/2024 14:07", "project.vak").Build(processor);
    std::string note;
    processor.Expand(NoteTemplate(), note);
    for (DrawMode mode : {DrawMode::Section, DrawMode::Determination, DrawMode::Fabric}) {
        const DrawingPicture picture = DrawSection(project, mode);
        PictureToSvg(picture);
        PictureToWmf(picture);
    }
    return 0;
}

// The note template processor, with every report variable of a verified example: the
// input is the template.
#include "FuzzSupport.h"

#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "note/CTemplateProcessor.h"
#include "project/CProjectData.h"

namespace {

CTemplateProcessor& Processor()
{
    static CTemplateProcessor processor = [] {
        CProjectData project;
        project.Load(VAK_FUZZ_EXAMPLE);
        Verify(project);
        CTemplateProcessor filled;
        CReportBuilder(project, "05/03/2024 14:07", "project.vak").Build(filled);
        return filled;
    }();
    return processor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string output;
    const TemplateResult result = Processor().Expand(fuzz::Bytes(data, size), output);
    fuzz::Check(result.ok || !result.message.empty(), "a note that stops says why");
    return 0;
}

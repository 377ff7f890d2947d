// The note template of a project's regulation.
#include "NoteTemplate.h"

#include "engine/DesignCode.h"
#include "project/CProjectData.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

namespace {

constexpr long kTemplateNotNamedText = 760; // "%s" the regulation, then the language

} // namespace

std::string NoteTemplatePath(const CLanguages& languages, int language, const CProjectData& project)
{
    // A negative index, or any index when no language is loaded, yields the empty path, as does an
    // unnamed template.
    if (language < 0 || language >= languages.Count())
        return std::string();
    // Only Eurocode 2 takes the Eurocode template; every other regulation value, BAEL included,
    // takes the language's own template.
    return project.Reglement == kEurocode2 ? languages.EurocodeTemplatePath(language)
                                           : languages.TemplatePath(language);
}

std::string CurrentNoteTemplate(const CProjectData& project)
{
    const CLanguages& languages = AppLanguages();
    return NoteTemplatePath(languages, languages.CurrentIndex(), project);
}

TemplateResult TemplateNotNamed(const CProjectData& project)
{
    const CLanguages& languages = AppLanguages();
    const int current = languages.CurrentIndex();
    // When the current index is not below the count, the language is left empty in the message.
    const std::string language = current < languages.Count() ? languages.DisplayName(current) : std::string();
    // The two placeholders take the regulation's name and then the language, in the order the text
    // expects.
    return {false, FillPlaceholders(GetText(kTemplateNotNamedText), {DesignCodeOf(project).Name(), language}),
            NoteFault::TemplateNotNamed};
}

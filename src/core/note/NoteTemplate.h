// Which template writes the note of a project: the one of its regulation, in the language
// of the note, as VAK.ini names them. vak-cli and the program both choose here.
#pragma once

#include "CTemplateProcessor.h"

#include <string>

class CLanguages;
class CProjectData;

// The language's own template for a BAEL project; for a project under Eurocode 2, the
// template VAK.ini names for that language in its [Eurocode2] section, empty when it names
// none (a VAK.ini older than the Eurocode): a BAEL note never stands in for it.
std::string NoteTemplatePath(const CLanguages& languages, int language, const CProjectData& project);
// The same in the current language of the program; empty when no language is loaded.
std::string CurrentNoteTemplate(const CProjectData& project);

// The refusal of a note whose regulation has no template in the current language: its
// message names the regulation, the language and where VAK.ini would name the template.
TemplateResult TemplateNotNamed(const CProjectData& project);

// The commands of vak-cli.
#include "CliCommands.h"

#include "BatchCommand.h"
#include "CliArguments.h"
#include "CliMessage.h"
#include "DerivedOverrides.h"
#include "DeterminationSummary.h"
#include "DiagramReport.h"
#include "FieldOverride.h"
#include "JsonReport.h"
#include "SystemsCommand.h"
#include "TextReport.h"
#include "UserSystems.h"
#include "drawing/DrawInteractionDiagram.h"
#include "drawing/DrawSection.h"
#include "drawing/SvgWriter.h"
#include "engine/Determination.h"
#include "engine/InputCheck.h"
#include "engine/Verification.h"
#include "note/CReportBuilder.h"
#include "note/NotePdf.h"
#include "note/NoteDate.h"
#include "note/NoteTemplate.h"
#include "project/CProjectData.h"
#include "base/Cp1252.h"
#include "base/FileHelpers.h"
#include "shell/LanguageLoader.h"
#include "shell/Languages.h"
#include "shell/ProjectLoadText.h"
#include "shell/SystemErrorText.h"

#include <ctime>
#include <optional>
#include <ostream>

namespace {

// The project of the command: a new one or the file, then the system of --system, then the
// --set overrides, then the derived values; false, with the reason on err, when it cannot
// be used.
bool PrepareProject(const CliArguments& a, const std::optional<ReinforcementSystem>& system, CProjectData& project,
                    std::ostream& err)
{
    // With no input, the project stays as constructed: a new record.
    if (!a.input.empty()) {
        if (const ProjectLoadResult loaded = project.Load(a.input); !loaded) {
            PrintCliMessage(err, kCliProjectUnreadable, {a.input, CliCause(ProjectLoadCause(loaded))});
            return false;
        }
    }
    // The system goes in before the --set values, so an assignment can still change one of its
    // values.
    if (system)
        ApplySystem(project, *system);
    for (const std::string& assignment : a.assignments) {
        std::string error;
        // The first assignment that fails stops the command. Later ones are not applied.
        if (!ApplyOverride(project, assignment, error)) {
            err << "vak-cli: " << error << "\n";
            return false;
        }
    }
    // The replaced and changed notes are only printed. Only a refusal, a derivation that would
    // change a field the command line set, makes the project unusable.
    const DerivationOutcome derived = DeriveAfterOverrides(project, a.assignments, true);
    for (const auto* notes : {&derived.replaced, &derived.changed})
        for (const std::string& note : *notes)
            err << "vak-cli: " << note << "\n";
    if (!derived.refusal.empty())
        err << "vak-cli: " << derived.refusal << "\n";
    return derived.refusal.empty();
}

bool PrepareLanguage(const CliArguments& a, const std::string& dataDirectory, std::ostream& err)
{
    CLanguages& languages = AppLanguages();
    const LanguageLoadResult loaded = LoadLanguages(dataDirectory, languages);
    if (!loaded.ok) {
        err << "vak-cli: " << loaded.message << "\n";
        return false;
    }
    // The language number starts at 1, as ReadPositive ensures, so --lang 2 selects index 1.
    if (a.language > languages.Count()) {
        err << "vak-cli: there is no language " << a.language << " in VAK.ini\n";
        return false;
    }
    languages.SetCurrentIndex(a.language - 1);
    return true;
}

bool WriteNoteFile(const CliArguments& a, const CProjectData& project, const std::string& path, std::ostream& err)
{
    // The note is dated with the current time.
    const std::string date = FormatNoteDate(std::time(nullptr));
    const std::string templatePath = CurrentNoteTemplate(project);
    // A note named *.pdf is converted from its RTF form.
    const TemplateResult result = IsPdfPath(path) ? WriteNotePdf(project, date, a.input, templatePath, path)
                                                  : WriteNote(project, date, a.input, templatePath, path);
    if (result.ok)
        return true;
    // A template at fault is named in the cause, the note in the message.
    const long templateText = NoteFailureText(result);
    // When the failure maps to a template text, that text wraps the template path and the message.
    // Otherwise the message alone is the cause.
    const std::string cause = templateText != 0 ? CliText(templateText, {templatePath, CliCause(result.message)})
                                                : CliCause(result.message);
    PrintCliMessage(err, kCliNoteNotWritten, {path, cause});
    return false;
}

int Verification(const CliArguments& a, CProjectData& project, std::ostream& out, std::ostream& err)
{
    Verify(project);
    if (a.json)
        out << VerificationJson(project).dump(2) << "\n";
    else
        out << VerificationText(project);
    // note writes to its OUT file and verify writes to --note when given. An empty path writes no
    // note. The results are printed first, so a failed note still shows them but exits 2.
    const std::string note = a.command == "note" ? a.output : a.notePath;
    if (!note.empty() && !WriteNoteFile(a, project, note, err))
        return kExitError;
    return project.bVerifOk ? kExitPassed : kExitFailed;
}

int Determination(const CliArguments& a, CProjectData& project, std::ostream& out)
{
    Determine(project);
    if (a.json)
        out << DeterminationJson(project).dump(2) << "\n";
    else
        out << DeterminationText(project);
    // The determination passes only when every state found an area or needs none.
    return EveryStateDetermined(project) ? kExitPassed : kExitFailed;
}

int Save(const CliArguments& a, const CProjectData& project, std::ostream& err)
{
    const FileWriteResult saved = project.Save(a.output);
    if (saved)
        return kExitPassed;
    PrintCliMessage(err, kCliProjectNotWritten, {a.output, WriteFailureReason(saved)});
    return kExitError;
}

int Draw(const CliArguments& a, const CProjectData& project, std::ostream& err)
{
    // The SVG replaces the output file only when written whole.
    const FileWriteResult written = WriteFileAtomically(a.output, PictureToSvg(DrawSection(project, a.drawMode)));
    if (written)
        return kExitPassed;
    PrintCliMessage(err, kCliDrawingNotWritten, {a.output, WriteFailureReason(written)});
    return kExitError;
}

// The diagrams of the checks asked for, on the verified record; --svg draws one check.
int Diagram(const CliArguments& a, CProjectData& project, std::ostream& out, std::ostream& err)
{
    Verify(project);
    std::vector<InteractionDiagram> diagrams;
    // Fundamental comes before Accidental. So without --check, --svg draws diagrams.front(), the
    // fundamental check.
    for (Combination check : {Combination::Fundamental, Combination::Accidental})
        if (!a.check || *a.check == check)
            diagrams.push_back(ComputeInteractionDiagram(project, check));
    if (a.svgPath.empty()) {
        out << (a.json ? DiagramsJson(diagrams).dump(2) + "\n" : DiagramsCsv(diagrams));
        return kExitPassed;
    }
    const FileWriteResult written = WriteFileAtomically(a.svgPath, PictureToSvg(DrawInteractionDiagram(diagrams.front())));
    if (written)
        return kExitPassed;
    PrintCliMessage(err, kCliDiagramNotWritten, {a.svgPath, WriteFailureReason(written)});
    return kExitError;
}

// A record the calculation would refuse: every problem is named, on the error stream
// and in the JSON output, and the command fails as for bad input.
bool ReportInputProblems(const CliArguments& a, CProjectData& project, std::ostream& out, std::ostream& err)
{
    // Only determine checks as a determination. verify, note and diagram check as a verification.
    const CheckUse use = a.command == "determine" ? CheckUse::Determination : CheckUse::Verification;
    const std::vector<InputProblem> problems = FindInputProblems(project, use);
    if (problems.empty())
        return false;
    for (const InputProblem& problem : problems)
        err << "vak-cli: " << Cp1252ToUtf8(DescribeInputProblem(problem)) << "\n";
    // With --json, the refused record is still calculated and printed with its problems added. The
    // command fails either way.
    if (a.json) {
        nlohmann::ordered_json report;
        if (use == CheckUse::Determination) {
            Determine(project);
            report = DeterminationJson(project);
        } else {
            Verify(project);
            report = VerificationJson(project);
        }
        report["InputProblems"] = InputProblemsJson(problems);
        out << report.dump(2) << "\n";
    }
    return true;
}

} // namespace

std::string WriteFailureReason(const FileWriteResult& written)
{
    return CliCause(SystemErrorText(written.error));
}

int RunCommand(const CliArguments& a, const std::string& dataDirectory, std::ostream& out, std::ostream& err)
{
    // The language comes first: what the derivation of the project changes is said in it.
    if (!PrepareLanguage(a, dataDirectory, err))
        return kExitError;
    // systems needs no project and no --system.
    if (a.command == "systems")
        return ListSystems(a, out, err);
    std::optional<ReinforcementSystem> system;
    // An unknown --system name fails the whole command, batch included, before any project is
    // read.
    if (!ChooseSystem(a.systemName, system, err))
        return kExitError;
    if (a.command == "batch")
        return RunBatch(a, out, err, system);
    CProjectData project;
    if (!PrepareProject(a, system, project, err))
        return kExitError;
    // save and draw come before ReportInputProblems, so a record the calculation refuses can still
    // be saved or drawn.
    if (a.command == "save")
        return Save(a, project, err);
    if (a.command == "draw") // a section that cannot be drawn shows a message in the language
        return Draw(a, project, err);
    if (ReportInputProblems(a, project, out, err))
        return kExitError;
    if (a.command == "determine")
        return Determination(a, project, out);
    if (a.command == "diagram")
        return Diagram(a, project, out, err);
    // verify and note both end here.
    return Verification(a, project, out, err);
}

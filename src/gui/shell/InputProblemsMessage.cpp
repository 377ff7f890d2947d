// The warning that lists the problems of the project record.
#include "InputProblemsMessage.h"

#include "AppContext.h"
#include "Prompts.h"
#include "QtText.h"
#include "engine/InputProblemTexts.h"
#include "shell/Languages.h"

namespace {

constexpr long kMessageTitle = 512;

} // namespace

bool TellInputProblems(AppContext& context, QWidget* parent, CheckUse use)
{
    const std::vector<InputProblem> problems = FindInputProblems(context.project, use);
    if (problems.empty())
        return false;
    QString text = ToQt(GetText(InputProblemText::kProblemsOnLoad));
    for (const InputProblem& problem : problems)
        text += QStringLiteral("\n\u2022 ") + ToQt(DescribeInputProblem(problem));
    context.prompts.Tell(parent, ToQt(GetText(kMessageTitle)), text, Prompts::Icon::Warning);
    return true;
}

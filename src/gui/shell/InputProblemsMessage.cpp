// The warning that lists the problems of the project record, and their marks on the controls.
#include "InputProblemsMessage.h"

#include "AppContext.h"
#include "CNumEdit.h"
#include "ProblemMark.h"
#include "Prompts.h"
#include "QtText.h"
#include "engine/InputProblemTexts.h"

#include <QComboBox>

namespace {

constexpr long kMessageTitle = 512;
const QString kFieldPrefix = QStringLiteral("field_");
const QString kListPrefix = QStringLiteral("list_");

// The messages of the problems of the record field a control is named after, one a line.
QString MessagesFor(const std::vector<InputProblem>& problems, const QString& objectName, const QString& prefix)
{
    if (!objectName.startsWith(prefix))
        return {};
    const std::string field = FromQt(objectName.mid(prefix.size()));
    QStringList messages;
    for (const InputProblem& problem : problems)
        if (problem.field == field)
            messages << ToQt(DescribeInputProblem(problem));
    return messages.join(QLatin1Char('\n'));
}

} // namespace

bool TellInputProblems(AppContext& context, QWidget* parent, CheckUse use)
{
    const std::vector<InputProblem> problems = FindInputProblems(context.project, use);
    if (problems.empty())
        return false;
    QString text = LanguageText(InputProblemText::kProblemsOnLoad);
    for (const InputProblem& problem : problems)
        text += QStringLiteral("\n\u2022 ") + ToQt(DescribeInputProblem(problem));
    context.prompts.Tell(parent, LanguageText(kMessageTitle), text, Prompts::Icon::Warning);
    return true;
}

void MarkInputProblems(QWidget* root, const std::vector<InputProblem>& problems)
{
    for (CNumEdit* field : root->findChildren<CNumEdit*>())
        field->SetProblem(MessagesFor(problems, field->objectName(), kFieldPrefix));
    for (QComboBox* list : root->findChildren<QComboBox*>())
        MarkProblem(list, MessagesFor(problems, list->objectName(), kListPrefix));
}

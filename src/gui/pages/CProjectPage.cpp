// Project identification page.
#include "CProjectPage.h"

#include "PageControls.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/Cp1252Input.h"
#include "shell/ProgramVersion.h"

#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace {

struct IdentificationRow {
    long captionKey;
    std::string CProjectData::*text;
    const char* name;
    int width; // default, in dialog units
};

// The two names are long enough for a title; the codes and the engineer's name are short.
const std::array<IdentificationRow, CProjectPage::kTextCount> kRows{{
    {20, &CProjectData::Projet, "Projet", 172},
    {21, &CProjectData::NomSection, "NomSection", 172},
    {22, &CProjectData::Affaire, "Affaire", 64},
    {23, &CProjectData::Note, "Note", 64},
    {24, &CProjectData::Ingenieur, "Ingenieur", 64},
}};

// The version line stands apart below the texts, in dialog units.
constexpr int kVersionGap = 12;

QLineEdit* NewTextField(QWidget* page, const DialogUnits& units, const IdentificationRow& row)
{
    auto* text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("text_") + row.name);
    text->setMaxLength(static_cast<int>(TextLengthLimit(row.name)));
    text->setMinimumWidth(units.X(row.width));
    return text;
}

// A longer text from a file or the command line is shown whole, never cut to the field's
// length: typing may then go up to its own length.
void ShowText(QLineEdit* field, const std::string& text, const char* name)
{
    const int length = static_cast<int>(text.size()); // one character a byte
    field->setMaxLength(std::max(static_cast<int>(TextLengthLimit(name)), length));
    field->setText(ToQt(text));
}

} // namespace

// Captions in a column, each text after its caption at its own width; the icon and the
// version line below, the version under the texts.
CProjectPage::CProjectPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_project"));
    const PageControls controls(this, m_context.prompts);
    auto* grid = new QGridLayout(this);
    CreateTextRows(controls, grid);
    CreateVersionLine(controls, grid);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    UpdateTexts();
}

void CProjectPage::CreateTextRows(const PageControls& controls, QGridLayout* grid)
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const IdentificationRow& row = kRows[i];
        const int line = static_cast<int>(i);
        m_captions[i] = controls.Label(QStringLiteral("label_") + row.name);
        m_texts[i] = NewTextField(this, controls.Units(), row);
        AcceptOnlyCp1252(m_texts[i]);
        grid->addWidget(m_captions[i], line, 0);
        grid->addWidget(m_texts[i], line, 1, Qt::AlignLeft);
        // Only the user's edits are copied: showing a longer loaded text must not cut it.
        connect(m_texts[i], &QLineEdit::textEdited, this,
                [this, member = row.text](const QString& typed) { m_context.project.*member = FromQt(typed); });
    }
}

void CProjectPage::CreateVersionLine(const PageControls& controls, QGridLayout* grid)
{
    const int line = grid->rowCount();
    grid->setRowMinimumHeight(line, controls.Units().Y(kVersionGap));
    // The icon keeps the style's size of large icons.
    auto* icon = new CPictureView(this);
    icon->setObjectName(QStringLiteral("picture_icon"));
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
    icon->setFixedSize(side, side);
    icon->SetSvg(QStringLiteral(":/app_icon.svg"));
    QLabel* version = controls.FixedLabel(QStringLiteral("label_version"), QString::fromLatin1(kVersionLabel));
    grid->addWidget(icon, line + 1, 0, Qt::AlignRight);
    grid->addWidget(version, line + 1, 1);
}

void CProjectPage::UpdateTexts()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        m_captions[i]->setText(LanguageText(kRows[i].captionKey));
        ShowText(m_texts[i], m_context.project.*kRows[i].text, kRows[i].name);
    }
}

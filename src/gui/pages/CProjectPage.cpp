// Project identification page.
#include "CProjectPage.h"

#include "PageControls.h"
#include "project/CProjectData.h"
#include "shell/AppContext.h"
#include "shell/ProgramVersion.h"

#include <QLineEdit>
#include <QStyle>

namespace {

struct IdentificationRow {
    long captionKey;
    std::string CProjectData::*text;
    const char* name;
    int width;     // dialog units
    int maxLength; // characters
};

// The two names are long enough for a title; the codes and the engineer's name are short.
const std::array<IdentificationRow, CProjectPage::kTextCount> kRows{{
    {20, &CProjectData::Projet, "Projet", 172, 45},
    {21, &CProjectData::NomSection, "NomSection", 172, 45},
    {22, &CProjectData::Affaire, "Affaire", 64, 15},
    {23, &CProjectData::Note, "Note", 64, 15},
    {24, &CProjectData::Ingenieur, "Ingenieur", 64, 15},
}};

constexpr int kFirstRowY = 22;
constexpr int kRowStep = 16;

QLineEdit* NewTextField(QWidget* page, const DialogUnits& units, const IdentificationRow& row, int y)
{
    auto* text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("text_") + row.name);
    text->setMaxLength(row.maxLength);
    units.Place(text, 88, y, row.width, 12);
    return text;
}

} // namespace

CProjectPage::CProjectPage(AppContext& context, QWidget* parent) : CPage(parent), m_context(context)
{
    setObjectName(QStringLiteral("page_project"));
    CreateTextRows();
    CreateVersionLine();
    UpdateTexts();
}

void CProjectPage::CreateTextRows()
{
    const PageControls controls(this, m_context.prompts);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const IdentificationRow& row = kRows[i];
        const int y = kFirstRowY + kRowStep * static_cast<int>(i);
        // Only the first caption has a template rectangle; the others take their text's size.
        m_captions[i] = controls.Label(7, y + 2, QStringLiteral("label_") + row.name, i == 0 ? 77 : 0, 8);
        m_texts[i] = NewTextField(this, controls.Units(), row, y);
        // Only the user's edits are copied: showing a longer loaded text must not cut it.
        connect(m_texts[i], &QLineEdit::textEdited, this,
                [this, member = row.text](const QString& typed) { m_context.project.*member = FromQt(typed); });
    }
}

void CProjectPage::CreateVersionLine()
{
    const PageControls controls(this, m_context.prompts);
    CPictureView* icon = controls.Picture(55, 110, 0, 0, QStringLiteral("icon"));
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
    icon->resize(side, side);
    icon->SetSvg(QStringLiteral(":/app_icon.svg"));
    QLabel* version = controls.Label(87, 110, QStringLiteral("label_version"), 105, 8);
    SetCaption(version, QString::fromLatin1(kVersionLabel));
}

void CProjectPage::UpdateTexts()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        SetCaption(m_captions[i], LanguageText(kRows[i].captionKey));
        m_texts[i]->setText(ToQt(m_context.project.*kRows[i].text));
    }
}

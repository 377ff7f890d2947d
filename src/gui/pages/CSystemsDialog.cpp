// Strengthening systems dialog.
#include "CSystemsDialog.h"

#include "PageControls.h"
#include "project/CProjectData.h"
#include "project/CxUnit.h"
#include "shell/AppContext.h"
#include "shell/CMessageBubble.h"
#include "shell/Cp1252Input.h"
#include "shell/LibraryFile.h"
#include "shell/ProblemMark.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {

using S = ReinforcementSystem;

// Keys of the language texts this dialog shows, read through LanguageText or TextWith.
constexpr long kTitle = 748;
constexpr long kAddText = 749;
constexpr long kDuplicateText = 750;
constexpr long kDeleteText = 751;
constexpr long kBuiltInItem = 752;
constexpr long kNameCaption = 753;
constexpr long kKindCaption = 754;
constexpr long kApprovalCaption = 783;
constexpr long kRangeText = 784;
constexpr long kNewName = 785;
constexpr long kCopyName = 786;
constexpr long kNameTaken = 787;
constexpr long kBadName = 788;
constexpr long kBuiltInRefused = 789;
constexpr long kValueRefused = 790;
constexpr long kOkText = 36;
constexpr long kCancelText = 37;
constexpr long kFabricText = 734;
constexpr long kLaminateText = 735;

// Unit codes of the table of CxUnit.cpp: the values of an approval are read in these units
// whatever the units the pages show.
constexpr std::uint8_t kMetres = 0;
constexpr std::uint8_t kMillimetres = 3;
constexpr std::uint8_t kMegapascals = 40;
constexpr std::uint8_t kPerMille = 52;
// A value with no unit shows as a plain factor with two decimals.
const char* const kFactorFormat = "%.2lf";

// The unit a value of a system is shown in; one object per code and decimals, kept for the
// fields bound to it.
const CxUnit* FixedUnit(std::uint8_t code, std::uint8_t decimals)
{
    // One unit object per code and decimals, kept for the program's life: fields keep the pointer
    // that FixedUnit returns, and a std::map never moves its elements when others are added.
    static std::map<std::pair<std::uint8_t, std::uint8_t>, CxUnit> units;
    // try_emplace builds an entry only for a new key, so Set runs once per pair; a second
    // FixedUnit(kMegapascals, 0) returns the object the first call made.
    const auto [unit, added] = units.try_emplace({code, decimals});
    if (added)
        unit->second.Set(code, 0, decimals);
    return &unit->second;
}

// A value of a system: its project field (which names it in messages and gives its range),
// the member, its caption and its unit (none: a plain factor).
struct ValueRow {
    // Passed to FindRangedField for the range, used as the field's name and compared with
    // LibraryEdit::field in ShowRefusal, which looks the field up as "field_" followed by this
    // text.
    const char* field;
    double S::*value;
    long captionKey;
    // Null for a plain factor: the field is bound with kFactorFormat and shows no unit text.
    const CxUnit* unit;
};

// Built once, on first call; its order is the order of the grid rows and of m_fields.
const std::vector<ValueRow>& ValueRows()
{
    static const std::vector<ValueRow> rows{
        {"SystemeEf", &S::modulus, 755, FixedUnit(kMegapascals, 0)},
        {"SystemeEpaisseur", &S::thickness, 756, FixedUnit(kMillimetres, 2)},
        {"EpsFk", &S::ruptureStrain, 757, FixedUnit(kPerMille, 1)},
        {"SystemeCoefAf", &S::ultimateFactor, 758, nullptr},
        {"SystemeSigmaElsMax", &S::serviceStressLimit, 759, FixedUnit(kMegapascals, 0)},
        {"SystemeTauMax", &S::interfaceStressLimit, 781, FixedUnit(kMegapascals, 2)},
        {"SystemeAncrage", &S::anchorageLength, 782, FixedUnit(kMetres, 3)},
    };
    return rows;
}

// The number in the unit's decimals followed by a space and the unit text; with no unit, or a unit
// whose text is empty, the number alone.
QString Shown(double value, const CxUnit* unit)
{
    NumberField shown;
    shown.unit = unit;
    if (!unit)
        shown.displayFormat = kFactorFormat;
    const QString number = ToQt(DisplayForm(value, shown));
    return unit && !unit->Text().empty() ? number + QLatin1Char(' ') + ToQt(unit->Text()) : number;
}

// Both ends of the range in the row's own unit; the row's field must be one that FindRangedField
// knows.
QString RangeText(const ValueRow& row)
{
    const InputRange& range = FindRangedField(row.field)->range;
    return TextWith(kRangeText, {Shown(range.minimum, row.unit), Shown(range.maximum, row.unit)});
}

// The length limit comes from the project field of the same name, and typing is kept to CP1252
// characters.
QLineEdit* TextField(QWidget* parent, const char* field)
{
    auto* text = new QLineEdit(parent);
    text->setObjectName(QStringLiteral("text_") + QLatin1String(field));
    text->setMaxLength(static_cast<int>(TextLengthLimit(field)));
    AcceptOnlyCp1252(text);
    return text;
}

} // namespace

// The list and its commands on the left, the selected system's values on the right.
CSystemsDialog::CSystemsDialog(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_library(context.library)
{
    setObjectName(QStringLiteral("systems_dialog"));
    setFont(DialogUnits::DialogFont());
    setWindowTitle(LanguageText(kTitle));
    auto* top = new QHBoxLayout;
    top->addLayout(CreateList(), 1);
    top->addLayout(CreateValues(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(CreateButtons());
    // Opens on the system the project names, or on the first row when no system has that name.
    const auto& systems = m_library.Systems();
    const auto own = std::find_if(systems.begin(), systems.end(),
                                  [this](const S& s) { return s.name == m_context.project.SystemeNom; });
    FillList(own == systems.end() ? 0 : static_cast<int>(own - systems.begin()));
}

// Destroying the children moves the focus: a text field's last editingFinished must not
// reach a list already gone.
CSystemsDialog::~CSystemsDialog()
{
    // Cuts every connection from a child to this dialog before the members and children are
    // destroyed.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

QLayout* CSystemsDialog::CreateList()
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("list_systems"));
    // FillList blocks this signal and calls ShowSelected itself, so only the user's choice of a
    // row arrives here.
    connect(m_list, &QListWidget::currentRowChanged, this, &CSystemsDialog::ShowSelected);
    const auto button = [this](long textKey, const char* name) {
        auto* b = new QPushButton(LanguageText(textKey), this);
        b->setObjectName(QLatin1String(name));
        // Not auto-default, so Enter in a field never presses these commands.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* add = button(kAddText, "button_add");
    m_duplicate = button(kDuplicateText, "button_duplicate");
    m_delete = button(kDeleteText, "button_delete");
    // Add always starts a fabric system; the kind can be changed afterwards.
    connect(add, &QPushButton::clicked, this, [this] { AddSystem(kFabricPlies); });
    connect(m_duplicate, &QPushButton::clicked, this, &CSystemsDialog::Duplicate);
    connect(m_delete, &QPushButton::clicked, this, &CSystemsDialog::DeleteSelected);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {add, m_duplicate, m_delete})
        commands->addWidget(b);
    commands->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(m_list, 1);
    column->addLayout(commands);
    return column;
}

// Name and kind, the values with their units and ranges, then the approval.
QGridLayout* CSystemsDialog::CreateValues()
{
    const PageControls controls(this, m_context.prompts);
    auto* grid = new QGridLayout;
    m_name = TextField(this, "SystemeNom");
    m_nameRefusal = new CMessageBubble(m_name);
    m_nameRefusal->setObjectName(QStringLiteral("bubble_refusal"));
    // The name is stored when editing ends, not at each key, so the library judges the whole name.
    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        m_shown.name = FromQt(m_name->text());
        StoreShown();
    });
    m_kind = controls.List(QStringLiteral("TypeRenfort"));
    ::FillList(m_kind, {kFabricText, kLaminateText}, 0);
    // activated is sent only for the user's choice, so setCurrentIndex in ShowSelected stores
    // nothing.
    connect(m_kind, &QComboBox::activated, this, [this](int index) {
        // The combo box lists fabric then laminate, so its index is taken as the kind, and
        // ShowSelected sets the index from the kind in the same way.
        m_shown.kind = static_cast<ReinforcementKind>(index);
        StoreShown();
    });
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_SystemeNom"), LanguageText(kNameCaption)), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_TypeRenfort"), LanguageText(kKindCaption)), 1, 0);
    grid->addWidget(m_kind, 1, 1, 1, 3, Qt::AlignLeft);
    AddValueRows(grid);
    m_approval = TextField(this, "SystemeReference");
    connect(m_approval, &QLineEdit::editingFinished, this, [this] {
        m_shown.approval = FromQt(m_approval->text());
        StoreShown();
    });
    const int last = grid->rowCount();
    grid->addWidget(controls.FixedLabel(QStringLiteral("label_SystemeReference"), LanguageText(kApprovalCaption)),
                    last, 0);
    grid->addWidget(m_approval, last, 1, 1, 3);
    // The empty row below the approval takes the spare height, keeping the rows at the top.
    grid->setRowStretch(last + 1, 1);
    return grid;
}

void CSystemsDialog::AddValueRows(QGridLayout* grid)
{
    const PageControls controls(this, m_context.prompts);
    for (const ValueRow& value : ValueRows()) {
        const QString name = QLatin1String(value.field);
        const FieldRow line = controls.Row(LanguageText(value.captionKey), name);
        if (value.unit)
            line.field->BindValue(&(m_shown.*value.value), value.unit);
        else
            line.field->BindFormat(&(m_shown.*value.value), kFactorFormat);
        const InputRange& range = FindRangedField(value.field)->range;
        line.field->SetRange(range.minimum, range.maximum, false);
        line.unit->setText(value.unit ? ToQt(value.unit->Text()) : QString());
        const int row = grid->rowCount();
        line.AddTo(grid, row, 0);
        grid->addWidget(controls.FixedLabel(QStringLiteral("range_") + name, RangeText(value)), row, 3);
        connect(line.field, &CNumEdit::Committed, this, &CSystemsDialog::StoreShown);
        m_fields.push_back(line.field);
    }
}

QWidget* CSystemsDialog::CreateButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(LanguageText(kOkText));
    buttons->button(QDialogButtonBox::Cancel)->setText(LanguageText(kCancelText));
    connect(buttons, &QDialogButtonBox::accepted, this, &CSystemsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSystemsDialog::reject);
    return buttons;
}

// Signals are blocked so that clear and setCurrentRow send no intermediate row, such as -1 after
// clear; ShowSelected then runs once, for the row chosen.
void CSystemsDialog::FillList(int selected)
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    const auto& systems = m_library.Systems();
    for (std::size_t index = 0; index < systems.size(); ++index) {
        const QString name = ToQt(systems[index].name);
        m_list->addItem(ReinforcementLibrary::IsBuiltIn(index) ? TextWith(kBuiltInItem, {name}) : name);
    }
    m_list->setCurrentRow(selected);
    ShowSelected(selected);
}

int CSystemsDialog::SelectedRow() const { return m_list->currentRow(); }

// The built-in system is shown as the others, its values read-only.
void CSystemsDialog::ShowSelected(int row)
{
    // A new row drops any refusal of the row left, with its mark and bubble.
    m_refusal.clear();
    MarkProblem(m_name, QString());
    m_nameRefusal->hide();
    // With no row the fields keep what they showed before.
    if (row < 0)
        return;
    const auto index = static_cast<std::size_t>(row);
    // A copy: edits change m_shown, and reach the library only through StoreShown.
    m_shown = m_library.Systems()[index];
    const bool builtIn = ReinforcementLibrary::IsBuiltIn(index);
    m_name->setText(ToQt(m_shown.name));
    m_kind->setCurrentIndex(m_shown.kind);
    m_approval->setText(ToQt(m_shown.approval));
    for (CNumEdit* field : m_fields) {
        field->Refresh();
        field->setReadOnly(builtIn);
    }
    for (QLineEdit* text : {m_name, m_approval})
        text->setReadOnly(builtIn);
    m_kind->setEnabled(!builtIn);
    m_delete->setEnabled(!builtIn);
}

// Every edit goes into the library as it is made; a refused one stays in its field, said.
void CSystemsDialog::StoreShown()
{
    const int row = SelectedRow();
    // The built-in system and an empty selection store nothing.
    if (row < 0 || ReinforcementLibrary::IsBuiltIn(static_cast<std::size_t>(row)))
        return;
    // On a refusal the library keeps its old system while m_shown keeps the edit and m_refusal
    // keeps the reason, which accept checks before closing.
    if (const LibraryEdit edit = m_library.Replace(static_cast<std::size_t>(row), m_shown); !edit) {
        ShowRefusal(edit);
        return;
    }
    m_refusal.clear();
    MarkProblem(m_name, QString());
    m_nameRefusal->hide();
    // Only a system that is not built in reaches here, so its list text needs no built-in mark.
    m_list->item(row)->setText(ToQt(m_shown.name));
}

void CSystemsDialog::ShowRefusal(const LibraryEdit& edit)
{
    // A taken name or the built-in refusal is marked at the name; a bad value is marked at the
    // field that LibraryEdit names.
    QWidget* field = m_name;
    switch (edit.error) {
    case LibraryEdit::Error::NameTaken: m_refusal = LanguageText(kNameTaken); break;
    case LibraryEdit::Error::BuiltIn: m_refusal = LanguageText(kBuiltInRefused); break;
    case LibraryEdit::Error::BadValue:
    case LibraryEdit::Error::None:
        // A bad name is explained by the name's length limit.
        if (edit.field == "SystemeNom") {
            m_refusal = TextWith(kBadName, {QString::number(TextLengthLimit("SystemeNom"))});
        } else {
            m_refusal = TextWith(kValueRefused, {ToQt(edit.field)});
            field = edit.field == "SystemeReference" ? m_approval
                                                     : findChild<QWidget*>(QStringLiteral("field_") + ToQt(edit.field));
        }
        break;
    }
    MarkProblem(field, m_refusal);
    // Only the name field gets the bubble; the other fields carry only the mark.
    if (field == m_name)
        m_nameRefusal->ShowText(m_refusal.toHtmlEscaped());
}

void CSystemsDialog::AddSystem(ReinforcementKind kind)
{
    // A new system starts from the built-in system's values, with the new name, the kind asked for
    // and no approval.
    S system = BuiltInSystem();
    system.name = FromQt(LanguageText(kNewName));
    system.kind = kind;
    system.approval.clear();
    Insert(system);
}

void CSystemsDialog::Duplicate()
{
    if (const int row = SelectedRow(); row >= 0) {
        S copy = m_library.Systems()[static_cast<std::size_t>(row)];
        // The copy's name wraps the original one in the kCopyName text; Insert then makes it
        // unique.
        copy.name = FromQt(TextWith(kCopyName, {ToQt(copy.name)}));
        Insert(copy);
    }
}

// A new system takes a name no other has, and its name is offered for typing.
void CSystemsDialog::Insert(S system)
{
    // The name is made free before Add, so a repeated Add or Duplicate is not refused for its
    // name.
    system.name = FreeName(system.name);
    if (const LibraryEdit edit = m_library.Add(system); !edit) {
        ShowRefusal(edit);
        return;
    }
    // Add appends, so the new system is the last row.
    FillList(static_cast<int>(m_library.Systems().size()) - 1);
    m_name->setFocus();
    m_name->selectAll();
}

void CSystemsDialog::DeleteSelected()
{
    const int row = SelectedRow();
    if (row < 0 || !m_library.Remove(static_cast<std::size_t>(row)))
        return;
    // The same row stays selected, or the new last one when the last was deleted: with three
    // systems, deleting row 2 leaves two and selects row 1. A refused Remove changes nothing.
    FillList(std::min(row, static_cast<int>(m_library.Systems().size()) - 1));
}

// "Name", then "Name 2", "Name 3"..., cut so that it keeps within the name's length.
std::string CSystemsDialog::FreeName(const std::string& wanted) const
{
    const std::size_t limit = TextLengthLimit("SystemeNom");
    for (int number = 1;; ++number) {
        const std::string suffix = number == 1 ? std::string() : " " + std::to_string(number);
        // The wanted name is cut to leave room for the suffix: with a limit of 10, "Carbon fabric"
        // gives "Carbon fab" first, then "Carbon f 2".
        const std::string name = wanted.substr(0, limit - suffix.size()) + suffix;
        if (!m_library.Find(name))
            return name;
    }
}

void CSystemsDialog::accept()
{
    // A value refused in the focused field keeps the dialog open.
    if (!CNumEdit::CommitFocused(this))
        return;
    // The texts as typed, even when Enter closes the dialog from their field.
    if (!m_name->isReadOnly()) {
        m_shown.name = FromQt(m_name->text());
        m_shown.approval = FromQt(m_approval->text());
        StoreShown();
    }
    // An edit still refused, from now or earlier, keeps the dialog open with its reason at the
    // name.
    if (!m_refusal.isEmpty()) {
        m_name->setFocus();
        m_nameRefusal->ShowText(m_refusal.toHtmlEscaped());
        return;
    }
    // If the library cannot be saved the dialog stays open.
    if (SaveLibrary(m_context, m_library, this))
        QDialog::accept();
}

// The controls of the input pages, with the captions they take from the language and unit
// texts, and the grids that lay them out: nothing is placed at fixed pixels, so every
// caption keeps its whole text in every language and unit and the pages can be resized.
#pragma once

#include "CPictureView.h"
#include "project/CUnitTable.h"
#include "project/InputRanges.h"
#include "shell/CNumEdit.h"
#include "shell/DialogUnits.h"
#include "shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <initializer_list>

class Prompts;

inline QString UnitText(int group) { return ToQt(UnitOf(group).Text()); }

// A value in its group's current unit and decimals, with or without the unit text.
inline QString FormatInUnit(int group, double value, bool withUnit)
{
    return ToQt(UnitOf(group).Format(value, 0, withUnit));
}

// A two-line column header: the quantity, then its unit in brackets ("bf\n(m)"); a unit
// without a symbol (a plain strain) leaves the quantity alone, never empty brackets.
inline QString UnitHeader(const QString& quantity, int group)
{
    const QString unit = UnitText(group);
    return unit.isEmpty() ? quantity : quantity + QStringLiteral("\n(") + unit + QLatin1Char(')');
}

// Refills a list and selects the record's entry, without telling the list's handler:
// refilling must not write into the record.
inline void FillList(QComboBox* list, const QStringList& entries, int selected)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(selected);
}

// The same, from language texts.
inline void FillList(QComboBox* list, std::initializer_list<long> keys, int selected)
{
    QStringList entries;
    for (long key : keys)
        entries << LanguageText(key);
    FillList(list, entries, selected);
}

// Binds a numeric field to a record value shown in a unit group; values outside the
// range are refused.
inline void BindField(CNumEdit* field, double& value, int unitGroup, const InputRange& range)
{
    field->BindValue(&value, GetUnit(unitGroup));
    field->SetRange(range.minimum, range.maximum, false);
}

// A drop-down list never narrower than its longest entry, whenever its entries change
// (they change with the language). A list's minimum size hint is not recomputed when its
// entries change, only its size hint: the size hint serves as the minimum.
inline QComboBox* NewList(QWidget* parent, const QString& name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return list;
}

// A numeric field with its caption before it and its unit after it.
struct FieldRow {
    QLabel* caption = nullptr;
    CNumEdit* field = nullptr;
    QLabel* unit = nullptr;

    void SetVisible(bool visible) const
    {
        caption->setVisible(visible);
        field->setVisible(visible);
        unit->setVisible(visible);
    }

    // Caption, field and unit in three columns of a grid row, from the given column.
    void AddTo(QGridLayout* grid, int row, int column) const
    {
        grid->addWidget(caption, row, column);
        grid->addWidget(field, row, column + 1);
        grid->addWidget(unit, row, column + 2);
    }
};

// Creates the controls of one page; object names ("field_b", "label_b", "unit_b",
// "list_...") let the tests find them. The page's layouts then take them in.
class PageControls {
public:
    PageControls(QWidget* page, Prompts& prompts) : m_page(page), m_prompts(prompts), m_units(page->font()) {}

    const DialogUnits& Units() const { return m_units; }

    QLabel* Label(const QString& name) const
    {
        auto* label = new QLabel(m_page);
        label->setObjectName(name);
        return label;
    }

    QLabel* FixedLabel(const QString& name, const QString& text) const
    {
        QLabel* label = Label(name);
        label->setText(text);
        return label;
    }

    // A numeric field never narrower than its size hint, which shows its whole value.
    CNumEdit* Field(const QString& recordField) const
    {
        auto* field = new CNumEdit(m_prompts, m_page);
        field->setObjectName(QStringLiteral("field_") + recordField);
        field->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        return field;
    }

    FieldRow Row(const QString& caption, const QString& recordField) const
    {
        return {FixedLabel(QStringLiteral("label_") + recordField, caption), Field(recordField),
                Label(QStringLiteral("unit_") + recordField)};
    }

    QComboBox* List(const QString& name) const { return NewList(m_page, QStringLiteral("list_") + name); }

    // A group box with a grid inside for its controls.
    QGroupBox* Group(const QString& name) const
    {
        auto* group = new QGroupBox(m_page);
        group->setObjectName(QStringLiteral("group_") + name);
        new QGridLayout(group);
        return group;
    }

    QCheckBox* Check(const QString& name) const
    {
        auto* check = new QCheckBox(m_page);
        check->setObjectName(QStringLiteral("check_") + name);
        return check;
    }

    // A picture whose default size is its template's, in dialog units.
    CPictureView* Picture(const QString& name, int width, int height) const
    {
        auto* picture = new CPictureView(m_page);
        picture->setObjectName(QStringLiteral("picture_") + name);
        picture->SetDefaultSize(m_units.Size(width, height));
        return picture;
    }

private:
    QWidget* m_page;
    Prompts& m_prompts;
    DialogUnits m_units;
};

// The grid of a group box made by PageControls::Group.
inline QGridLayout* GridOf(QGroupBox* group) { return qobject_cast<QGridLayout*>(group->layout()); }

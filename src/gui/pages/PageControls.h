// The controls of the input pages, created at their dialog-unit positions as children of
// the page (no layouts), and the captions they take from the language and unit texts.
#pragma once

#include "CPictureView.h"
#include "project/CUnitTable.h"
#include "project/InputRanges.h"
#include "shell/CNumEdit.h"
#include "shell/DialogUnits.h"
#include "shell/Languages.h"
#include "shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <initializer_list>

class Prompts;

inline QString LanguageText(long key) { return ToQt(GetText(key)); }

inline QString UnitText(int group) { return ToQt(UnitOf(group).Text()); }

// A value in its group's current unit and decimals, with or without the unit text.
inline QString FormatInUnit(int group, double value, bool withUnit)
{
    return ToQt(UnitOf(group).Format(value, 0, withUnit));
}

// A two-line column header: the quantity, then its unit in brackets ("bf\n(m)").
inline QString UnitHeader(const QString& quantity, int group)
{
    return quantity + QStringLiteral("\n(") + UnitText(group) + QLatin1Char(')');
}

// Labels and check boxes grow with their text (never below their template rectangle), so
// that no language or unit cuts a caption.
inline void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

inline void SetCaption(QCheckBox* check, const QString& text)
{
    check->setText(text);
    check->adjustSize();
}

// Refills a list from language texts and selects the record's entry, without telling the
// list's handler: refilling must not write into the record.
inline void FillList(QComboBox* list, std::initializer_list<long> keys, int selected)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (long key : keys)
        list->addItem(LanguageText(key));
    list->setCurrentIndex(selected);
}

// Binds a numeric field to a record value shown in a unit group; values outside the
// range are refused.
inline void BindField(CNumEdit* field, double& value, int unitGroup, const InputRange& range)
{
    field->BindValue(&value, GetUnit(unitGroup));
    field->SetRange(range.minimum, range.maximum, false);
}

// Dialog-unit columns of a caption, numeric field and unit label row.
struct RowColumns {
    int caption;
    int field;
    int unit;
};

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
};

// Creates the controls of one page; object names ("field_b", "label_b", "unit_b",
// "list_...") let the tests find them.
class PageControls {
public:
    PageControls(QWidget* page, Prompts& prompts) : m_page(page), m_prompts(prompts), m_units(page->font()) {}

    const DialogUnits& Units() const { return m_units; }

    // Without a width and height the label takes the size of its text.
    QLabel* Label(int x, int y, const QString& name, int width = 0, int height = 0) const
    {
        auto* label = new QLabel(m_page);
        label->setObjectName(name);
        if (width > 0)
            label->setMinimumSize(m_units.X(width), m_units.Y(height));
        m_units.Place(label, x, y);
        return label;
    }

    QLabel* FixedLabel(int x, int y, const QString& name, const QString& text) const
    {
        QLabel* label = Label(x, y, name);
        SetCaption(label, text);
        return label;
    }

    // Numeric fields are 35 x 12 dialog units on every page.
    CNumEdit* Field(int x, int y, const QString& recordField) const
    {
        auto* field = new CNumEdit(m_prompts, m_page);
        field->setObjectName(QStringLiteral("field_") + recordField);
        m_units.Place(field, x, y, 35, 12);
        return field;
    }

    // The caption and the unit sit 2 dialog units below the field's top, on its text line.
    FieldRow Row(const RowColumns& columns, int fieldY, const QString& caption, const QString& recordField) const
    {
        FieldRow row;
        row.caption = FixedLabel(columns.caption, fieldY + 2, QStringLiteral("label_") + recordField, caption);
        row.field = Field(columns.field, fieldY, recordField);
        row.unit = Label(columns.unit, fieldY + 2, QStringLiteral("unit_") + recordField);
        return row;
    }

    // A drop-down list keeps the height of its style.
    QComboBox* List(int x, int y, int width, const QString& name) const
    {
        auto* list = new QComboBox(m_page);
        list->setObjectName(QStringLiteral("list_") + name);
        m_units.Place(list, x, y, width);
        return list;
    }

    // The frame line runs through the middle of the title, as in a dialog template, so
    // that the first row of controls fits under it at its template position.
    QGroupBox* Group(int x, int y, int width, int height, const QString& name) const
    {
        auto* group = new QGroupBox(m_page);
        group->setObjectName(QStringLiteral("group_") + name);
        group->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        m_units.Place(group, x, y, width, height);
        return group;
    }

    QCheckBox* Check(int x, int y, int width, int height, const QString& name) const
    {
        auto* check = new QCheckBox(m_page);
        check->setObjectName(QStringLiteral("check_") + name);
        check->setMinimumSize(m_units.X(width), m_units.Y(height));
        m_units.Place(check, x, y, width, height);
        return check;
    }

    CPictureView* Picture(int x, int y, int width, int height, const QString& name) const
    {
        auto* picture = new CPictureView(m_page);
        picture->setObjectName(QStringLiteral("picture_") + name);
        m_units.Place(picture, x, y, width, height);
        return picture;
    }

private:
    QWidget* m_page;
    Prompts& m_prompts;
    DialogUnits m_units;
};

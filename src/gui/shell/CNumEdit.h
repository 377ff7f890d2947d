// A numeric entry field bound to one field of the project record: it shows the value in
// the field's unit, offers it for editing with all its digits when focused, and on focus
// loss reads the typed number, bar terms or formula, checks the range and stores it.
#pragma once

#include "shell/TypedNumber.h"

#include <QLineEdit>

#include <cstdint>

class CxUnit;
class Prompts;

class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    CNumEdit(Prompts& prompts, QWidget* parent = nullptr);

    void BindValue(double* value, const CxUnit* unit);
    void BindFormat(double* value, const char* format);
    void BindCount(std::uint16_t* count, const char* format);
    void SetRange(double minimum, double maximum, bool clamp);

    // Shows the bound value in the display form and enables the field; empties and
    // disables it when nothing is bound.
    void Refresh();
    // Reads, checks and stores the typed text; false when it was refused.
    bool Commit();

    // The title of the message box of an unreadable entry, set from text 801.
    static void SetMessageTitle(const QString& title);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowEditForm();
    EntryResult Read() const;
    void Store(double value);

    Prompts& m_prompts;
    double* m_value = nullptr;
    std::uint16_t* m_count = nullptr;
    NumberField m_field;
    bool m_committing = false;
    bool m_selectOnRelease = false;
};

// Numeric entry field.
#include "CNumEdit.h"

#include "Prompts.h"
#include "QtText.h"
#include "project/CxUnit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace {

QString& MessageTitle()
{
    static QString title;
    return title;
}

} // namespace

CNumEdit::CNumEdit(Prompts& prompts, QWidget* parent) : QLineEdit(parent), m_prompts(prompts)
{
    setEnabled(false);
}

void CNumEdit::SetMessageTitle(const QString& title)
{
    MessageTitle() = title;
}

void CNumEdit::BindValue(double* value, const CxUnit* unit)
{
    m_value = value;
    m_count = nullptr;
    m_field.unit = unit;
    Refresh();
}

void CNumEdit::BindFormat(double* value, const char* format)
{
    m_value = value;
    m_count = nullptr;
    m_field.unit = nullptr;
    m_field.displayFormat = format;
    Refresh();
}

void CNumEdit::BindCount(std::uint16_t* count, const char* format)
{
    m_count = count;
    m_value = nullptr;
    m_field.unit = nullptr;
    m_field.displayFormat = format;
    Refresh();
}

void CNumEdit::SetRange(double minimum, double maximum, bool clamp)
{
    m_field.minimum = minimum;
    m_field.maximum = maximum;
    m_field.clamp = clamp;
}

void CNumEdit::Refresh()
{
    if (m_value)
        setText(ToQt(DisplayForm(*m_value, m_field)));
    else if (m_count)
        setText(ToQt(DisplayCount(*m_count, m_field)));
    else
        clear();
    setEnabled(m_value || m_count);
}

EntryResult CNumEdit::Read() const
{
    const std::string typed = FromQt(text());
    return m_count ? ReadCountEntry(typed, m_field) : ReadDoubleEntry(typed, m_field);
}

void CNumEdit::Store(double value)
{
    if (m_count)
        *m_count = static_cast<std::uint16_t>(value);
    else
        *m_value = value;
}

bool CNumEdit::Commit()
{
    if ((!m_value && !m_count) || !isEnabled())
        return true;
    const EntryResult result = Read();
    if (!result.message.empty())
        m_prompts.Tell(this, MessageTitle(), ToQt(result.message), Prompts::Icon::Warning);
    if (result.outcome != EntryOutcome::Accepted)
        m_prompts.Beep();
    if (result.outcome == EntryOutcome::Refused) {
        Refresh();
        return false;
    }
    Store(result.value);
    return true;
}

void CNumEdit::ShowEditForm()
{
    if (m_value)
        setText(ToQt(EditForm(*m_value, m_field)));
    else if (m_count)
        setText(ToQt(EditCount(*m_count)));
    selectAll();
}

void CNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_committing)
        ShowEditForm();
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

// The click that focused the field selects the whole text; later clicks place the cursor
// and keep what is being typed.
void CNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease && event->button() == Qt::LeftButton)
        selectAll();
    m_selectOnRelease = false;
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The message box of a refused entry takes the focus too; commit only once.
    if (m_committing)
        return;
    m_committing = true;
    if (Commit())
        Refresh();
    m_committing = false;
}

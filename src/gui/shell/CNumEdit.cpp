// Numeric entry field.
#include "CNumEdit.h"

#include "CMessageBubble.h"
#include "ProblemMark.h"
#include "Prompts.h"
#include "QtText.h"
#include "project/CxUnit.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxWidthFactor = 2;

const QString kFieldPrefix = QStringLiteral("field_");
// A field is never narrower than this many digits, so that fields of short values line up.
constexpr int kLeastDigits = 8;
// QLineEdit's own space on each side of its text, in pixels.
constexpr int kTextSideMargin = 2;
constexpr double kLargestCount = 65535;
// How long an explanation stays next to its field, in milliseconds: as a status message.
constexpr int kExplanationTime = 8000;

QString& MessageTitle()
{
    static QString title;
    return title;
}

// The record field a field is named after ("field_As1": "As1"), naming it in messages.
QString RecordFieldName(const QString& objectName)
{
    return objectName.startsWith(kFieldPrefix) ? objectName.mid(kFieldPrefix.size()) : objectName;
}

std::uint16_t ToCount(double value)
{
    return static_cast<std::uint16_t>(std::clamp(value, 0.0, kLargestCount));
}

} // namespace

CNumEdit::CNumEdit(Prompts& prompts, QWidget* parent) : QLineEdit(parent), m_prompts(prompts)
{
    setEnabled(false);
    // Once the user corrects a refused text, the bubble has said its piece.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_bubble)
            m_bubble->hide();
    });
}

CNumEdit::~CNumEdit()
{
    delete m_bubble; // a child of the window, which may outlive the field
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
    FitWidth();
}

void CNumEdit::SetAcceptsBarTerms(bool accepts)
{
    m_field.acceptsBarTerms = accepts;
}

void CNumEdit::SetEnterButton(QAbstractButton* button)
{
    m_enterButton = button;
}

void CNumEdit::SetProblem(const QString& message)
{
    m_problem = message;
    UpdateMark();
}

void CNumEdit::Refresh()
{
    ClearRefusal();
    if (m_value)
        ShowText(DisplayText(*m_value));
    else if (m_count)
        ShowText(DisplayText(*m_count));
    else
        ShowText(QString());
    setEnabled(IsBound());
    FitWidth();
}

void CNumEdit::ShowText(const QString& text)
{
    m_shownText = text;
    setText(text);
}

QString CNumEdit::DisplayText(double value) const
{
    return ToQt(m_count ? DisplayCount(ToCount(value), m_field) : DisplayForm(value, m_field));
}

EntryResult CNumEdit::Read() const
{
    NumberField field = m_field;
    field.name = FromQt(RecordFieldName(objectName()));
    field.current = m_count ? *m_count : *m_value;
    const std::string typed = FromQt(text());
    return m_count ? ReadCountEntry(typed, field) : ReadDoubleEntry(typed, field);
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
    if (!IsBound() || !isEnabled() || text() == m_shownText)
        return true;
    const EntryResult result = Read();
    if (result.outcome != EntryOutcome::Accepted)
        m_prompts.Beep();
    if (result.outcome == EntryOutcome::Refused) {
        Refuse(ToQt(result.message));
        return false;
    }
    Store(result.value);
    ClearRefusal();
    if (hasFocus())
        ShowEditForm();
    else
        Refresh();
    emit Committed();
    return true;
}

bool CNumEdit::CommitFocused(QWidget* window)
{
    auto* field = qobject_cast<CNumEdit*>(window->focusWidget());
    return !field || field->Commit();
}

// The typed text stays, selected for correcting, with the reason next to the field.
void CNumEdit::Refuse(const QString& reason)
{
    m_refusal = reason;
    selectAll();
    UpdateMark();
    ShowRefusal();
    emit Refused(reason);
}

void CNumEdit::ShowInBubble(const QString& html)
{
    if (!m_bubble || m_bubble->parentWidget() != window()) {
        delete m_bubble;
        m_bubble = new CMessageBubble(this);
        m_bubble->setObjectName(QStringLiteral("bubble_") + RecordFieldName(objectName()));
    }
    m_bubble->ShowText(html);
}

void CNumEdit::ShowRefusal()
{
    const QString title = MessageTitle().isEmpty() ? QString() : "<b>" + MessageTitle().toHtmlEscaped() + "</b><br>";
    ShowInBubble(title + m_refusal.toHtmlEscaped());
}

// The user has moved on: the bubble goes after a while, or as soon as the field is edited
// again or hidden; a refusal shown since stays.
void CNumEdit::Explain(const QString& message)
{
    const QString html = message.toHtmlEscaped();
    ShowInBubble(html);
    QPointer<CMessageBubble> bubble = m_bubble;
    QTimer::singleShot(kExplanationTime, this, [bubble, html] {
        if (bubble && bubble->text() == html)
            bubble->hide();
    });
    emit Explained(message);
}

// An explanation in the bubble outlives the refresh that follows its value's commit.
void CNumEdit::ClearRefusal()
{
    if (m_refusal.isEmpty())
        return;
    if (m_bubble)
        m_bubble->hide();
    m_refusal.clear();
    UpdateMark();
}

// A refused text is marked until it is dealt with; otherwise the plausibility check's mark.
void CNumEdit::UpdateMark()
{
    MarkProblem(this, m_refusal.isEmpty() ? m_problem : m_refusal);
    FitWidth();
}

void CNumEdit::ShowEditForm()
{
    if (m_value)
        ShowText(ToQt(EditForm(*m_value, m_field)));
    else if (m_count)
        ShowText(ToQt(EditCount(*m_count)));
    selectAll();
}

void CNumEdit::RestoreStoredValue()
{
    ClearRefusal();
    ShowEditForm();
}

void CNumEdit::CommitOnEnter()
{
    if (!Commit())
        return;
    if (m_enterButton)
        m_enterButton->click();
    else
        focusNextChild();
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitOnEnter();
        return; // accepted: Enter in a field presses no default button
    case Qt::Key_Escape:
        // Only a changed text is taken back; otherwise Escape is the window's.
        if (text() != m_shownText) {
            RestoreStoredValue();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

// Undo and redo belong to the field while its text is being typed; otherwise they are
// the window's, which take back or restore the last committed change of the project.
bool CNumEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && text() == m_shownText) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool redo = key->matches(QKeySequence::Redo) || key->keyCombination() == (Qt::CTRL | Qt::Key_Y);
        if (key->matches(QKeySequence::Undo) || redo)
            return false;
    }
    return QLineEdit::event(event);
}

// A field coming back from its own context menu, or holding a refused text, keeps what is
// typed; otherwise the value is offered for editing with all its digits.
void CNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_refusal.isEmpty()) {
        selectAll();
        ShowRefusal();
    } else if (event->reason() != Qt::PopupFocusReason) {
        ShowEditForm();
    }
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

// A refused text keeps the focus, so that no other control acts on the old value unseen; a
// field that can no longer hold the focus (hidden, disabled) drops the text instead.
void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return; // the field's own context menu or the menu bar: the user is still editing
    if (!Commit() && isVisible() && isEnabled()) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Refresh();
}

// The field shows its whole value and grows with its page, but not into a bar that no
// number fills: at most twice the width its widest value needs.
void CNumEdit::FitWidth()
{
    setMaximumWidth(kMaxWidthFactor * FittingWidth());
    updateGeometry();
}

QSize CNumEdit::sizeHint() const
{
    return {FittingWidth(), QLineEdit::sizeHint().height()};
}

QSize CNumEdit::minimumSizeHint() const
{
    return {FittingWidth(), QLineEdit::minimumSizeHint().height()};
}

// Wide enough for the value and for the bounds of the range in their display form in the
// current unit, with the frame, the margins and the cursor that the style adds.
int CNumEdit::FittingWidth() const
{
    ensurePolished();
    const QFontMetricsF metrics(font());
    qreal widest = metrics.horizontalAdvance(QString(kLeastDigits, QLatin1Char('0')));
    for (const QString& text : WidthTexts())
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const QMargins margins = textMargins();
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    const int contents = static_cast<int>(std::ceil(widest)) + 1 + cursor + 2 * kTextSideMargin + margins.left()
                         + margins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, metrics.height()), this).width();
}

// The display forms the field can show: its value's and those of its range's bounds.
QStringList CNumEdit::WidthTexts() const
{
    if (!IsBound())
        return {};
    QStringList texts{m_value ? DisplayText(*m_value) : DisplayText(*m_count)};
    if (m_field.minimum > std::numeric_limits<double>::lowest())
        texts << DisplayText(m_field.minimum);
    if (m_field.maximum < std::numeric_limits<double>::max())
        texts << DisplayText(m_field.maximum);
    return texts;
}

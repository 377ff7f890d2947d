// A numeric entry field bound to one field of the project record: it shows the value in
// the field's unit, offers it for editing with all its digits when focused, and on focus
// loss or Enter reads the typed number, bar terms or formula, checks the range and stores
// it. A refused entry stays in the field, selected, with the reason shown at the field;
// Escape brings the stored value back. The field is always wide enough for its value and
// the bounds of its range in the current unit.
#pragma once

#include "shell/TypedNumber.h"

#include <QLineEdit>
#include <QPointer>

#include <cstdint>

class CMessageBubble;
class CxUnit;
class Prompts;
class QAbstractButton;

class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    CNumEdit(Prompts& prompts, QWidget* parent = nullptr);
    ~CNumEdit() override;

    void BindValue(double* value, const CxUnit* unit);
    void BindFormat(double* value, const char* format);
    void BindCount(std::uint16_t* count, const char* format);
    void SetRange(double minimum, double maximum, bool clamp);
    // Steel area fields take bar terms ("4HA25"); every other field refuses them, saying why.
    void SetAcceptsBarTerms(bool accepts);
    // Enter presses this button once the value is stored, instead of moving to the next field.
    void SetEnterButton(QAbstractButton* button);
    // Says next to the field what became of the value just stored (reduced to what the
    // section takes, ...), without refusing it; the message also goes out by Explained.
    void Explain(const QString& message);
    // Marks the field as holding a value the plausibility check refuses, with the message as
    // its tooltip; an empty message clears the mark. The mark survives Refresh.
    void SetProblem(const QString& message);

    // Shows the bound value in the display form (a refused text goes) and enables the field;
    // empties and disables it when nothing is bound.
    void Refresh();
    // Reads, checks and stores the typed text; false when it was refused. A text left as
    // the field showed it stores nothing, so that a rounded display never replaces the value.
    bool Commit();
    // Commits the numeric field that has the focus in window, if any; false when its value is
    // refused: the field keeps the focus and shows why. Called before switching pages.
    static bool CommitFocused(QWidget* window);

    // The heading of the reason shown at a refused field, set from text 801.
    static void SetMessageTitle(const QString& title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A typed value has been stored into the record.
    void Committed();
    // A typed value was refused; the message says why (for the status bar).
    void Refused(const QString& message);
    // A typed value was stored otherwise than typed; the message says how and why.
    void Explained(const QString& message);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FitWidth();
    bool IsBound() const { return m_value || m_count; }
    // Puts a text of the field's own (display or edit form) in the field.
    void ShowText(const QString& text);
    void ShowEditForm();
    EntryResult Read() const;
    void Store(double value);
    void Refuse(const QString& reason);
    void ShowInBubble(const QString& html);
    void ShowRefusal();
    void ClearRefusal();
    void UpdateMark();
    void CommitOnEnter();
    void RestoreStoredValue();
    QString DisplayText(double value) const;
    int FittingWidth() const;
    QStringList WidthTexts() const;

    Prompts& m_prompts;
    double* m_value = nullptr;
    std::uint16_t* m_count = nullptr;
    NumberField m_field;
    QString m_shownText;   // the last text the field put there itself
    QString m_refusal;     // why the text in the field was refused; empty when it was not
    QString m_problem;     // the plausibility check's message; empty when none
    QPointer<QAbstractButton> m_enterButton;
    QPointer<CMessageBubble> m_bubble; // made at the first refusal, in the field's window
    bool m_selectOnRelease = false;
};

// Refusing the characters that Windows-1252 cannot hold.
#include "Cp1252Input.h"

#include "CMessageBubble.h"
#include "QtText.h"
#include "base/Cp1252.h"
#include "shell/Languages.h"
#include "shell/StringHelpers.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class Cp1252Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        // A code point the code page cannot hold maps to '?'; a real '?' maps to itself too, so it
        // is let through. Returning Invalid makes the field drop the keystroke and emit
        // inputRejected.
        for (const char32_t codePoint : input.toUcs4())
            if (codePoint != U'?' && UnicodeToCp1252(codePoint) == '?')
                return Invalid;
        return Acceptable;
    }
};

constexpr long kTooLongText = 409; // "%s: %s characters at most; ..."
const QString kTextPrefix = QStringLiteral("text_");

} // namespace

QString InputRejectedMessage(const QLineEdit* edit)
{
    // Without a length limit, or below it, the refusal can only have been a character; at the
    // limit, for example 45 characters of 45, it is taken for length.
    if (edit->maxLength() <= 0 || edit->text().size() < edit->maxLength())
        return LanguageText(kCharacterRefusedText);
    QString field = edit->objectName();
    // "text_Projet" gives the record field name "Projet".
    if (field.startsWith(kTextPrefix))
        field = field.mid(kTextPrefix.size());
    return ToQt(FillPlaceholders(GetText(kTooLongText), {FromQt(field), std::to_string(edit->maxLength())}));
}

void AcceptOnlyCp1252(QLineEdit* edit)
{
    edit->setValidator(new Cp1252Validator(edit));
    // The bubble is a child of the field and goes with it; it hides again at the next edit or when
    // editing ends.
    auto* bubble = new CMessageBubble(edit);
    bubble->setObjectName(QStringLiteral("bubble_") + edit->objectName());
    QObject::connect(edit, &QLineEdit::inputRejected, bubble,
                     [bubble, edit] { bubble->ShowText(InputRejectedMessage(edit).toHtmlEscaped()); });
    QObject::connect(edit, &QLineEdit::textEdited, bubble, &QWidget::hide);
    QObject::connect(edit, &QLineEdit::editingFinished, bubble, &QWidget::hide);
}

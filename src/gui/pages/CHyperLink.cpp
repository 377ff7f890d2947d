// Coloured label and link.
#include "CHyperLink.h"

#include "shell/Prompts.h"
#include "shell/QtText.h"
#include "project/NumberFormat.h"

#include <QMouseEvent>

// Holds the prompts by reference, so the Prompts object must outlive the label.
CHyperLink::CHyperLink(Prompts& prompts, QWidget* parent) : QLabel(parent), m_prompts(prompts) {}

void CHyperLink::ApplyFont(const std::function<void(QFont&)>& change)
{
    // The setters work on a copy of the current font and set it back whole, so each one changes a
    // single attribute and keeps the others.
    QFont changed = font();
    change(changed);
    setFont(changed);
    update();
}

CHyperLink& CHyperLink::SetTextColour(const QColor& colour)
{
    QPalette palette = this->palette();
    // WindowText is the palette role that QLabel draws its text with.
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    repaint();
    return *this;
}

CHyperLink& CHyperLink::SetBold(bool bold)
{
    ApplyFont([bold](QFont& f) { f.setWeight(bold ? QFont::Bold : QFont::Normal); });
    return *this;
}

CHyperLink& CHyperLink::SetUnderline(bool underline)
{
    ApplyFont([underline](QFont& f) { f.setUnderline(underline); });
    return *this;
}

CHyperLink& CHyperLink::SetLink(bool on, const std::optional<QString>& target)
{
    m_link = on;
    // With no target given, the text at the moment of this call is stored, so later setText calls
    // do not move the target.
    m_target = target.value_or(text());
    return *this;
}

CHyperLink& CHyperLink::SetFormat(const QString& format)
{
    m_format = format;
    return *this;
}

CHyperLink& CHyperLink::SetNumber(int number)
{
    // The text comes from the format held when this runs, so SetFormat must be called before
    // SetNumber to take effect.
    setText(ToQt(FormatInteger(FromQt(m_format), number)));
    return *this;
}

CHyperLink& CHyperLink::SetEdge(bool edge)
{
    setFrameStyle(edge ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
    return *this;
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    if (m_link && event->button() == Qt::LeftButton)
        m_prompts.OpenDocument(m_target);
    // The base handler runs after any link opens, so QLabel still gets every press.
    QLabel::mousePressEvent(event);
}

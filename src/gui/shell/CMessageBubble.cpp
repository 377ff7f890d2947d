// Message bubble next to a control.
#include "CMessageBubble.h"

#include <QEvent>

#include <algorithm>

namespace {

// Long messages wrap at about this many characters.
constexpr int kWrapCharacters = 50;

} // namespace

CMessageBubble::CMessageBubble(QWidget* anchor) : QLabel(anchor->window()), m_anchor(anchor)
{
    setTextFormat(Qt::RichText);
    setMargin(fontMetrics().averageCharWidth() / 2);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    // Clicks go to the controls underneath, as if the bubble were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    anchor->installEventFilter(this);
    hide();
}

bool CMessageBubble::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchor && event->type() == QEvent::Hide)
        hide();
    return QLabel::eventFilter(watched, event);
}

// One line when the text is short enough; wrapped at the widest width otherwise.
void CMessageBubble::ShowText(const QString& text)
{
    setText(text);
    setWordWrap(false);
    adjustSize();
    const int widest = fontMetrics().averageCharWidth() * kWrapCharacters;
    if (width() > widest) {
        setWordWrap(true);
        resize(widest, heightForWidth(widest));
    }
    PlaceNextToAnchor();
    raise();
    show();
}

void CMessageBubble::PlaceNextToAnchor()
{
    const QWidget* window = parentWidget();
    if (!m_anchor || !window)
        return;
    const QPoint below = m_anchor->mapTo(window, QPoint(0, m_anchor->height()));
    const QPoint above = m_anchor->mapTo(window, QPoint(0, -height()));
    const bool fitsBelow = below.y() + height() <= window->height() || above.y() < 0;
    QPoint place = fitsBelow ? below : above;
    place.setX(std::max(0, std::min(place.x(), window->width() - width())));
    move(place);
}

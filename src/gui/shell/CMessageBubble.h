// A message shown next to a control, over the other controls of its window, until it is
// hidden: unlike a tooltip, neither the key nor the click that moved on dismisses it.
#pragma once

#include <QLabel>
#include <QPointer>

class CMessageBubble : public QLabel {
    Q_OBJECT

public:
    // A bubble for anchor, in anchor's window; hidden until ShowText.
    explicit CMessageBubble(QWidget* anchor);

    // Shows the text below the anchor, or above it where the window ends.
    void ShowText(const QString& text);

protected:
    // The bubble goes with its anchor: a page switched away takes its fields' bubbles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceNextToAnchor();

    QPointer<QWidget> m_anchor;
};

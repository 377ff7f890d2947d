// A label with its own text colour, weight and underline, and an optional link
// target that a click opens with the desktop.
#pragma once

#include <QLabel>

#include <functional>
#include <optional>

class Prompts;

class CHyperLink : public QLabel {
    Q_OBJECT

public:
    CHyperLink(Prompts& prompts, QWidget* parent = nullptr);

    CHyperLink& SetTextColour(const QColor& colour);
    CHyperLink& SetBold(bool bold);
    CHyperLink& SetUnderline(bool underline);
    // On: clicks open the target, or the label's text when no target is given.
    CHyperLink& SetLink(bool on, const std::optional<QString>& target = std::nullopt);
    CHyperLink& SetNumber(int number);
    CHyperLink& SetEdge(bool edge);
    CHyperLink& SetFormat(const QString& format);

    const QString& LinkTarget() const { return m_target; }
    bool IsLink() const { return m_link; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ApplyFont(const std::function<void(QFont&)>& change);

    Prompts& m_prompts;
    QString m_format = QStringLiteral("%d");
    QString m_target;
    bool m_link = false;
};

#pragma once

#include <QLabel>

class QMouseEvent;

namespace orvane {

// Hands an address to the system's default handler for it. Whether that
// succeeds is not looked at.
void openLink(const QString& text);

// A label that reports a left click, released over it, like a button does.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The load step of a link label: auto-size on, the address as caption, blue
    // and underlined.
    void showAddress(const QString& address);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace orvane

#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace orvane {

class MessageSink;

// Hands `address` to the desktop's handler for web addresses (Qt's
// QDesktopServices: xdg-open or the desktop portal, the shell on Windows),
// and tells the player over `window` when the desktop says it could not.
// What the handler does next is its own business: no verdict is awaited.
void openLink(MessageSink* messages, QWidget* window, const QString& address);

// A label that reports a left click, released over it, like a button does.
// Only Tab gives it the keyboard's focus (a click leaves the focus where it
// was, so Enter keeps pressing the window's button); it shows the focus with
// a frame, and Enter or Space then clicks it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // The load step of a link label: auto-size on, the address as caption, blue
    // and underlined.
    void showAddress(const QString& address);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

}  // namespace orvane

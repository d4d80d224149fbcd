#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace orvane {

struct AppContext;

// Hands `address` to the desktop's handler for it (the context's link
// opener), and tells the player over `window` when it could not be opened:
// at once when the handler cannot be started, or when it reports failure
// within a few seconds. A handler still at work after that is taken to have
// opened it (a browser started in its place).
void openLink(const AppContext& context, QWidget* window, const QString& address);

// A label that reports a left click, released over it, like a button does.
// It takes the keyboard's focus with Tab, shows it with a focus frame, and
// Enter or Space then clicks it.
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

#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

class QAction;
class QDialog;

namespace orvane {

// The program's child windows; each exists at most once. With the main frame
// that holds them, they are the program's six windows.
enum class WindowId { WelcomeScreen, BoardWindow, InfoScreen, DirectionsScreen, AboutBox };
inline constexpr std::size_t kWindowCount = 5;  // one for each WindowId
static_assert(static_cast<std::size_t>(WindowId::AboutBox) + 1 == kWindowCount);

// How a window opens or closes another (the main frame implements it).
class Navigator {
public:
    virtual ~Navigator() = default;
    // Loading a window that is loaded already does nothing.
    virtual void loadWindow(WindowId id) = 0;
    virtual void unloadWindow(WindowId id) = 0;
};

// A child window of the main frame. The constructor builds the controls in
// their design state; the frame then has the window prepare itself, once, and
// shows it.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Fills in what the design leaves open (texts, links, the board's starting
    // position) just before the window is first shown.
    virtual void prepareToShow() {}
    // The commands this window puts on the frame's menu bar while it is the
    // active child, in order. Empty: the frame's own menus stay.
    virtual QList<QAction*> menuActions() const { return {}; }
    // Maximised children fill the frame; the about box opens in normal state.
    virtual bool opensMaximised() const { return true; }

    // While one of the window's message boxes is open, the handler that opened
    // it is still running on the window, deeper in the stack: the window must
    // not be deleted then. Accessibility and automation can still reach the
    // window's commands behind the modal box.
    bool showsMessage() const { return !m_openBoxes.empty(); }
    // Closes the window's open message boxes and runs `then` from the event
    // loop once the last of them has returned and its handler has gone on.
    // `context` going away first cancels it.
    void afterMessages(QObject* context, std::function<void()> then);

    // Marks a message box of the window as open for as long as it lives;
    // the message sink holds one around each box's modal loop.
    class OpenBox {
    public:
        OpenBox(QWidget* owner, QDialog* box);
        ~OpenBox();
        OpenBox(const OpenBox&) = delete;
        OpenBox& operator=(const OpenBox&) = delete;

    private:
        QPointer<ChildWindow> m_window;
        QPointer<QDialog> m_box;
    };

private:
    // Hands what waited for the boxes to the event loop.
    void queueAfterMessages();

    struct Pending {
        QPointer<QObject> context;
        std::function<void()> action;
    };
    std::vector<QPointer<QDialog>> m_openBoxes;
    std::vector<Pending> m_afterMessages;
};

}  // namespace orvane

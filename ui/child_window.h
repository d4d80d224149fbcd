#pragma once

#include <QList>
#include <QWidget>

class QAction;

namespace orvane {

// The six windows of the program; each exists at most once.
enum class WindowId { WelcomeScreen, BoardWindow, InfoScreen, DirectionsScreen, AboutBox };

// How a window opens or closes another (the main frame implements it).
class Navigator {
public:
    virtual ~Navigator() = default;
    // Loading a window that is loaded already does nothing.
    virtual void loadWindow(WindowId id) = 0;
    virtual void unloadWindow(WindowId id) = 0;
};

// A child window of the main frame. The constructor builds the controls in
// their design state; the frame then runs the load step and shows it.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void runLoadStep() {}
    // The commands this window puts on the frame's menu bar while it is the
    // active child, in order. Empty: the frame's own menus stay.
    virtual QList<QAction*> menuActions() const { return {}; }
    // Maximised children fill the frame; the about box opens in normal state.
    virtual bool opensMaximised() const { return true; }
};

}  // namespace orvane

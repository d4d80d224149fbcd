#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "ui/app_context.h"
#include "ui/child_window.h"

class QAction;
class QMdiArea;

namespace orvane {

// The main frame: holds every other window as a child and shares its menu bar
// with the active child.
class MainFrame : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    // Runs the frame's load step: the application title and the welcome screen.
    explicit MainFrame(const AppContext& context, QWidget* parent = nullptr);
    ~MainFrame() override;

    void loadWindow(WindowId id) override;
    void unloadWindow(WindowId id) override;

    // Brings the frame to the front, restored if it was minimised, as a
    // second start of the game asks: the box the player must answer first,
    // when one is open, on top of it.
    void comeForward();

    // The loaded window of that name, or null.
    ChildWindow* loadedWindow(WindowId id) const;
    QMdiArea* area() const { return m_area; }

protected:
    void changeEvent(QEvent* event) override;

private:
    ChildWindow* createWindow(WindowId id);
    // The menu bar and the frame title follow the active child.
    void followActiveChild();
    void exitProgram();

    const AppContext m_context;
    QMdiArea* m_area = nullptr;
    QList<QAction*> m_frameActions;
    QString m_title;  // the frame's caption, merged with a maximised active child's
    std::array<QPointer<ChildWindow>, kWindowCount> m_windows;
};

}  // namespace orvane

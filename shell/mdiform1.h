#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "shell/app_context.h"
#include "shell/child_window.h"

class QAction;
class QMdiArea;

namespace orvane {

// The main frame: holds every other window as a child and shares its menu bar
// with the active child.
class MDIForm1 : public QMainWindow, public Navigator {
    Q_OBJECT
public:
    // Runs the frame's load step: the application title and the welcome screen.
    explicit MDIForm1(const AppContext& context, QWidget* parent = nullptr);
    ~MDIForm1() override;

    void LoadWindow(WindowId id) override;
    void UnloadWindow(WindowId id) override;

    // The loaded window of that name, or null.
    ChildWindow* LoadedWindow(WindowId id) const;
    QMdiArea* Area() const { return m_area; }

protected:
    void changeEvent(QEvent* event) override;

private:
    ChildWindow* CreateWindow(WindowId id);
    // The menu bar and the frame title follow the active child.
    void FollowActiveChild();
    void ExitProgram();

    const AppContext m_context;
    QMdiArea* m_area = nullptr;
    QList<QAction*> m_frameActions;
    QString m_title;  // the frame's caption, merged with a maximised active child's
    std::array<QPointer<ChildWindow>, 5> m_windows;
};

}  // namespace orvane

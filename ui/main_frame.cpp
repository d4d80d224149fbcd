#include "ui/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>

#include "ui/about_box.h"
#include "ui/board_window.h"
#include "ui/directions_screen.h"
#include "ui/info_screen.h"
#include "ui/screen_parts.h"
#include "ui/welcome_screen.h"

namespace orvane {

namespace {

std::size_t slot(WindowId id)
{
    return static_cast<std::size_t>(id);
}

}  // namespace

MainFrame::MainFrame(const AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_area(new QMdiArea(this))
{
    setObjectName("mainFrame");
    // The about box opens in normal state over maximised children; without
    // this option activating it would maximise it and restore the others.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // When a child closes, the one beneath it takes over.
    m_area->setActivationOrder(QMdiArea::StackingOrder);
    if (context.workAreaColor)
        m_area->setBackground(*context.workAreaColor);
    setCentralWidget(m_area);

    const auto addCommand = [this](const char* name, const QString& caption, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        m_frameActions << action;
    };
    addCommand("helpAction", tr("Help"), [this] { loadWindow(WindowId::InfoScreen); });
    addCommand("startAction", tr("Start"), [this] { loadWindow(WindowId::BoardWindow); });
    addCommand("aboutAction", tr("About"), [this] { loadWindow(WindowId::AboutBox); });
    m_frameActions << addExitAction(this, tr("Exit"), [this] { exitProgram(); });
    menuBar()->addActions(m_frameActions);

    connect(m_area, &QMdiArea::subWindowActivated, this, &MainFrame::followActiveChild);

    m_title = applicationTitle();
    setWindowTitle(m_title);
    loadWindow(WindowId::WelcomeScreen);
}

MainFrame::~MainFrame()
{
    // The area announces a null active child while it is torn down, after
    // this body has run; the frame must not hear it then.
    disconnect(m_area, nullptr, this, nullptr);
}

void MainFrame::comeForward()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (QWidget* box = QApplication::activeModalWidget()) {
        box->raise();
        box->activateWindow();
    }
}

ChildWindow* MainFrame::createWindow(WindowId id)
{
    switch (id) {
        case WindowId::WelcomeScreen:
            return new WelcomeScreen(m_context, *this);
        case WindowId::BoardWindow:
            return new BoardWindow(m_context, *this);
        case WindowId::InfoScreen:
            return new InfoScreen(m_context, *this);
        case WindowId::DirectionsScreen:
            return new DirectionsScreen(m_context, *this);
        case WindowId::AboutBox:
            return new AboutBox(m_context, *this);
    }
    return nullptr;
}

void MainFrame::loadWindow(WindowId id)
{
    if (m_windows[slot(id)])
        return;
    ChildWindow* child = createWindow(id);
    m_windows[slot(id)] = child;

    // No control box: a child closes only through the program's commands.
    auto* frame =
        m_area->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setSystemMenu(nullptr);

    child->prepareToShow();

    if (child->opensMaximised()) {
        frame->showMaximized();
    } else {
        frame->adjustSize();
        frame->setFixedSize(frame->size());
        const QRect space = m_area->viewport()->rect();
        frame->move(std::max(0, (space.width() - frame->width()) / 2),
                    std::max(0, (space.height() - frame->height()) / 2));
        frame->show();
    }
    m_area->setActiveSubWindow(frame);
    followActiveChild();
}

void MainFrame::unloadWindow(WindowId id)
{
    QPointer<ChildWindow> child = m_windows[slot(id)];
    if (!child)
        return;
    if (child->showsMessage()) {
        // A command reached the window behind its own message box (through
        // accessibility or automation): the box closes, and the window goes
        // once the code that opened the box has finished with it.
        child->afterMessages(this, [this, id] { unloadWindow(id); });
        return;
    }
    m_windows[slot(id)] = nullptr;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        frame->close();
    else
        child->deleteLater();
    followActiveChild();
}

ChildWindow* MainFrame::loadedWindow(WindowId id) const
{
    return m_windows[slot(id)];
}

void MainFrame::followActiveChild()
{
    QMdiSubWindow* active = m_area->activeSubWindow();
    if (active == nullptr)
        active = m_area->currentSubWindow();
    const auto* child = active != nullptr ? qobject_cast<ChildWindow*>(active->widget()) : nullptr;

    m_title = applicationTitle();
    if (child != nullptr && active->isMaximized())
        m_title += QStringLiteral(" - [%1]").arg(child->windowTitle());
    if (windowTitle() != m_title)
        setWindowTitle(m_title);

    QList<QAction*> wanted = child != nullptr ? child->menuActions() : QList<QAction*>();
    if (wanted.isEmpty())
        wanted = m_frameActions;
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted)
        return;
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    bar->addActions(wanted);
}

void MainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximised children rewrite the frame's title on their own schedule (a
    // closed child even does so when it is finally deleted, restoring a title
    // from the past); the title is kept to the one the active child calls for.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_title)
        setWindowTitle(m_title);
}

void MainFrame::exitProgram()
{
    // No window goes while code that opened one of its message boxes is
    // still running on it; the program ends once those boxes have returned.
    for (const QPointer<ChildWindow>& child : m_windows) {
        if (child && child->showsMessage()) {
            child->afterMessages(this, [this] { exitProgram(); });
            return;
        }
    }
    disconnect(m_area, nullptr, this, nullptr);
    m_area->closeAllSubWindows();
    m_windows = {};
    close();
    QCoreApplication::quit();
}

}  // namespace orvane

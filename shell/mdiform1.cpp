#include "shell/mdiform1.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <algorithm>

#include "board/form1.h"
#include "shell/freewelcome.h"
#include "shell/frmabout.h"
#include "shell/frmhelp.h"
#include "shell/frmhelp1.h"

namespace orvane {

namespace {

std::size_t Slot(WindowId id)
{
    return static_cast<std::size_t>(id);
}

}  // namespace

MDIForm1::MDIForm1(const AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_area(new QMdiArea(this))
{
    setObjectName("MDIForm1");
    // The about box opens in normal state over maximised children; without
    // this option activating it would maximise it and restore the others.
    m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // When a child closes, the one beneath it takes over.
    m_area->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(m_area);

    const auto addCommand = [this](const char* name, const QString& caption, auto handler) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        m_frameActions << action;
    };
    addCommand("mnuHelp", QStringLiteral("Help"), [this] { LoadWindow(WindowId::frmhelp); });
    addCommand("mnuStart", QStringLiteral("Start"), [this] { LoadWindow(WindowId::Form1); });
    addCommand("mnuabout", QStringLiteral("About"), [this] { LoadWindow(WindowId::frmAbout); });
    addCommand("mnuExit", QStringLiteral("Exit"), [this] { ExitProgram(); });
    menuBar()->addActions(m_frameActions);

    connect(m_area, &QMdiArea::subWindowActivated, this, &MDIForm1::FollowActiveChild);

    QCoreApplication::setApplicationName(ApplicationTitle());
    m_title = ApplicationTitle();
    setWindowTitle(m_title);
    LoadWindow(WindowId::FreeWelcome);
}

MDIForm1::~MDIForm1()
{
    // The area announces a null active child while it is torn down, after
    // this body has run; the frame must not hear it then.
    disconnect(m_area, nullptr, this, nullptr);
}

ChildWindow* MDIForm1::CreateWindow(WindowId id)
{
    switch (id) {
        case WindowId::FreeWelcome:
            return new FreeWelcome(m_context, *this);
        case WindowId::Form1:
            return new Form1(m_context, *this);
        case WindowId::frmhelp:
            return new frmhelp(m_context, *this);
        case WindowId::frmHelp1:
            return new frmHelp1(m_context, *this);
        case WindowId::frmAbout:
            return new frmAbout(m_context, *this);
    }
    return nullptr;
}

void MDIForm1::LoadWindow(WindowId id)
{
    if (m_windows[Slot(id)])
        return;
    ChildWindow* child = CreateWindow(id);
    m_windows[Slot(id)] = child;

    // No control box: a child closes only through the program's commands.
    auto* frame =
        m_area->addSubWindow(child, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setSystemMenu(nullptr);

    child->RunLoadStep();

    if (child->OpensMaximised()) {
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
    FollowActiveChild();
}

void MDIForm1::UnloadWindow(WindowId id)
{
    QPointer<ChildWindow> child = m_windows[Slot(id)];
    m_windows[Slot(id)] = nullptr;
    if (!child)
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget()))
        frame->close();
    else
        child->deleteLater();
    FollowActiveChild();
}

ChildWindow* MDIForm1::LoadedWindow(WindowId id) const
{
    return m_windows[Slot(id)];
}

void MDIForm1::FollowActiveChild()
{
    QMdiSubWindow* active = m_area->activeSubWindow();
    if (active == nullptr)
        active = m_area->currentSubWindow();
    const auto* child = active != nullptr ? qobject_cast<ChildWindow*>(active->widget()) : nullptr;

    m_title = ApplicationTitle();
    if (child != nullptr && active->isMaximized())
        m_title += QStringLiteral(" - [%1]").arg(child->windowTitle());
    if (windowTitle() != m_title)
        setWindowTitle(m_title);

    QList<QAction*> wanted = child != nullptr ? child->MenuActions() : QList<QAction*>();
    if (wanted.isEmpty())
        wanted = m_frameActions;
    QMenuBar* bar = menuBar();
    if (bar->actions() == wanted)
        return;
    for (QAction* action : bar->actions())
        bar->removeAction(action);
    bar->addActions(wanted);
}

void MDIForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Maximised children rewrite the frame's title on their own schedule (a
    // closed child even does so when it is finally deleted, restoring a title
    // from the past); the title is kept to the one the active child calls for.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_title)
        setWindowTitle(m_title);
}

void MDIForm1::ExitProgram()
{
    disconnect(m_area, nullptr, this, nullptr);
    m_area->closeAllSubWindows();
    m_windows = {};
    close();
    QCoreApplication::quit();
}

}  // namespace orvane

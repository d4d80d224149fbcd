/*
 * Exercises the MDI frame by triggering its commands and then inspecting the current child, the
 * menu bar, the title and the set of loaded windows. Single-sequence tests use the frame held by
 * the fixture; table tests create one per row, all sharing the fixture's context, so that each row
 * starts from the welcome screen alone. Actions, buttons and labels are found by object name, so
 * renaming one breaks the lookups here. Tests that expect a window to be destroyed first deliver
 * the deferred deletions themselves, then look at a QPointer.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>
#include <vector>

#include "shell/mdiform1.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

// The frame is constructed from m_app.Context, so m_app has to be declared first; it is then also
// destroyed last, after the frame that uses it.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() : m_frame(m_app.Context) { m_frame.show(); }

    ChildWindow* Loaded(WindowId id) const { return m_frame.LoadedWindow(id); }

    // currentSubWindow() still answers when the frame is not the active window of the desktop,
    // where activeSubWindow() would return null. The result is null if the area is empty.
    ChildWindow* Active() const
    {
        QMdiSubWindow* sub = m_frame.Area()->currentSubWindow();
        return sub != nullptr ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    }

    QList<QAction*> Bar() const { return m_frame.menuBar()->actions(); }

    // The search stops at the frame's direct children, which leaves out actions owned by child
    // windows, among them their own "mnuExit".
    QList<QAction*> FrameCommands() const
    {
        return m_frame.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void Command(const char* name)
    {
        // Dereferenced without a test, so a name that matches no direct child of the frame crashes
        // the run instead of reporting a failure.
        m_frame.findChild<QAction*>(name, Qt::FindDirectChildrenOnly)->trigger();
    }

    static QStringList Captions(const QList<QAction*>& actions)
    {
        QStringList captions;
        for (const QAction* action : actions)
            captions << action->text();
        return captions;
    }

    // The cast is there because the list's size type may be wider than int.
    int ChildCount() const { return static_cast<int>(m_frame.Area()->subWindowList().size()); }

    testing::TestApp m_app;
    MDIForm1 m_frame;
};

TEST_F(FrameTest, StartsWithTheWelcomeScreenUnderTheFramesMenus)
{
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Orvane"));
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Orvane - [Welcome]"));
    EXPECT_EQ(m_frame.objectName(), QStringLiteral("MDIForm1"));

    // Loaded without a command from the test: showing a newly built frame has to be enough.
    ChildWindow* welcome = Loaded(WindowId::FreeWelcome);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(Active(), welcome);
    EXPECT_EQ(ChildCount(), 1);
    for (WindowId other :
         {WindowId::Form1, WindowId::frmhelp, WindowId::frmHelp1, WindowId::frmAbout})
        EXPECT_EQ(Loaded(other), nullptr);

    // The child's parent is the QMdiSubWindow that the area put around it, and that is the object
    // which is maximised and carries the title bar hints.
    auto* sub = qobject_cast<QMdiSubWindow*>(welcome->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowSystemMenuHint));

    EXPECT_EQ(Captions(Bar()), (QStringList{"Help", "Start", "About", "Exit"}));
    QStringList names;
    for (const QAction* action : Bar()) {
        names << action->objectName();
        EXPECT_EQ(action->menu(), nullptr) << "menus are single commands";
    }
    // Names are compared in bar order, so moving a command fails the test just as renaming it
    // does.
    EXPECT_EQ(names, (QStringList{"mnuHelp", "mnuStart", "mnuabout", "mnuExit"}));
}

// Whose commands stand on the menu bar.
enum class BarOwner { Frame, ActiveChild };

// Steps brings a new frame into some state; the other fields say what must then be current, who
// fills the menu bar and how the title reads.
struct MenuCase {
    const char* Name;
    std::function<void(MDIForm1&)> Steps;
    WindowId ActiveWindow;
    BarOwner Owner;
    const char* FrameTitle;
};

// Does for a frame passed in what Command() does for the fixture's own, since table rows work on
// frames of their own.
void Trigger(MDIForm1& frame, const char* name)
{
    frame.findChild<QAction*>(name, Qt::FindDirectChildrenOnly)->trigger();
}

// Starts the search at the child window, so the "mnuExit" found is the child's. The child must be
// loaded, as neither lookup is tested for null.
void TriggerChildExit(MDIForm1& frame, WindowId id)
{
    frame.LoadedWindow(id)->findChild<QAction*>("mnuExit")->trigger();
}

TEST_F(FrameTest, MenuBarFollowsTheActiveChild)
{
    const MenuCase cases[] = {
        {"Welcome", [](MDIForm1&) {}, WindowId::FreeWelcome, BarOwner::Frame, "Orvane - [Welcome]"},
        {"Board", [](MDIForm1& f) { Trigger(f, "mnuStart"); }, WindowId::Form1,
         BarOwner::ActiveChild, "Orvane - [Playing Board]"},
        {"GeneralInformation", [](MDIForm1& f) { Trigger(f, "mnuHelp"); }, WindowId::frmhelp,
         BarOwner::ActiveChild, "Orvane - [Help 1 -- General Information]"},
        {"DirectionsOverBoard",
         [](MDIForm1& f) {
             Trigger(f, "mnuStart");
             // No command used in these tests opens this window from the frame, so the row loads
             // it by id on top of the board.
             f.LoadWindow(WindowId::frmHelp1);
         },
         WindowId::frmHelp1, BarOwner::ActiveChild, "Orvane - [Directions]"},
        {"AboutBox", [](MDIForm1& f) { Trigger(f, "mnuabout"); }, WindowId::frmAbout,
         BarOwner::Frame, "Orvane"},
        {"BoardAgainAfterHelpExit",
         [](MDIForm1& f) {
             Trigger(f, "mnuStart");
             Trigger(f, "mnuHelp");
             // Closing the upper window must make the board current again, and with it restore the
             // board's commands and title.
             TriggerChildExit(f, WindowId::frmhelp);
         },
         WindowId::Form1, BarOwner::ActiveChild, "Orvane - [Playing Board]"},
        {"WelcomeAgainAfterAboutOk",
         [](MDIForm1& f) {
             Trigger(f, "mnuabout");
             // Pressing OK must close the about box and leave the welcome screen as the current
             // child, with its caption back in the frame's title.
             f.LoadedWindow(WindowId::frmAbout)->findChild<QAbstractButton*>("cmdOK")->click();
         },
         WindowId::FreeWelcome, BarOwner::Frame, "Orvane - [Welcome]"},
    };
    for (const MenuCase& row : cases) {
        SCOPED_TRACE(row.Name);
        MDIForm1 frame(m_app.Context);
        frame.show();
        row.Steps(frame);
        QMdiSubWindow* sub = frame.Area()->currentSubWindow();
        ASSERT_NE(sub, nullptr);
        auto* active = qobject_cast<ChildWindow*>(sub->widget());
        ASSERT_EQ(active, frame.LoadedWindow(row.ActiveWindow));
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(row.FrameTitle));
        // The fixture's FrameCommands() looks at m_frame, so the same lookup is repeated for this
        // row's frame.
        const QList<QAction*> frameCommands =
            frame.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        if (row.Owner == BarOwner::Frame) {
            EXPECT_EQ(frame.menuBar()->actions(), frameCommands);
        } else {
            // A child without commands of its own would leave the frame's in place.
            const QList<QAction*> own = active->MenuActions();
            EXPECT_EQ(frame.menuBar()->actions(), own.isEmpty() ? frameCommands : own);
            // For a child other than Form1 the bar must hold a single "Exit". A child that
            // returned no actions would pass the check above but fail here, because the frame's
            // own captions would still be showing.
            if (row.ActiveWindow != WindowId::Form1) {
                EXPECT_EQ(Captions(frame.menuBar()->actions()), QStringList{"Exit"});
            }
        }
    }
}

// After the first exit the welcome screen is still loaded and is then unloaded by hand; with no
// child left, the title drops its bracketed part.
TEST_F(FrameTest, NoChildLeftBringsBackTheFramesMenus)
{
    Command("mnuHelp");
    TriggerChildExit(m_frame, WindowId::frmhelp);
    m_frame.UnloadWindow(WindowId::FreeWelcome);
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_EQ(Bar(), FrameCommands());
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Orvane"));
}

// MarkedLabel is null where the row has no label to watch, and the test then leaves out that
// check.
struct AgainCase {
    const char* Name;
    const char* Command;
    WindowId Window;
    const char* CoveringCommand;  // opens another window on top of it
    const char* MarkedLabel;      // a label its load step would fill again
};

// The command is given twice, with another window opened in between. The second time it must
// neither reload the window, create another, nor bring the first one to the front.
TEST_F(FrameTest, CommandForAnOpenWindowChangesNothing)
{
    const AgainCase cases[] = {
        {"Start", "mnuStart", WindowId::Form1, "mnuHelp", nullptr},
        {"Help", "mnuHelp", WindowId::frmhelp, "mnuStart", "lblLink"},
        {"About", "mnuabout", WindowId::frmAbout, "mnuHelp", "lblTitle"},
    };
    for (const AgainCase& row : cases) {
        SCOPED_TRACE(row.Name);
        MDIForm1 frame(m_app.Context);
        frame.show();
        Trigger(frame, row.Command);
        ChildWindow* window = frame.LoadedWindow(row.Window);
        ASSERT_NE(window, nullptr);
        // The text is replaced with a marker that the load step would overwrite, which makes a
        // repeated load visible even though the window pointer stays the same.
        QLabel* marked = row.MarkedLabel ? window->findChild<QLabel*>(row.MarkedLabel) : nullptr;
        if (marked)
            marked->setText(QStringLiteral("marked"));
        Trigger(frame, row.CoveringCommand);
        QMdiSubWindow* front = frame.Area()->currentSubWindow();
        // Taken in creation order, the default, so equality means the same windows as before and
        // says nothing about which is in front.
        const auto before = frame.Area()->subWindowList();

        Trigger(frame, row.Command);

        EXPECT_EQ(frame.LoadedWindow(row.Window), window);
        EXPECT_EQ(frame.Area()->subWindowList(), before) << "no second instance";
        EXPECT_EQ(frame.Area()->currentSubWindow(), front) << "not brought forward";
        if (marked) {
            EXPECT_EQ(marked->text(), QStringLiteral("marked")) << "load step ran again";
        }
    }
}

TEST_F(FrameTest, ChildExitClosesOnlyThatChild)
{
    Command("mnuStart");
    ChildWindow* board = Loaded(WindowId::Form1);
    Command("mnuHelp");
    // Held weakly so that the test can ask later whether the window was destroyed, without
    // touching freed memory.
    QPointer<ChildWindow> help = Loaded(WindowId::frmhelp);
    ASSERT_EQ(Active(), help);

    // Through the real menu bar, as the user does it.
    QAction* exit = help->findChild<QAction*>("mnuExit");
    // The click position comes from the action's place on the bar, so the action has to be there
    // before the mouse is used.
    ASSERT_TRUE(Bar().contains(exit));
    QTest::mouseClick(m_frame.menuBar(), Qt::LeftButton, {},
                      m_frame.menuBar()->actionGeometry(exit).center());

    EXPECT_EQ(Loaded(WindowId::frmhelp), nullptr);
    EXPECT_EQ(Active(), board) << "the child beneath becomes active";
    EXPECT_NE(Loaded(WindowId::FreeWelcome), nullptr);
    EXPECT_EQ(ChildCount(), 2);
    // Delivers waiting deleteLater() requests now; the test returns to no event loop that would do
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "an unloaded window is destroyed";

    // The board closing under the directions screen leaves that screen in charge.
    m_frame.LoadWindow(WindowId::frmHelp1);
    ChildWindow* directions = Loaded(WindowId::frmHelp1);
    // Removes a window lying under the current one. The window in front must stay current and keep
    // its commands on the bar.
    m_frame.UnloadWindow(WindowId::Form1);
    EXPECT_EQ(Loaded(WindowId::Form1), nullptr);
    EXPECT_EQ(Active(), directions);
    EXPECT_EQ(Bar(), directions->MenuActions());

    TriggerChildExit(m_frame, WindowId::frmHelp1);
    EXPECT_EQ(Active(), Loaded(WindowId::FreeWelcome));
    EXPECT_EQ(Bar(), FrameCommands());
}

TEST_F(FrameTest, BoardIsLoadedAfreshAfterItsExit)
{
    Command("mnuStart");
    QPointer<ChildWindow> first = Loaded(WindowId::Form1);
    m_frame.UnloadWindow(WindowId::Form1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old board must be destroyed, not just hidden, before the command is given again;
    // otherwise the second load could simply show the same instance.
    EXPECT_TRUE(first.isNull());
    Command("mnuStart");
    ASSERT_NE(Loaded(WindowId::Form1), nullptr);
    EXPECT_EQ(Active(), Loaded(WindowId::Form1));
}

TEST_F(FrameTest, FrameExitClosesEverythingWithoutAsking)
{
    Command("mnuStart");
    Command("mnuHelp");
    // Finds the frame's own exit command, although the bar is showing that of the help window at
    // this moment.
    Command("mnuExit");
    EXPECT_TRUE(m_frame.Area()->subWindowList().isEmpty());
    // The frame is only expected to be hidden: it is a member of the fixture and is destroyed with
    // it, so it can still be queried here.
    EXPECT_FALSE(m_frame.isVisible());
    // Leaving with a board open must not have put up a message, so the recorded list stays empty.
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty());
    for (WindowId id : {WindowId::FreeWelcome, WindowId::Form1, WindowId::frmhelp})
        EXPECT_EQ(Loaded(id), nullptr);
}

}  // namespace
}  // namespace orvane

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QTest>
#include <functional>
#include <vector>

#include "tests/support/gui_test_support.h"
#include "ui/main_frame.h"

namespace orvane::test {
namespace {

class FrameTest : public ::testing::Test {
protected:
    FrameTest() : m_frame(m_app.context) { m_frame.show(); }

    ChildWindow* loaded(WindowId id) const { return m_frame.loadedWindow(id); }

    ChildWindow* active() const
    {
        QMdiSubWindow* sub = m_frame.area()->currentSubWindow();
        return sub != nullptr ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    }

    QList<QAction*> bar() const { return m_frame.menuBar()->actions(); }

    QList<QAction*> frameCommands() const
    {
        return m_frame.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
    }

    void command(const char* name)
    {
        m_frame.findChild<QAction*>(name, Qt::FindDirectChildrenOnly)->trigger();
    }

    static QStringList captions(const QList<QAction*>& actions)
    {
        QStringList captions;
        for (const QAction* action : actions)
            captions << action->text();
        return captions;
    }

    int childCount() const { return static_cast<int>(m_frame.area()->subWindowList().size()); }

    TestApp m_app;
    MainFrame m_frame;
};

TEST_F(FrameTest, StartsWithTheWelcomeScreenUnderTheFramesMenus)
{
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Orvane - [Welcome]"));
    EXPECT_EQ(m_frame.objectName(), QStringLiteral("mainFrame"));

    ChildWindow* welcome = loaded(WindowId::WelcomeScreen);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(active(), welcome);
    EXPECT_EQ(childCount(), 1);
    for (WindowId other : {WindowId::BoardWindow, WindowId::InfoScreen, WindowId::DirectionsScreen,
                           WindowId::AboutBox})
        EXPECT_EQ(loaded(other), nullptr);

    auto* sub = qobject_cast<QMdiSubWindow*>(welcome->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                       Qt::WindowSystemMenuHint));

    EXPECT_EQ(captions(bar()), (QStringList{"Help", "Start", "About", "Exit"}));
    QStringList names;
    for (const QAction* action : bar()) {
        names << action->objectName();
        EXPECT_EQ(action->menu(), nullptr) << "menus are single commands";
    }
    EXPECT_EQ(names, (QStringList{"helpAction", "startAction", "aboutAction", "exitAction"}));
}

// Whose commands stand on the menu bar.
enum class BarOwner { Frame, ActiveChild };

struct MenuCase {
    const char* name;
    std::function<void(MainFrame&)> steps;
    WindowId activeWindow;
    BarOwner owner;
    const char* frameTitle;
};

void trigger(MainFrame& frame, const char* name)
{
    frame.findChild<QAction*>(name, Qt::FindDirectChildrenOnly)->trigger();
}

void triggerChildExit(MainFrame& frame, WindowId id)
{
    frame.loadedWindow(id)->findChild<QAction*>("exitAction")->trigger();
}

TEST_F(FrameTest, MenuBarFollowsTheActiveChild)
{
    const MenuCase cases[] = {
        {"Welcome", [](MainFrame&) {}, WindowId::WelcomeScreen, BarOwner::Frame,
         "Orvane - [Welcome]"},
        {"Board", [](MainFrame& f) { trigger(f, "startAction"); }, WindowId::BoardWindow,
         BarOwner::ActiveChild, "Orvane - [Playing Board]"},
        {"GeneralInformation", [](MainFrame& f) { trigger(f, "helpAction"); }, WindowId::InfoScreen,
         BarOwner::ActiveChild, "Orvane - [Help 1 -- General Information]"},
        {"DirectionsOverBoard",
         [](MainFrame& f) {
             trigger(f, "startAction");
             f.loadWindow(WindowId::DirectionsScreen);
         },
         WindowId::DirectionsScreen, BarOwner::ActiveChild, "Orvane - [Directions]"},
        {"AboutBox", [](MainFrame& f) { trigger(f, "aboutAction"); }, WindowId::AboutBox,
         BarOwner::Frame, "Orvane"},
        {"BoardAgainAfterHelpExit",
         [](MainFrame& f) {
             trigger(f, "startAction");
             trigger(f, "helpAction");
             triggerChildExit(f, WindowId::InfoScreen);
         },
         WindowId::BoardWindow, BarOwner::ActiveChild, "Orvane - [Playing Board]"},
        {"WelcomeAgainAfterAboutOk",
         [](MainFrame& f) {
             trigger(f, "aboutAction");
             f.loadedWindow(WindowId::AboutBox)->findChild<QAbstractButton*>("okButton")->click();
         },
         WindowId::WelcomeScreen, BarOwner::Frame, "Orvane - [Welcome]"},
    };
    for (const MenuCase& row : cases) {
        SCOPED_TRACE(row.name);
        MainFrame frame(m_app.context);
        frame.show();
        row.steps(frame);
        QMdiSubWindow* sub = frame.area()->currentSubWindow();
        ASSERT_NE(sub, nullptr);
        auto* active = qobject_cast<ChildWindow*>(sub->widget());
        ASSERT_EQ(active, frame.loadedWindow(row.activeWindow));
        EXPECT_EQ(frame.windowTitle(), QString::fromUtf8(row.frameTitle));
        const QList<QAction*> frameCommands =
            frame.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
        if (row.owner == BarOwner::Frame) {
            EXPECT_EQ(frame.menuBar()->actions(), frameCommands);
        } else {
            // A child without commands of its own would leave the frame's in place.
            const QList<QAction*> own = active->menuActions();
            EXPECT_EQ(frame.menuBar()->actions(), own.isEmpty() ? frameCommands : own);
            if (row.activeWindow != WindowId::BoardWindow) {
                EXPECT_EQ(captions(frame.menuBar()->actions()), QStringList{"Exit"});
            }
        }
    }
}

TEST_F(FrameTest, NoChildLeftBringsBackTheFramesMenus)
{
    command("helpAction");
    triggerChildExit(m_frame, WindowId::InfoScreen);
    m_frame.unloadWindow(WindowId::WelcomeScreen);
    EXPECT_EQ(childCount(), 0);
    EXPECT_EQ(bar(), frameCommands());
    EXPECT_EQ(m_frame.windowTitle(), QStringLiteral("Orvane"));
}

struct AgainCase {
    const char* name;
    const char* command;
    WindowId window;
    const char* coveringCommand;  // opens another window on top of it
    const char* markedLabel;      // a label its load step would fill again
};

TEST_F(FrameTest, CommandForAnOpenWindowChangesNothing)
{
    const AgainCase cases[] = {
        {"Start", "startAction", WindowId::BoardWindow, "helpAction", nullptr},
        {"Help", "helpAction", WindowId::InfoScreen, "startAction", "link"},
        {"About", "aboutAction", WindowId::AboutBox, "helpAction", "title"},
    };
    for (const AgainCase& row : cases) {
        SCOPED_TRACE(row.name);
        MainFrame frame(m_app.context);
        frame.show();
        trigger(frame, row.command);
        ChildWindow* window = frame.loadedWindow(row.window);
        ASSERT_NE(window, nullptr);
        QLabel* marked = row.markedLabel ? window->findChild<QLabel*>(row.markedLabel) : nullptr;
        if (marked)
            marked->setText(QStringLiteral("marked"));
        trigger(frame, row.coveringCommand);
        QMdiSubWindow* front = frame.area()->currentSubWindow();
        const auto before = frame.area()->subWindowList();

        trigger(frame, row.command);

        EXPECT_EQ(frame.loadedWindow(row.window), window);
        EXPECT_EQ(frame.area()->subWindowList(), before) << "no second instance";
        EXPECT_EQ(frame.area()->currentSubWindow(), front) << "not brought forward";
        if (marked) {
            EXPECT_EQ(marked->text(), QStringLiteral("marked")) << "load step ran again";
        }
    }
}

TEST_F(FrameTest, ChildExitClosesOnlyThatChild)
{
    command("startAction");
    ChildWindow* board = loaded(WindowId::BoardWindow);
    command("helpAction");
    QPointer<ChildWindow> help = loaded(WindowId::InfoScreen);
    ASSERT_EQ(active(), help);

    // Through the real menu bar, as the user does it.
    QAction* exit = help->findChild<QAction*>("exitAction");
    ASSERT_TRUE(bar().contains(exit));
    QTest::mouseClick(m_frame.menuBar(), Qt::LeftButton, {},
                      m_frame.menuBar()->actionGeometry(exit).center());

    EXPECT_EQ(loaded(WindowId::InfoScreen), nullptr);
    EXPECT_EQ(active(), board) << "the child beneath becomes active";
    EXPECT_NE(loaded(WindowId::WelcomeScreen), nullptr);
    EXPECT_EQ(childCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "an unloaded window is destroyed";

    // The board closing under the directions screen leaves that screen in charge.
    m_frame.loadWindow(WindowId::DirectionsScreen);
    ChildWindow* directions = loaded(WindowId::DirectionsScreen);
    m_frame.unloadWindow(WindowId::BoardWindow);
    EXPECT_EQ(loaded(WindowId::BoardWindow), nullptr);
    EXPECT_EQ(active(), directions);
    EXPECT_EQ(bar(), directions->menuActions());

    triggerChildExit(m_frame, WindowId::DirectionsScreen);
    EXPECT_EQ(active(), loaded(WindowId::WelcomeScreen));
    EXPECT_EQ(bar(), frameCommands());
}

TEST_F(FrameTest, BoardIsLoadedAfreshAfterItsExit)
{
    command("startAction");
    QPointer<ChildWindow> first = loaded(WindowId::BoardWindow);
    m_frame.unloadWindow(WindowId::BoardWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    command("startAction");
    ASSERT_NE(loaded(WindowId::BoardWindow), nullptr);
    EXPECT_EQ(active(), loaded(WindowId::BoardWindow));
}

TEST_F(FrameTest, FrameExitClosesEverythingWithoutAsking)
{
    command("startAction");
    command("helpAction");
    command("exitAction");
    EXPECT_TRUE(m_frame.area()->subWindowList().isEmpty());
    EXPECT_FALSE(m_frame.isVisible());
    EXPECT_TRUE(m_app.messages.messages.isEmpty());
    for (WindowId id : {WindowId::WelcomeScreen, WindowId::BoardWindow, WindowId::InfoScreen})
        EXPECT_EQ(loaded(id), nullptr);
}

// The work area shows around the about box, the one child that is not
// maximised (opening it unloads the welcome screen).
QString workAreaPixel(MainFrame& frame)
{
    frame.findChild<QAction*>("aboutAction", Qt::FindDirectChildrenOnly)->trigger();
    return frame.area()->viewport()->grab().toImage().pixelColor(2, 2).name();
}

TEST(WorkAreaColor, IsTheSystemsWhereItHasOneAndThePalettesElsewhere)
{
    TestApp withColor;
    withColor.context.workAreaColor = QColor(10, 120, 200);
    MainFrame windows(withColor.context);
    windows.resize(800, 600);
    windows.show();
    EXPECT_EQ(workAreaPixel(windows), QColor(10, 120, 200).name());

    TestApp withoutColor;
    MainFrame desktop(withoutColor.context);
    desktop.resize(800, 600);
    desktop.show();
    EXPECT_EQ(workAreaPixel(desktop), desktop.area()->palette().color(QPalette::Dark).name());
}

}  // namespace
}  // namespace orvane::test

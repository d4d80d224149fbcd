#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "platform/program_starter.h"
#include "platform/registry.h"
#include "tests/support/gui_test_support.h"
#include "ui/main_frame.h"
#include "ui/twips.h"

namespace orvane::test {
namespace {

class RecordingStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        started.push_back(programPath);
        return {};
    }
    bool fileExists(const std::string& path) override { return files.count(path) != 0; }
    std::set<std::string> files;
    std::vector<std::string> started;
};

class AboutTest : public ::testing::Test {
protected:
    AboutTest()
    {
        m_app.context.systemRegistry = &m_registry;
        m_app.context.starter = &m_starter;
        m_frame = std::make_unique<MainFrame>(m_app.context);
        m_frame->show();
    }

    ChildWindow* loaded(WindowId id) const { return m_frame->loadedWindow(id); }

    ChildWindow* active() const
    {
        QMdiSubWindow* sub = m_frame->area()->currentSubWindow();
        return sub != nullptr ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    }

    ChildWindow* openAbout()
    {
        m_frame->findChild<QAction*>("aboutAction", Qt::FindDirectChildrenOnly)->trigger();
        return loaded(WindowId::AboutBox);
    }

    QString labelText(ChildWindow* window, const char* label) const
    {
        return window->findChild<QLabel*>(label)->text();
    }

    TestApp m_app;
    MemoryRegistry m_registry;
    RecordingStarter m_starter;
    std::unique_ptr<MainFrame> m_frame;
};

TEST_F(AboutTest, OpensInPlaceOfTheWelcomeScreen)
{
    ChildWindow* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(loaded(WindowId::WelcomeScreen), nullptr);
    EXPECT_EQ(active(), about);

    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Orvane"));
    EXPECT_EQ(labelText(about, "title"), QStringLiteral("Orvane"));
    EXPECT_EQ(labelText(about, "version"), QStringLiteral("Version 3.0.0"));
    const QStringList description = labelText(about, "description").split(QStringLiteral("\r\n"));
    ASSERT_EQ(description.size(), 5);
    EXPECT_TRUE(description[0].startsWith(QStringLiteral("Copyright")));
    EXPECT_TRUE(description[1].isEmpty());
    EXPECT_EQ(description[2], description[2].toUpper());
    EXPECT_FALSE(labelText(about, "disclaimer").isEmpty());
    EXPECT_EQ(about->findChild<QAbstractButton*>("okButton")->text(), QStringLiteral("OK"));
    EXPECT_EQ(about->findChild<QAbstractButton*>("systemInfoButton")->text(),
              QStringLiteral("&System Info..."));

    auto* sub = qobject_cast<QMdiSubWindow*>(about->parentWidget());
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(about->size(), twipsRect(0, 0, 5865, 4125).size());
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << "fixed border";
    EXPECT_TRUE(m_frame->area()->viewport()->rect().contains(sub->geometry()));

    auto* icon = about->findChild<QLabel*>("emblem");
    ASSERT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->size(), QSize(83, 71));
    EXPECT_EQ(icon->pos(), twipsRect(120, 240, 0, 0).topLeft());
}

// The disclaimer says what the freeware note and the shipped terms say (the
// program may be given away free, never sold), and fits in its label, wrapped
// at the label's width in the label's own font, as it shows.
TEST_F(AboutTest, DisclaimerAgreesWithTheTermsAndFitsItsLabel)
{
    ChildWindow* about = openAbout();
    ASSERT_NE(about, nullptr);
    auto* disclaimer = about->findChild<QLabel*>("disclaimer");
    const QString text = disclaimer->text();
    EXPECT_TRUE(text.contains(QStringLiteral("protected by copyright"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("may not be sold"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("copied"))) << "the freeware note allows copies";
    EXPECT_EQ(disclaimer->geometry(), twipsRect(255, 2880, 3870, 825)) << "its place and size";
    const QRect needed = disclaimer->fontMetrics().boundingRect(
        QRect(QPoint(0, 0), disclaimer->contentsRect().size()), Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), disclaimer->contentsRect().width());
    EXPECT_LE(needed.height(), disclaimer->contentsRect().height())
        << "the text needs " << needed.height() << " px of the label's "
        << disclaimer->contentsRect().height();
}

TEST_F(AboutTest, OkEnterAndEscBringTheWelcomeScreenBack)
{
    const QString startupVersion = labelText(loaded(WindowId::WelcomeScreen), "versionLine");
    const struct {
        const char* name;
        std::function<void(ChildWindow*)> press;
    } cases[] = {
        {"OkClicked",
         [](ChildWindow* about) {
             QTest::mouseClick(about->findChild<QAbstractButton*>("okButton"), Qt::LeftButton);
         }},
        {"Enter", [](ChildWindow* about) { QTest::keyClick(about, Qt::Key_Return); }},
        {"EnterOnOk",
         [](ChildWindow* about) {
             QTest::keyClick(about->findChild<QAbstractButton*>("okButton"), Qt::Key_Enter);
         }},
        {"Esc", [](ChildWindow* about) { QTest::keyClick(about, Qt::Key_Escape); }},
        {"EscOnSysInfo",
         [](ChildWindow* about) {
             QTest::keyClick(about->findChild<QAbstractButton*>("systemInfoButton"),
                             Qt::Key_Escape);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ChildWindow* about = openAbout();
        ASSERT_NE(about, nullptr);
        row.press(about);
        EXPECT_EQ(loaded(WindowId::AboutBox), nullptr);
        ChildWindow* welcome = loaded(WindowId::WelcomeScreen);
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(active(), welcome);
        EXPECT_EQ(labelText(welcome, "versionLine"), startupVersion);
        EXPECT_TRUE(m_app.messages.messages.isEmpty());
    }
}

// A click on the link opens it once and leaves the keyboard's focus where it
// was: Enter then presses OK, or System Info when that button has the focus.
// Only Tab gives the link the focus, and Enter then opens it again.
TEST_F(AboutTest, EnterAfterAClickOnTheLinkPressesTheFocusedButton)
{
    const std::string address = m_app.context.publisherLink.toStdString();
    const struct {
        const char* name;
        const char* focused;
        bool okPressed;
        QStringList messages;
    } cases[] = {
        {"FocusOnOk", "okButton", true, {}},
        {"FocusOnSystemInfo",
         "systemInfoButton",
         false,
         {QStringLiteral("System Information Is Unavailable At This Time")}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ChildWindow* about = openAbout();
        ASSERT_NE(about, nullptr);
        QApplication::setActiveWindow(m_frame.get());
        about->findChild<QWidget*>(row.focused)->setFocus(Qt::TabFocusReason);
        auto* link = about->findChild<QLabel*>("link");
        m_app.links.opened.clear();
        m_app.messages.messages.clear();

        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_FALSE(link->hasFocus()) << "the click took the keyboard's focus";
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        EXPECT_EQ(m_app.links.opened, std::vector<std::string>{address});
        EXPECT_EQ(loaded(WindowId::AboutBox) == nullptr, row.okPressed);
        EXPECT_EQ(m_app.messages.messages, row.messages);
        if (loaded(WindowId::AboutBox) != nullptr)
            about->findChild<QAbstractButton*>("okButton")->click();
    }

    ChildWindow* about = openAbout();
    QApplication::setActiveWindow(m_frame.get());
    auto* link = about->findChild<QLabel*>("link");
    for (int tab = 0; tab < 3 && !link->hasFocus(); ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus());
    m_app.links.opened.clear();
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(m_app.links.opened, std::vector<std::string>{address});
    EXPECT_EQ(loaded(WindowId::AboutBox), about);
}

TEST_F(AboutTest, OkOverTheBoardPutsTheWelcomeScreenInFront)
{
    m_frame->loadWindow(WindowId::BoardWindow);
    ChildWindow* board = loaded(WindowId::BoardWindow);
    ChildWindow* about = openAbout();
    EXPECT_EQ(active(), about);
    about->findChild<QAbstractButton*>("okButton")->click();
    EXPECT_EQ(loaded(WindowId::BoardWindow), board);
    EXPECT_EQ(active(), loaded(WindowId::WelcomeScreen));
    const auto order = m_frame->area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order.back()->widget(), loaded(WindowId::WelcomeScreen));
}

TEST_F(AboutTest, SystemInfoStartsTheToolOrSaysItIsUnavailable)
{
    ChildWindow* about = openAbout();
    auto* sysInfo = about->findChild<QAbstractButton*>("systemInfoButton");

    // Enter on the focused System Info button presses that button, not OK.
    QTest::keyClick(sysInfo, Qt::Key_Return);
    EXPECT_EQ(m_app.messages.messages,
              QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    EXPECT_TRUE(m_starter.started.empty());
    EXPECT_EQ(loaded(WindowId::AboutBox), about) << "the about box stays open";

    m_registry.setString(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                         "C:\\MSINFO");
    m_starter.files = {"C:\\MSINFO\\MSINFO32.EXE"};
    sysInfo->click();
    EXPECT_EQ(m_starter.started, std::vector<std::string>{"C:\\MSINFO\\MSINFO32.EXE"});
    EXPECT_EQ(m_app.messages.messages.size(), 1);
}

}  // namespace
}  // namespace orvane::test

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

#include "shell/mdiform1.h"
#include "shell/program_starter.h"
#include "shell/registry.h"
#include "shell/twips.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

class RecordingStarter final : public ProgramStarter {
public:
    bool Start(const std::string& ProgramPath, std::string&) override
    {
        Started.push_back(ProgramPath);
        return true;
    }
    bool FileExists(const std::string& Path) override { return Files.count(Path) != 0; }
    std::set<std::string> Files;
    std::vector<std::string> Started;
};

class AboutTest : public ::testing::Test {
protected:
    AboutTest()
    {
        m_app.Context.SystemRegistry = &m_registry;
        m_app.Context.Starter = &m_starter;
        m_frame = std::make_unique<MDIForm1>(m_app.Context);
        m_frame->show();
    }

    ChildWindow* Loaded(WindowId id) const { return m_frame->LoadedWindow(id); }

    ChildWindow* Active() const
    {
        QMdiSubWindow* sub = m_frame->Area()->currentSubWindow();
        return sub != nullptr ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
    }

    ChildWindow* OpenAbout()
    {
        m_frame->findChild<QAction*>("mnuabout", Qt::FindDirectChildrenOnly)->trigger();
        return Loaded(WindowId::frmAbout);
    }

    QString Text(ChildWindow* window, const char* label) const
    {
        return window->findChild<QLabel*>(label)->text();
    }

    testing::TestApp m_app;
    MemoryRegistry m_registry;
    RecordingStarter m_starter;
    std::unique_ptr<MDIForm1> m_frame;
};

TEST_F(AboutTest, OpensInPlaceOfTheWelcomeScreen)
{
    ChildWindow* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(Loaded(WindowId::FreeWelcome), nullptr);
    EXPECT_EQ(Active(), about);

    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Orvane"));
    EXPECT_EQ(Text(about, "lblTitle"), QStringLiteral("Orvane"));
    EXPECT_EQ(Text(about, "lblVersion"), QStringLiteral("Version 3.0.0"));
    const QStringList description = Text(about, "lblDescription").split(QStringLiteral("\r\n"));
    ASSERT_EQ(description.size(), 5);
    EXPECT_TRUE(description[0].startsWith(QStringLiteral("Copyright")));
    EXPECT_TRUE(description[1].isEmpty());
    EXPECT_EQ(description[2], description[2].toUpper());
    EXPECT_FALSE(Text(about, "lblDisclaimer").isEmpty());
    EXPECT_EQ(about->findChild<QAbstractButton*>("cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(about->findChild<QAbstractButton*>("cmdSysInfo")->text(),
              QStringLiteral("&System Info..."));

    auto* sub = qobject_cast<QMdiSubWindow*>(about->parentWidget());
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(about->size(), TwipsRect(0, 0, 5865, 4125).size());
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << "fixed border";
    EXPECT_TRUE(m_frame->Area()->viewport()->rect().contains(sub->geometry()));

    auto* icon = about->findChild<QLabel*>("picIcon");
    ASSERT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->size(), QSize(83, 71));
    EXPECT_EQ(icon->pos(), TwipsRect(120, 240, 0, 0).topLeft());
}

TEST_F(AboutTest, OkEnterAndEscBringTheWelcomeScreenBack)
{
    const QString startupVersion = Text(Loaded(WindowId::FreeWelcome), "Label5");
    const struct {
        const char* Name;
        std::function<void(ChildWindow*)> Press;
    } cases[] = {
        {"OkClicked",
         [](ChildWindow* about) {
             QTest::mouseClick(about->findChild<QAbstractButton*>("cmdOK"), Qt::LeftButton);
         }},
        {"Enter", [](ChildWindow* about) { QTest::keyClick(about, Qt::Key_Return); }},
        {"EnterOnOk",
         [](ChildWindow* about) {
             QTest::keyClick(about->findChild<QAbstractButton*>("cmdOK"), Qt::Key_Enter);
         }},
        {"Esc", [](ChildWindow* about) { QTest::keyClick(about, Qt::Key_Escape); }},
        {"EscOnSysInfo",
         [](ChildWindow* about) {
             QTest::keyClick(about->findChild<QAbstractButton*>("cmdSysInfo"), Qt::Key_Escape);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        ChildWindow* about = OpenAbout();
        ASSERT_NE(about, nullptr);
        row.Press(about);
        EXPECT_EQ(Loaded(WindowId::frmAbout), nullptr);
        ChildWindow* welcome = Loaded(WindowId::FreeWelcome);
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(Active(), welcome);
        EXPECT_EQ(Text(welcome, "Label5"), startupVersion);
        EXPECT_TRUE(m_app.Messages.Messages.isEmpty());
    }
}

TEST_F(AboutTest, OkOverTheBoardPutsTheWelcomeScreenInFront)
{
    m_frame->LoadWindow(WindowId::Form1);
    ChildWindow* board = Loaded(WindowId::Form1);
    ChildWindow* about = OpenAbout();
    EXPECT_EQ(Active(), about);
    about->findChild<QAbstractButton*>("cmdOK")->click();
    EXPECT_EQ(Loaded(WindowId::Form1), board);
    EXPECT_EQ(Active(), Loaded(WindowId::FreeWelcome));
    const auto order = m_frame->Area()->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(order.size(), 2);
    EXPECT_EQ(order.back()->widget(), Loaded(WindowId::FreeWelcome));
}

TEST_F(AboutTest, SystemInfoStartsTheToolOrSaysItIsUnavailable)
{
    ChildWindow* about = OpenAbout();
    auto* sysInfo = about->findChild<QAbstractButton*>("cmdSysInfo");

    // Enter on the focused System Info button presses that button, not OK.
    QTest::keyClick(sysInfo, Qt::Key_Return);
    EXPECT_EQ(m_app.Messages.Messages,
              QStringList{QStringLiteral("System Information Is Unavailable At This Time")});
    EXPECT_TRUE(m_starter.Started.empty());
    EXPECT_EQ(Loaded(WindowId::frmAbout), about) << "the about box stays open";

    m_registry.SetString(kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                         "C:\\MSINFO");
    m_starter.Files = {"C:\\MSINFO\\MSINFO32.EXE"};
    sysInfo->click();
    EXPECT_EQ(m_starter.Started, std::vector<std::string>{"C:\\MSINFO\\MSINFO32.EXE"});
    EXPECT_EQ(m_app.Messages.Messages.size(), 1);
}

}  // namespace
}  // namespace orvane

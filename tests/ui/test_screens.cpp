#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/messages.h"
#include "tests/support/gui_test_support.h"
#include "ui/fonts.h"
#include "ui/main_frame.h"
#include "ui/paths.h"
#include "ui/twips.h"

namespace orvane::test {
namespace {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() : m_frame(m_app.context) { m_frame.show(); }

    ChildWindow* open(WindowId id)
    {
        m_frame.loadWindow(id);
        return m_frame.loadedWindow(id);
    }

    TestApp m_app;
    MainFrame m_frame;
};

struct LabelCase {
    WindowId window;
    const char* name;
    QString text;  // null: filled by the window, checked elsewhere
    double points;
    bool italic;
};

TEST_F(ScreensTest, LabelsShowTheirWholeTextInTheirFontsInsideTheirScreens)
{
    const LabelCase cases[] = {
        {WindowId::WelcomeScreen, "productName", "Orvane", 48, true},
        {WindowId::WelcomeScreen, "versionLine", "Version 3.0.0", 22.5, true},
        {WindowId::WelcomeScreen, "copyrightLine", {}, 14.25, true},
        {WindowId::WelcomeScreen, "publisherLine", {}, 14.25, true},
        {WindowId::InfoScreen, "freewareNote",
         "1. This is  FREEWARE and may  be distributed without charge.", 12, false},
        {WindowId::InfoScreen, "softwareNote", "2. Other software is available at:  ", 12, false},
        {WindowId::InfoScreen, "designerNote", {}, 12, false},
        {WindowId::InfoScreen, "questionsNote", "4. Direct all questions to:", 12, false},
        {WindowId::InfoScreen, "publisherName", {}, 12, true},
        {WindowId::InfoScreen, "publisherStreet", {}, 12, true},
        {WindowId::InfoScreen, "publisherTown", {}, 12, true},
        {WindowId::InfoScreen, "publisherPhone", {}, 12, true},
        {WindowId::DirectionsScreen, "heading", "The Rules", 13.5, false},
        {WindowId::DirectionsScreen, "rules", {}, 12, false},
    };
    open(WindowId::InfoScreen);
    open(WindowId::DirectionsScreen);
    for (const LabelCase& row : cases) {
        SCOPED_TRACE(row.name);
        ChildWindow* window = m_frame.loadedWindow(row.window);
        SCOPED_TRACE(window->objectName().toStdString());
        auto* label = window->findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr);
        // The text needs no more lines than the label has room for (the last
        // line's descent may fall outside, as the screens were drawn).
        EXPECT_LE(label->heightForWidth(label->width()),
                  label->height() + label->fontMetrics().descent())
            << "the text is clipped";
        EXPECT_EQ(label->font().pointSizeF(), row.points);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().italic(), row.italic);
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << "the label would read markup";
        if (row.text.isNull()) {
            EXPECT_FALSE(label->text().isEmpty());
        } else {
            EXPECT_EQ(label->text(), row.text);
        }
    }
}

TEST_F(ScreensTest, ScreensHaveTheirCaptionsAndColors)
{
    const struct {
        WindowId window;
        QString caption;
        QColor background;
        QString family;
    } cases[] = {
        // The forms' "Times New Roman" and "MS Sans Serif", as this machine
        // draws them.
        {WindowId::WelcomeScreen, "Welcome", QColor(192, 255, 255), "Liberation Serif"},
        {WindowId::InfoScreen, "Help 1 -- General Information", Qt::white, "Liberation Sans"},
        {WindowId::DirectionsScreen, "Directions", Qt::white, "Liberation Sans"},
    };
    for (const auto& row : cases) {
        ChildWindow* window = open(row.window);
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowTitle(), row.caption);
        EXPECT_EQ(window->palette().color(QPalette::Window), row.background);
        EXPECT_EQ(window->font().family(), row.family);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(window->parentWidget())->isMaximized());
        QImage shot = window->grab().toImage();
        EXPECT_EQ(shot.pixelColor(2, shot.height() - 3), row.background) << "painted background";
    }
}

TEST_F(ScreensTest, DirectionsShowTheSixRules)
{
    ChildWindow* directions = open(WindowId::DirectionsScreen);
    const QString expected = QStringLiteral(
        "1. The object of the game is to capture all the opponents checkers.\r\n\r\n"
        "2. Pieces may move forward on a diagonal to a square of the same color. Kings may move "
        "in any direction on a diagonal.\r\n\r\n"
        "3. Capture of an opponents piece is mandatory. Capture may be done only on a diagonal "
        "move. To capture, move your checker to the space occupied by the opponent, and then to "
        "the free space beyond. \r\n\r\n"
        "4. Kings will be crowned automatically.\r\n\r\n"
        "5. Use the Cancel Last Move button to cancel your last move.\r\n\r\n"
        "6. In the event all checkers can not be captured, the player with the most checkers at "
        "the end is the winner.");
    const QString rules = directions->findChild<QLabel*>("rules")->text();
    EXPECT_EQ(rules, expected);
    EXPECT_EQ(rules.count(QStringLiteral("\r\n")), 10);
    EXPECT_FALSE(rules.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(directions->findChild<QLabel*>("rules")->wordWrap());
}

struct LinkCase {
    WindowId window;
    QString address;
    QRect designPlace;
};

TEST_F(ScreensTest, LinkLabelsFitTheirAddressAndOpenItOnEveryClickAndFromTheKeyboard)
{
    m_app.context.moreSoftwareLink =
        QStringLiteral("https://orvane.example.org/a-rather-long/list/of/other/software");
    MainFrame frame(m_app.context);
    frame.show();
    const LinkCase cases[] = {
        {WindowId::InfoScreen, m_app.context.moreSoftwareLink, twipsRect(4920, 1200, 4575, 375)},
        {WindowId::AboutBox, m_app.context.publisherLink, twipsRect(1560, 2400, 3135, 255)},
    };
    for (const LinkCase& row : cases) {
        frame.loadWindow(row.window);
        ChildWindow* window = frame.loadedWindow(row.window);
        SCOPED_TRACE(window->objectName().toStdString());
        auto* link = window->findChild<QLabel*>("link");
        ASSERT_NE(link, nullptr);

        EXPECT_EQ(link->text(), row.address);
        EXPECT_EQ(link->pos(), row.designPlace.topLeft());
        EXPECT_EQ(link->width(), link->fontMetrics().size(0, row.address).width());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

        const std::string address = row.address.toStdString();
        m_app.links.opened.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(m_app.links.opened, (std::vector<std::string>{address, address}));

        // Tab reaches the link from the window's first control, and Enter,
        // the keypad's Enter or Space opens it; Ctrl+Enter does not.
        QApplication::setActiveWindow(&frame);
        window->setFocus();
        for (int tab = 0; tab < 4 && !link->hasFocus(); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(link->hasFocus());
        m_app.links.opened.clear();
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(link, Qt::Key_Space);
        QTest::keyClick(link, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(m_app.links.opened, (std::vector<std::string>{address, address, address}));
        EXPECT_TRUE(m_app.messages.messages.isEmpty());
    }
}

// A link the desktop says it cannot open names the address, once per
// click, on either screen.
TEST_F(ScreensTest, ALinkTheDesktopCannotOpenSaysWhichAddress)
{
    MainFrame frame(m_app.context);
    m_app.links.standForNoHandler();
    for (const WindowId id : {WindowId::InfoScreen, WindowId::AboutBox}) {
        frame.loadWindow(id);
        auto* link = frame.loadedWindow(id)->findChild<QLabel*>("link");
        ASSERT_NE(link, nullptr);
        SCOPED_TRACE(link->text().toStdString());
        const Failure notOpened{Failure::Kind::Other, Failure::Action::Open,
                                link->text().toStdString(), kNoLinkHandler};
        const QString expected =
            QString::fromStdString(messageFor(PlayerAction::OpenLink, notOpened));
        m_app.messages.messages.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(m_app.messages.messages, QStringList{expected});
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(m_app.messages.messages, (QStringList{expected, expected}));
    }
    EXPECT_TRUE(m_app.links.opened.empty());
}

// Qt's lookup of the launcher takes a `.`, empty or relative entry of PATH as
// the current folder, and so does the launcher: while the address is handed
// over, PATH holds only its absolute folders, and is whole again after.
TEST_F(ScreensTest, ALinkIsHandedOverWithOnlyThePathsAbsoluteFolders)
{
#ifdef _WIN32
    GTEST_SKIP() << "the shell opens addresses without a search of PATH";
#endif
    const QByteArray before = qgetenv("PATH");
    const struct {
        const char* path;
        const char* handedOver;
    } cases[] = {
        {"/usr/local/bin:/usr/bin:/bin", "/usr/local/bin:/usr/bin:/bin"},
        {".:/usr/bin:/bin", "/usr/bin:/bin"},
        {"/usr/bin:bin:/bin", "/usr/bin:/bin"},
        {"/usr/bin::/bin:", "/usr/bin:/bin"},
        {"../tools:./bin:/usr/bin", "/usr/bin"},
        {".", ""},
    };
    MainFrame frame(m_app.context);
    frame.loadWindow(WindowId::AboutBox);
    auto* link = frame.loadedWindow(WindowId::AboutBox)->findChild<QLabel*>("link");
    ASSERT_NE(link, nullptr);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        qputenv("PATH", row.path);
        m_app.links.searchPaths.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(m_app.links.searchPaths, std::vector<QByteArray>{row.handedOver});
        EXPECT_EQ(qgetenv("PATH"), QByteArray(row.path));
    }
    qputenv("PATH", before);
    EXPECT_TRUE(m_app.messages.messages.isEmpty());
}

// A Windows without its own fonts (a bare Wine prefix) shows everything in
// whatever face it falls back to; there the sans face shipped in the program's
// fonts folder takes over. Where the system's face is found, or nothing is
// shipped, nothing changes.
TEST(ShippedFonts, StandInOnlyForASystemFontThatIsMissing)
{
    const QFont before = QApplication::font();
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("fonts")));
    const QString shipped = QStringLiteral("LiberationSans-Regular.ttf");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/liberation2/") + shipped,
                            program.filePath(QStringLiteral("fonts/") + shipped)))
        << "fonts-liberation2 is not installed";
    const std::filesystem::path folder = toPath(program.path());

    const auto systemFont = [](const QString& family) {
        QFont font(family);
        font.setPointSizeF(9);
        QApplication::setFont(font);
    };
    systemFont(QStringLiteral("Liberation Serif"));
    registerShippedFonts(folder);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Liberation Serif"));

    systemFont(QStringLiteral("Orvane Face Nobody Has"));
    registerShippedFonts(folder / "nothing shipped here");
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Orvane Face Nobody Has"));
    registerShippedFonts(folder);
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QApplication::font().pointSizeF(), 9.0);

    QApplication::setFont(before);
}

}  // namespace
}  // namespace orvane::test

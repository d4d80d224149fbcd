#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QUrl>

#include "shell/fonts.h"
#include "shell/mdiform1.h"
#include "shell/twips.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() : m_frame(m_app.Context) { m_frame.show(); }

    ChildWindow* Open(WindowId id)
    {
        m_frame.LoadWindow(id);
        return m_frame.LoadedWindow(id);
    }

    testing::TestApp m_app;
    MDIForm1 m_frame;
};

struct LabelCase {
    WindowId Window;
    const char* Name;
    QRect Place;
    QString Text;  // null: filled by the window, checked elsewhere
    double Points;
    bool Italic;
};

TEST_F(ScreensTest, LabelsStandWhereTheFormsPutThem)
{
    const LabelCase cases[] = {
        {WindowId::FreeWelcome, "Label3", TwipsRect(2520, 1560, 7335, 1215), "Orvane", 48, true},
        {WindowId::FreeWelcome, "Label5", TwipsRect(3720, 4320, 4455, 495), "Version 3.0.0", 22.5,
         true},
        {WindowId::FreeWelcome, "Label4", TwipsRect(3840, 5400, 5175, 495), {}, 14.25, true},
        {WindowId::FreeWelcome, "Label1", TwipsRect(4320, 6720, 3735, 495), {}, 14.25, true},
        {WindowId::frmhelp, "Label1", TwipsRect(720, 360, 7815, 255),
         "1. This is  FREEWARE and may  be distributed without charge.", 12, false},
        {WindowId::frmhelp, "Label3", TwipsRect(720, 1200, 4215, 375),
         "2. Other software is available at:  ", 12, false},
        {WindowId::frmhelp, "Label4", TwipsRect(720, 1800, 8055, 375), {}, 12, false},
        {WindowId::frmhelp, "Label5", TwipsRect(720, 2400, 5415, 255),
         "4. Direct all questions to:", 12, false},
        {WindowId::frmhelp, "Label6", TwipsRect(3720, 3480, 4215, 255), {}, 12, true},
        {WindowId::frmhelp, "Label7", TwipsRect(3720, 3840, 3015, 495), {}, 12, true},
        {WindowId::frmhelp, "Label8", TwipsRect(3720, 4200, 1575, 375), {}, 12, true},
        {WindowId::frmhelp, "Label9", TwipsRect(3720, 4560, 1935, 375), {}, 12, true},
        {WindowId::frmHelp1, "Label10", TwipsRect(3960, 480, 2895, 615), "The Rules", 13.5, false},
        {WindowId::frmHelp1, "Label3", TwipsRect(1440, 1440, 8535, 4695), {}, 12, false},
    };
    Open(WindowId::frmhelp);
    Open(WindowId::frmHelp1);
    for (const LabelCase& row : cases) {
        SCOPED_TRACE(row.Name);
        ChildWindow* window = m_frame.LoadedWindow(row.Window);
        SCOPED_TRACE(window->objectName().toStdString());
        auto* label = window->findChild<QLabel*>(row.Name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), row.Place);
        EXPECT_EQ(label->font().pointSizeF(), row.Points);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().italic(), row.Italic);
        if (row.Text.isNull()) {
            EXPECT_FALSE(label->text().isEmpty());
        } else {
            EXPECT_EQ(label->text(), row.Text);
        }
    }
}

TEST_F(ScreensTest, ScreensHaveTheirCaptionsAndColours)
{
    const struct {
        WindowId Window;
        QString Caption;
        QColor Background;
        QString Family;
    } cases[] = {
        {WindowId::FreeWelcome, "Welcome", QColor(192, 255, 255), "Times New Roman"},
        {WindowId::frmhelp, "Help 1 -- General Information", Qt::white, "MS Sans Serif"},
        {WindowId::frmHelp1, "Directions", Qt::white, "MS Sans Serif"},
    };
    for (const auto& row : cases) {
        ChildWindow* window = Open(row.Window);
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(window->windowTitle(), row.Caption);
        EXPECT_EQ(window->palette().color(QPalette::Window), row.Background);
        EXPECT_EQ(window->font().family(), row.Family);
        EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(window->parentWidget())->isMaximized());
        QImage shot = window->grab().toImage();
        EXPECT_EQ(shot.pixelColor(2, shot.height() - 3), row.Background) << "painted background";
    }
}

TEST_F(ScreensTest, DirectionsShowTheSixRules)
{
    ChildWindow* directions = Open(WindowId::frmHelp1);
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
    const QString rules = directions->findChild<QLabel*>("Label3")->text();
    EXPECT_EQ(rules, expected);
    EXPECT_EQ(rules.count(QStringLiteral("\r\n")), 10);
    EXPECT_FALSE(rules.endsWith(QLatin1Char('\n')));
    EXPECT_TRUE(directions->findChild<QLabel*>("Label3")->wordWrap());
}

// Stands in for the browser: remembers every address handed to it.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public Q_SLOTS:
    void Open(const QUrl& url) { Opened << url; }
};

struct LinkCase {
    WindowId Window;
    QString Address;
    QRect DesignPlace;
};

TEST_F(ScreensTest, LinkLabelsFitTheirAddressAndOpenItOnEveryClick)
{
    m_app.Context.MoreSoftwareLink =
        QStringLiteral("https://orvane.example.org/a-rather-long/list/of/other/software");
    MDIForm1 frame(m_app.Context);
    frame.show();
    const LinkCase cases[] = {
        {WindowId::frmhelp, m_app.Context.MoreSoftwareLink, TwipsRect(4920, 1200, 4575, 375)},
        {WindowId::frmAbout, m_app.Context.PublisherLink, TwipsRect(1560, 2400, 3135, 255)},
    };
    AddressCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    for (const LinkCase& row : cases) {
        frame.LoadWindow(row.Window);
        ChildWindow* window = frame.LoadedWindow(row.Window);
        SCOPED_TRACE(window->objectName().toStdString());
        auto* link = window->findChild<QLabel*>("lblLink");
        ASSERT_NE(link, nullptr);

        EXPECT_EQ(link->text(), row.Address);
        EXPECT_EQ(link->pos(), row.DesignPlace.topLeft());
        EXPECT_EQ(link->width(), link->fontMetrics().size(0, row.Address).width());
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

        catcher.Opened.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(catcher.Opened, (QList<QUrl>{QUrl(row.Address), QUrl(row.Address)}));
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

}  // namespace
}  // namespace orvane

#include "test_screens.moc"

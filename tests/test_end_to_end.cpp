// Whole games through the real windows: the frame's menus, the board window's
// buttons and drops delivered as real drag-and-drop events.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "board/form1.h"
#include "board/image_loader.h"
#include "board/picture_cell.h"
#include "shell/mdiform1.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<MDIForm1>(m_app.Context);
        m_frame->show();
        Menu("mnuStart")->trigger();
        m_board = qobject_cast<Form1*>(m_frame->LoadedWindow(WindowId::Form1));
        ASSERT_NE(m_board, nullptr);
    }

    QAction* Menu(const char* name) const
    {
        QAction* action = m_frame->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    void Click(const char* button) const
    {
        auto* widget = m_board->findChild<QPushButton*>(button);
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // A real drag of `from` onto `to`, as the window system delivers it.
    void Drag(int from, int to) const
    {
        ASSERT_TRUE(testing::DeliverCellDrag(m_board->Picture1(to), from))
            << "drag " << from << " -> " << to;
    }

    std::int64_t Code(int cell) const { return m_app.State.Table.PieceCode[cell].NumberOrZero(); }
    std::string Name(int cell) const { return m_app.State.Table.ImageName[cell].TextOrEmpty(); }

    std::size_t JournalLines() const
    {
        std::ifstream in(m_app.State.JournalPath, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    }

    // Every board cell shows the picture its table entry names.
    void ExpectCellsShowTheirNames() const
    {
        const ImageLoader images(m_app.Context.ProgramFolder);
        for (int cell = 0; cell < kBoardCells; ++cell) {
            SCOPED_TRACE(::testing::Message() << "cell " << cell << " named " << Name(cell));
            const ImageLoad expected = images.Load(Name(cell));
            ASSERT_TRUE(expected.Loaded());
            EXPECT_EQ(m_board->Picture1(cell)->Picture().toImage(), expected.Picture.toImage());
            EXPECT_TRUE(m_board->Picture1(cell)->isVisible());
        }
    }

    testing::TestApp m_app;
    std::unique_ptr<MDIForm1> m_frame;
    Form1* m_board = nullptr;
};

TEST_F(EndToEndTest, AGameWithMovesACaptureACrowningAndCancel)
{
    Click("Command1");  // Start Game
    EXPECT_EQ(JournalLines(), 16u);
    ExpectCellsShowTheirNames();

    Drag(9, 18);  // a Yellow man forward
    EXPECT_EQ(Code(9), kEmpty);
    EXPECT_EQ(Code(18), kYellowManB);
    EXPECT_EQ(JournalLines(), 24u);

    Drag(54, 45);  // White answers
    Drag(18, 27);
    Drag(45, 36);

    // Yellow takes the White man on 36 in two drags: onto it, then beyond.
    Drag(27, 36);
    EXPECT_EQ(Code(36), kYellowManB);
    Drag(36, 45);
    EXPECT_EQ(Code(36), kEmpty);
    EXPECT_EQ(Code(45), kYellowManB);

    // Onto the far row by taking the White man on 63; he is crowned by the
    // next drag on a B square, which moves nothing itself.
    Drag(45, 63);
    EXPECT_EQ(Code(63), kYellowManB);
    const std::size_t linesBeforeCrowning = JournalLines();
    Drag(0, 0);
    EXPECT_EQ(Code(63), kYellowKingB);
    EXPECT_EQ(Name(63), "YellowBK.bmp");
    EXPECT_EQ(m_app.Messages.Beeps, 1);
    EXPECT_EQ(JournalLines(), linesBeforeCrowning);
    ExpectCellsShowTheirNames();

    // The last two records were both drops of a Yellow man on a B square, so
    // one click takes both back: the king's cell gets its White man again.
    Click("Command6");
    EXPECT_EQ(Code(63), kWhiteManB);
    EXPECT_EQ(Code(45), kEmpty);
    EXPECT_EQ(Code(36), kYellowManB);
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty());
    ExpectCellsShowTheirNames();
}

TEST_F(EndToEndTest, ClosingTheBoardKeepsTheStateAndReopeningLaysTheBoardOutAgain)
{
    Click("Command1");
    Drag(9, 18);
    Menu("mnuExit")->trigger();  // the board window's own Exit
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_frame->LoadedWindow(WindowId::Form1), nullptr);
    EXPECT_EQ(m_app.State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(Name(18), "YellowB.bmp");

    Menu("mnuStart")->trigger();
    m_board = qobject_cast<Form1*>(m_frame->LoadedWindow(WindowId::Form1));
    ASSERT_NE(m_board, nullptr);
    EXPECT_EQ(Code(18), kEmpty);  // the load step put the starting position back
    EXPECT_EQ(Code(9), kYellowManB);
    EXPECT_FALSE(m_board->Picture1(9)->isVisible());
}

}  // namespace
}  // namespace orvane

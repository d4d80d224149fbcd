// One whole run of the program, every window opened and closed around a
// game: the case the memory checker runs (scripts/valgrind-game).
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/main_frame.h"

namespace orvane::test {
namespace {

TEST(WholeRun, EveryWindowOpensAndClosesAroundAGame)
{
    TestApp app;
    auto frame = std::make_unique<MainFrame>(app.context);
    frame->show();
    const auto command = [&](QObject* owner, const char* name) {
        auto* action =
            owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto loaded = [&](WindowId id) { return frame->loadedWindow(id); };
    ASSERT_NE(loaded(WindowId::WelcomeScreen), nullptr);

    command(frame.get(), "helpAction");
    ASSERT_NE(loaded(WindowId::InfoScreen), nullptr);
    command(loaded(WindowId::InfoScreen), "exitAction");
    EXPECT_EQ(loaded(WindowId::InfoScreen), nullptr);

    command(frame.get(), "startAction");
    auto* board = qobject_cast<BoardWindow*>(loaded(WindowId::BoardWindow));
    ASSERT_NE(board, nullptr);
    const auto code = [&](int cell) { return app.state.table.pieceCode[cell].numberOrZero(); };
    click(*board, "startGameButton");
    EXPECT_TRUE(drag(*board, 9, 18));
    EXPECT_TRUE(drag(*board, 54, 45));
    EXPECT_TRUE(drag(*board, 18, 27));
    EXPECT_TRUE(drag(*board, 45, 36));
    EXPECT_TRUE(drag(*board, 27, 36));  // a capture in two drags
    EXPECT_TRUE(drag(*board, 36, 45));
    EXPECT_TRUE(drag(*board, 45, 63));  // onto the far row, taking the White man there
    EXPECT_TRUE(drag(*board, 0, 0));    // the next drop on a B square crowns him
    EXPECT_EQ(code(63), kYellowKingB);
    click(*board, "cancelLastMoveButton");
    EXPECT_EQ(code(63), kWhiteManB);
    EXPECT_EQ(code(36), kYellowManB);
    click(*board, "matrixButton");  // the hidden diagnostics
    click(*board, "journalButton");

    command(board, "directionsAction");
    ASSERT_NE(loaded(WindowId::DirectionsScreen), nullptr);
    command(loaded(WindowId::DirectionsScreen), "exitAction");
    EXPECT_EQ(loaded(WindowId::DirectionsScreen), nullptr);
    command(board, "exitAction");
    EXPECT_EQ(loaded(WindowId::BoardWindow), nullptr);

    command(frame.get(), "aboutAction");
    ASSERT_NE(loaded(WindowId::AboutBox), nullptr);
    EXPECT_EQ(loaded(WindowId::WelcomeScreen), nullptr);
    QTest::mouseClick(loaded(WindowId::AboutBox)->findChild<QPushButton*>("okButton"),
                      Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded(WindowId::AboutBox), nullptr);
    ASSERT_NE(loaded(WindowId::WelcomeScreen), nullptr);

    command(frame.get(), "exitAction");
    for (WindowId id : {WindowId::WelcomeScreen, WindowId::BoardWindow, WindowId::InfoScreen,
                        WindowId::DirectionsScreen, WindowId::AboutBox})
        EXPECT_EQ(loaded(id), nullptr);
    EXPECT_EQ(app.messages.messages, QStringList());
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orvane::test

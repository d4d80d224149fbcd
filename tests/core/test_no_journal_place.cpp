// A game with no place for its journal: every journal action says that moves
// cannot be recorded and why, nothing changes, and no file appears anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/cancel_last_move.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

constexpr const char* kReason =
    "neither the program's folder /opt/orvane (Permission denied) nor the data folder "
    "/home/pat/.local/share/Orvane (Permission denied) can be written";

class NoJournalPlace : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Work in an empty folder, so a file written "here" would show.
        m_oldWorkingFolder = fs::current_path();
        fs::current_path(folder);
        state.journal.path.clear();
        state.journal.noPlaceReason = kReason;
        loadBoard(state, view);  // the starting position, cells still hidden
        view.forgetCalls();
    }
    void TearDown() override
    {
        fs::current_path(m_oldWorkingFolder);
        CoreTest::TearDown();
    }

    fs::path m_oldWorkingFolder;
};

TEST_F(NoJournalPlace, EveryJournalActionSaysWhyAndChangesNothing)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        PlayerAction action;  // what the failure is reported for
    };
    const Case cases[] = {
        {"StartGame", [this] { EXPECT_FALSE(startGame(state, view, diskFiles())); },
         PlayerAction::StartGame},
        {"AcceptedDrop", [this] { drag(9, 18); }, PlayerAction::MakeMove},
        {"AcceptedCapture", [this] { drag(9, 57); }, PlayerAction::MakeMove},
        {"CancelLastMove", [this] { cancelLastMove(state, view, diskFiles()); },
         PlayerAction::TakeBackMove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SquareTable before = state.table;
        view.forgetCalls();

        c.act();

        ASSERT_EQ(view.messages.size(), 1u);
        ASSERT_EQ(view.failures.size(), 1u);
        const auto& [action, failure] = view.failures[0];
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(failure.kind, Failure::Kind::NoPlace) << failure;
        EXPECT_EQ(failure.action, Failure::Action::Choose) << failure;
        EXPECT_EQ(failure.reason, kReason) << failure;
        EXPECT_TRUE(failure.file.empty()) << failure;
        EXPECT_TRUE(sameTable(state.table, before));
        EXPECT_TRUE(view.loads.empty());
        EXPECT_TRUE(view.visibilityChanges.empty());
        EXPECT_TRUE(fs::is_empty(folder)) << "a file was written in the working folder";
    }
}

TEST_F(NoJournalPlace, RefusedDropsStaySilent)
{
    const std::pair<int, int> drops[] = {{9, 10}, {9, 11}, {18, 27}, {9, 9}, {0, 62}};
    for (auto [from, to] : drops) {
        SCOPED_TRACE(std::to_string(from) + "->" + std::to_string(to));
        const SquareTable before = state.table;
        view.forgetCalls();
        drag(from, to);
        EXPECT_TRUE(view.messages.empty());
        EXPECT_TRUE(sameTable(state.table, before));
    }
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(NoJournalPlace, ACrowningWritesNoRecordAndStillHappens)
{
    // A Yellow man waiting on the far row is crowned by the next drop on his
    // colour of square, journal or not.
    setBoard(R"(
        w y w w w w w w
        w w w w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y y y y y y y
    )");
    drag(18, 18);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.table.pieceCode[57], CellValue::fromNumber(kYellowKingB));
    EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace orvane::test

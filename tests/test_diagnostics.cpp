#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_setup.h"
#include "tests/core_fixture.h"
#include "tools/diagnostics.h"

namespace orvane::test {
namespace {

// The lines of the Matrix text after the time: one per table entry, each
// followed by an empty line.
std::vector<std::string> MatrixLines(const std::string& text, const std::string& time)
{
    EXPECT_EQ(text.rfind(time + "\r\n", 0), 0u) << "the text starts with the time";
    std::vector<std::string> lines = SplitCrLf(text.substr(time.size() + 2));
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 2 == 1)
            EXPECT_EQ(lines[i], "") << "line " << i;
        else
            entries.push_back(lines[i]);
    }
    return entries;
}

using Diagnostics = CoreTest;

TEST_F(Diagnostics, MatrixAfterStartGameListsEveryEntry)
{
    StartFresh();
    const std::string text = MatrixText(State.Table, "14:05:09");
    const std::vector<std::string> entries = MatrixLines(text, "14:05:09");
    ASSERT_EQ(entries.size(), 71u);
    EXPECT_EQ(entries[0], " 0    1    5   YellowB.bmp");
    EXPECT_EQ(entries[9], " 9    1    5   YellowB.bmp");
    EXPECT_EQ(entries[21], " 21    0    10   board2.bmp");
    EXPECT_EQ(entries[63], " 63    2    5   WhiteB.bmp");
    EXPECT_EQ(entries[66], " 0    10    10   ");  // the text "10" shown as its number
    EXPECT_EQ(entries[69], " 0    5    5   ");
    EXPECT_EQ(entries[70], " 0    0    0   ");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(Diagnostics, MatrixBeforeTheFirstStartGameHasNoImageNames)
{
    LoadBoard(State, View);
    const std::vector<std::string> entries =
        MatrixLines(MatrixText(State.Table, "00:00:00"), "00:00:00");
    ASSERT_EQ(entries.size(), 71u);
    EXPECT_EQ(entries[9], " 9    1    5   ");
    EXPECT_EQ(entries[21], " 21    0    10   ");
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].substr(entries[i].size() - 3), "   ") << "entry " << i;
}

TEST_F(Diagnostics, MatrixShowsAKingCrownedOnAnRSquareUnderItsStoredName)
{
    StartFresh();
    Place(3, 6, "WhiteR.bmp");
    Drag(12, 21);
    const std::vector<std::string> entries = MatrixLines(MatrixText(State.Table, "t"), "t");
    EXPECT_EQ(entries[3], " 3    8    10   WhiteRk.bmp");
}

TEST_F(Diagnostics, JournalDumpAfterTheFirstStartGame)
{
    StartFresh();
    const JournalDump dump = JournalDumpText(State.JournalPath);
    const std::string block =
        "\r\n 69\r\n\r\n 5\r\n 1\r\n--------\r\n 0\r\n\r\n 5\r\n 1\r\n--------";
    EXPECT_EQ(dump.Text, block + block);
    EXPECT_FALSE(dump.Error);
}

TEST_F(Diagnostics, JournalDumpListsAMoveAndChangesNothing)
{
    StartFresh();
    Drag(9, 18);
    const SquareTable before = State.Table;
    const JournalDump dump = JournalDumpText(State.JournalPath);
    const std::string move =
        "\r\n 9\r\nYellowB.bmp\r\n 5\r\n 1\r\n--------\r\n 18\r\nboard3.bmp\r\n 5\r\n "
        "0\r\n--------";
    ASSERT_GE(dump.Text.size(), move.size());
    EXPECT_EQ(dump.Text.substr(dump.Text.size() - move.size()), move);
    EXPECT_TRUE(SameTable(State.Table, before));
    EXPECT_EQ(State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(State.ToSquare, CellValue::Number(18));
}

TEST_F(Diagnostics, JournalDumpEndsAtARecordCutShort)
{
    StartFresh();
    WriteBytes(State.JournalPath, Journal() + CrLfLines({" 9 ", "YellowB.bmp", " 5 "}));
    const std::string block =
        "\r\n 69\r\n\r\n 5\r\n 1\r\n--------\r\n 0\r\n\r\n 5\r\n 1\r\n--------";
    EXPECT_EQ(JournalDumpText(State.JournalPath).Text, block + block);
}

TEST_F(Diagnostics, JournalDumpWithNoJournalIsEmpty)
{
    const JournalDump dump = JournalDumpText(State.JournalPath);
    EXPECT_EQ(dump.Text, "");
    EXPECT_FALSE(dump.Error);
}

TEST_F(Diagnostics, InspectorShowsNumberColourAndCodeOfTableCellsOnly)
{
    StartFresh();
    EXPECT_EQ(InspectorText(State.Table, 9), std::optional<std::string>(" 9    5    1"));
    EXPECT_EQ(InspectorText(State.Table, 21), std::optional<std::string>(" 21    10    0"));
    EXPECT_EQ(InspectorText(State.Table, 66), std::optional<std::string>(" 0    10    10"));
    for (int cell : {71, 72, 73})
        EXPECT_EQ(InspectorText(State.Table, cell), std::nullopt) << cell;
}

}  // namespace
}  // namespace orvane::test

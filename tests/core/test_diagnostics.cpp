#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_setup.h"
#include "core/diagnostics.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// The lines of the Matrix text after the time: one per table entry, each
// followed by an empty line.
std::vector<std::string> matrixLines(const std::string& text, const std::string& time)
{
    EXPECT_EQ(text.rfind(time + "\r\n", 0), 0u) << "the text starts with the time";
    std::vector<std::string> lines = splitCrLf(text.substr(time.size() + 2));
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
    startFresh();
    const std::string text = matrixText(state.table, "14:05:09");
    const std::vector<std::string> entries = matrixLines(text, "14:05:09");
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
    loadBoard(state, view);
    const std::vector<std::string> entries =
        matrixLines(matrixText(state.table, "00:00:00"), "00:00:00");
    ASSERT_EQ(entries.size(), 71u);
    EXPECT_EQ(entries[9], " 9    1    5   ");
    EXPECT_EQ(entries[21], " 21    0    10   ");
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].substr(entries[i].size() - 3), "   ") << "entry " << i;
}

TEST_F(Diagnostics, MatrixShowsAKingCrownedOnAnRSquareUnderItsStoredName)
{
    startFresh();
    setBoard(R"(
        w w w w w w w w
        w w w w w w w w
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        . . . . . . . .
        y y y y y y y y
        y y y w y y y y
    )");
    drag(12, 21);  // a drop on an R square crowns the White man waiting on 3
    const std::vector<std::string> entries = matrixLines(matrixText(state.table, "t"), "t");
    EXPECT_EQ(entries[3], " 3    8    10   WhiteRk.bmp");
}

TEST_F(Diagnostics, JournalDumpAfterTheFirstStartGame)
{
    startFresh();
    const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
    const std::string block =
        "\r\n 69\r\n\r\n 5\r\n 1\r\n--------\r\n 0\r\n\r\n 5\r\n 1\r\n--------";
    EXPECT_EQ(dump.text, block + block);
    EXPECT_TRUE(succeeded(dump.read));
}

TEST_F(Diagnostics, JournalDumpListsAMoveAndChangesNothing)
{
    startFresh();
    drag(9, 18);
    const SquareTable before = state.table;
    const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
    const std::string move =
        "\r\n 9\r\nYellowB.bmp\r\n 5\r\n 1\r\n--------\r\n 18\r\nboard3.bmp\r\n 5\r\n "
        "0\r\n--------";
    ASSERT_GE(dump.text.size(), move.size());
    EXPECT_EQ(dump.text.substr(dump.text.size() - move.size()), move);
    EXPECT_TRUE(sameTable(state.table, before));
    EXPECT_EQ(state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(state.toSquare, CellValue::fromNumber(18));
}

TEST_F(Diagnostics, JournalDumpEndsAtARecordCutShort)
{
    startFresh();
    writeBytes(state.journal.path, journal() + crLfLines({" 9 ", "YellowB.bmp", " 5 "}));
    const std::string block =
        "\r\n 69\r\n\r\n 5\r\n 1\r\n--------\r\n 0\r\n\r\n 5\r\n 1\r\n--------";
    EXPECT_EQ(journalDumpText(diskFiles(), state.journal.path).text, block + block);
}

TEST_F(Diagnostics, JournalDumpWithNoJournalIsEmpty)
{
    const JournalDump dump = journalDumpText(diskFiles(), state.journal.path);
    EXPECT_EQ(dump.text, "");
    EXPECT_TRUE(succeeded(dump.read));
}

TEST_F(Diagnostics, InspectorShowsNumberColorAndCodeOfTableCellsOnly)
{
    startFresh();
    EXPECT_EQ(inspectorText(state.table, 9), std::optional<std::string>(" 9    5    1"));
    EXPECT_EQ(inspectorText(state.table, 21), std::optional<std::string>(" 21    10    0"));
    EXPECT_EQ(inspectorText(state.table, 66), std::optional<std::string>(" 0    10    10"));
    for (int cell : {71, 72, 73})
        EXPECT_EQ(inspectorText(state.table, cell), std::nullopt) << cell;
}

}  // namespace
}  // namespace orvane::test

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_setup.h"
#include "journal/cancel_last_move.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

class CancelTest : public CoreTest {
protected:
    void Cancel() { CancelLastMove(State, View); }

    // Everything a refused cancel must leave alone.
    struct Snapshot {
        SquareTable Table;
        CellValue From;
        CellValue To;
        std::string Text1;
    };
    Snapshot Take() const
    {
        return {State.Table, State.FromSquare, State.ToSquare, View.Text1Value};
    }
    void ExpectUnchanged(const Snapshot& s) const
    {
        EXPECT_TRUE(SameTable(State.Table, s.Table));
        EXPECT_EQ(State.FromSquare, s.From);
        EXPECT_EQ(State.ToSquare, s.To);
        EXPECT_EQ(View.Text1Value, s.Text1);
        EXPECT_TRUE(View.Loads.empty());
    }
    // One message naming the journal, and nothing else changed.
    void ExpectRefusedNamingTheJournal(const Snapshot& before) const
    {
        ASSERT_EQ(View.Messages.size(), 1u);
        EXPECT_NE(View.Messages[0].find(State.JournalPath.string()), std::string::npos)
            << View.Messages[0];
        ExpectUnchanged(before);
    }
    // Every board cell shows the picture its table entry names.
    void ExpectPicturesAgreeWithTable() const
    {
        for (int n = 0; n < 64; ++n)
            EXPECT_EQ(View.Shown[n], State.Table.ImageName[n].TextOrEmpty()) << "cell " << n;
    }
};

TEST_F(CancelTest, RefusedWhileTheJournalHoldsNoMove)
{
    struct Case {
        const char* Name;
        std::function<void()> Setup;
    };
    const Case cases[] = {
        {"NoJournal", [] {}},
        {"EmptyJournal", [this] { WriteBytes(State.JournalPath, ""); }},
        {"SeedRecordsOnly", [this] { ASSERT_TRUE(StartGame(State, View)); }},
        {"TwentyThreeValues",
         [this] {
             ASSERT_TRUE(StartGame(State, View));
             WriteBytes(State.JournalPath,
                        Journal() + CrLfLines(std::vector<std::string>(7, " 1 ")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::error_code ignored;
        fs::remove(State.JournalPath, ignored);
        LoadBoard(State, View);
        c.Setup();
        View.ForgetCalls();
        View.Text1Value = "before";
        const Snapshot before = Take();

        Cancel();

        EXPECT_EQ(View.Messages, std::vector<std::string>{"Cancel Not Now Posible"});
        ExpectUnchanged(before);
    }
}

TEST_F(CancelTest, TakesBackAnOrdinaryMoveAndTracesTheCount)
{
    StartFresh();
    Drag(9, 18);
    const SquareTable beforeWhiteMove = State.Table;
    Drag(54, 45);
    View.ForgetCalls();

    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "32\r\n 8done");
    EXPECT_TRUE(SameTable(State.Table, beforeWhiteMove));
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{54, "WhiteB.bmp"}, {45, "board3.bmp"}}));
    EXPECT_EQ(State.FromSquare, CellValue::Number(54));
    EXPECT_EQ(State.ToSquare, CellValue::Number(45));
    EXPECT_EQ(JournalLines().size(), 32u);  // the journal is never shortened
    ExpectPicturesAgreeWithTable();
}

TEST_F(CancelTest, TakesBackBothDropsOfACaptureInOneClickAndAgainTheSame)
{
    StartFresh();
    Drag(54, 36);
    Drag(9, 27);
    const SquareTable beforeCapture = State.Table;
    Drag(27, 36);
    Drag(36, 45);
    View.ForgetCalls();

    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "48\r\n 24done");
    EXPECT_TRUE(SameTable(State.Table, beforeCapture));
    EXPECT_EQ(
        View.Loads,
        (std::vector<PictureLoad>{
            {36, "YellowB.bmp"}, {45, "board3.bmp"}, {27, "YellowB.bmp"}, {36, "WhiteB.bmp"}}));
    EXPECT_EQ(State.FromSquare, CellValue::Number(27));
    EXPECT_EQ(State.ToSquare, CellValue::Number(36));
    ExpectPicturesAgreeWithTable();

    // A second click finds the same records and restores the same values.
    View.ForgetCalls();
    Cancel();
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "48\r\n 24done");
    EXPECT_TRUE(SameTable(State.Table, beforeCapture));
    EXPECT_EQ(State.FromSquare, CellValue::Number(27));
    EXPECT_EQ(State.ToSquare, CellValue::Number(36));
    ExpectPicturesAgreeWithTable();
}

TEST_F(CancelTest, FirstMoveOfARunIsTakenBackWithoutTheSeedRecord)
{
    // The first move is a Yellow man on a B square: its code equals the seed's
    // piece code, yet the seed describes no drop and must not be restored.
    StartFresh();
    const SquareTable beforeMove = State.Table;
    Drag(9, 18);
    View.ForgetCalls();

    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "24\r\n 0done");
    EXPECT_TRUE(SameTable(State.Table, beforeMove));
    EXPECT_EQ(State.Table.PieceCode[69], CellValue::Text("5"));
    EXPECT_TRUE(State.Table.ImageName[69].IsUnset());
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
    EXPECT_EQ(State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(State.ToSquare, CellValue::Number(18));
}

TEST_F(CancelTest, ACaptureAlreadyTakenBackIsNotReplayed)
{
    StartFresh();
    Drag(54, 36);
    Drag(9, 27);
    const SquareTable beforeCapture = State.Table;
    Drag(27, 36);
    Drag(36, 45);
    Cancel();
    ASSERT_TRUE(SameTable(State.Table, beforeCapture));

    // The capturer moves elsewhere; its record pairs by code with the capture's
    // second drop, which was taken back already.
    Drag(27, 29);
    View.ForgetCalls();
    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "56\r\n 32done");
    EXPECT_TRUE(SameTable(State.Table, beforeCapture));
    EXPECT_EQ(State.Table.PieceCode[36], CellValue::Number(2));
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{27, "YellowB.bmp"}, {29, "board3.bmp"}}));
    EXPECT_EQ(State.FromSquare, CellValue::Number(27));
    EXPECT_EQ(State.ToSquare, CellValue::Number(29));
    ExpectPicturesAgreeWithTable();
}

TEST_F(CancelTest, StartGameForgetsWhatWasTakenBack)
{
    StartFresh();
    Drag(9, 18);
    Drag(54, 45);
    Cancel();  // took back the journal's 32nd value

    ASSERT_TRUE(StartGame(State, View));
    Drag(54, 45);
    const SquareTable beforeYellowMoves = State.Table;
    Drag(9, 18);   // the new game's 32nd value
    Drag(11, 20);  // two Yellow men in a row on B squares pair by code
    View.ForgetCalls();

    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "40\r\n 16done");
    EXPECT_TRUE(SameTable(State.Table, beforeYellowMoves));
    EXPECT_EQ(State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(State.ToSquare, CellValue::Number(18));
}

TEST_F(CancelTest, AJournalWithLineFeedsAloneWorks)
{
    StartFresh();
    Drag(9, 18);
    const SquareTable beforeWhiteMove = State.Table;
    Drag(54, 45);
    std::string bytes = Journal();
    std::string lf;
    for (char ch : bytes)
        if (ch != '\r')
            lf += ch;
    WriteBytes(State.JournalPath, lf);
    View.ForgetCalls();

    Cancel();

    EXPECT_TRUE(View.Messages.empty());
    EXPECT_EQ(View.Text1Value, "32\r\n 8done");
    EXPECT_TRUE(SameTable(State.Table, beforeWhiteMove));
}

struct DamageCase {
    const char* Name;
    int Line;  // the journal line to replace, or -1 to add one at the end
    const char* Text;
};

class DamagedJournal : public CancelTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedJournal, IsRefusedWithAMessageNamingTheFile)
{
    const DamageCase& c = GetParam();
    StartFresh();
    Drag(54, 45);
    Drag(9, 18);
    Drag(11, 20);  // the last two records pair: lines 24..31 and 32..39
    std::vector<std::string> lines = JournalLines();
    ASSERT_EQ(lines.size(), 40u);
    if (c.Line < 0)
        lines.push_back(c.Text);
    else
        lines[static_cast<std::size_t>(c.Line)] = c.Text;
    WriteBytes(State.JournalPath, CrLfLines(lines));
    View.ForgetCalls();
    View.Text1Value = "before";
    const Snapshot before = Take();

    Cancel();

    ExpectRefusedNamingTheJournal(before);
}

INSTANTIATE_TEST_SUITE_P(
    Cancel, DamagedJournal,
    ::testing::Values(DamageCase{"CountNotAMultipleOfEight", -1, " 3 "},
                      DamageCase{"CellField71", 32, " 71 "},
                      DamageCase{"CellFieldMinusOne", 36, "-1 "},
                      DamageCase{"CellFieldBeyondInt", 32, " 2147483648 "},
                      DamageCase{"CellFieldNotANumber", 36, "9x"},
                      DamageCase{"ImageNameClimbsFolders", 33, "../../etc/passwd"},
                      DamageCase{"ImageNameWithFolderPart", 37, "board3.bmp/.."},
                      DamageCase{"ImageNameNotAPicture", 33, "notes.txt"},
                      DamageCase{"PairedRecordCellField", 24, " 71 "},
                      DamageCase{"PairedRecordImageName", 29, "notes.txt"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.Name); });

TEST_F(CancelTest, AJournalThatIsAFolderIsRefused)
{
    StartFresh();
    Drag(9, 18);
    Drag(54, 45);
    fs::remove(State.JournalPath);
    fs::create_directory(State.JournalPath);
    View.ForgetCalls();
    View.Text1Value = "before";
    const Snapshot before = Take();

    Cancel();

    ExpectRefusedNamingTheJournal(before);
}

}  // namespace
}  // namespace orvane::test

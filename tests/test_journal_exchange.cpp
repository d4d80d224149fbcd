// The journal is the one file the program writes. It is opened in binary mode
// and spelled out in CR LF by hand, so a program folder shared between Windows
// and Linux (a network drive, a copied folder) works from either side.
//
// This file is built twice: into the Windows test program and, by
// scripts/check-windows, into a native one. Both builds write their journal
// into the folder named by ORVANE_JOURNAL_EXCHANGE and read the other's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "journal/cancel_last_move.h"
#include "tests/core_fixture.h"

namespace orvane::test {
namespace {

#ifdef _WIN32
constexpr const char* kThisBuild = "windows";
constexpr const char* kOtherBuild = "linux";
#else
constexpr const char* kThisBuild = "linux";
constexpr const char* kOtherBuild = "windows";
#endif

fs::path ExchangeFolder()
{
    const char* folder = std::getenv("ORVANE_JOURNAL_EXCHANGE");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

fs::path ExchangeFile(const char* build)
{
    return ExchangeFolder() / (std::string(build) + "-journal.dat");
}

// Start Game at the start of a run (two seed records), then the Yellow man on
// cell 9 to cell 18.
const std::vector<std::string> kSeed = {" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "};
const std::vector<std::string> kMove = {" 9 ",  "YellowB.bmp", " 5 ", " 1 ",
                                        " 18 ", "board3.bmp",  " 5 ", " 0 "};
const std::string kStartAndOneMove = CrLfLines(kSeed) + CrLfLines(kSeed) + CrLfLines(kMove);

class JournalExchange : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(fs::is_directory(ExchangeFolder()))
            << "ORVANE_JOURNAL_EXCHANGE must name the folder both builds share (\""
            << ExchangeFolder().string() << "\"); scripts/check-windows sets it";
    }
};

TEST_F(JournalExchange, WritesStartGameAndAMoveInCrLf)
{
    State.JournalPath = ExchangeFile(kThisBuild);
    fs::remove(State.JournalPath);
    StartFresh();
    Drag(9, 18);
    EXPECT_EQ(Journal(), kStartAndOneMove);
}

TEST_F(JournalExchange, TheOtherBuildsJournalHasTheSameBytesAndTakesBackTheMove)
{
    const fs::path theirs = ExchangeFile(kOtherBuild);
    ASSERT_TRUE(fs::is_regular_file(theirs))
        << theirs.string() << " is missing; the " << kOtherBuild << " build writes it";

    StartFresh();
    const SquareTable started = State.Table;
    Drag(9, 18);
    EXPECT_EQ(ReadBytes(theirs), Journal());

    fs::copy_file(theirs, State.JournalPath, fs::copy_options::overwrite_existing);
    View.ForgetCalls();
    CancelLastMove(State, View);
    EXPECT_TRUE(View.Messages.empty());
    EXPECT_TRUE(SameTable(State.Table, started));
    EXPECT_EQ(View.Loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
}

}  // namespace
}  // namespace orvane::test

// The ends of the journal's lines as the reader meets them: CR LF as the game
// writes them, LF alone as an editor may leave them, a CR with no LF at the
// very end, and a CR LF that the reader's buffer cuts in two.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"
#include "tests/support/core_fixture.h"

namespace orvane::test {
namespace {

class JournalLineEnds : public CoreTest {
protected:
    // The journal Start Game writes: the two seed records, sixteen lines.
    std::vector<std::string> seedLines()
    {
        startFresh();
        std::vector<std::string> lines = journalLines();
        EXPECT_EQ(lines.size(), 16u);
        return lines;
    }

    Result<JournalTail> tail(int wanted)
    {
        return readJournalTail(diskFiles(), state.journal.path, wanted);
    }

    // Every value the reader gives from the start, until it stops, and
    // whether it read them all.
    std::vector<CellValue> readAll(Result<>& status)
    {
        JournalReader reader(diskFiles(), state.journal.path);
        std::vector<CellValue> values;
        while (!reader.atEnd())
            values.push_back(reader.next());
        status = reader.status();
        return values;
    }
};

// A last line that ends in CR without its LF, as a journal cut short by a
// crash between the two bytes lies on disk: the CR is the line's end, not a
// part of its value, and the line is no longer for it.
TEST_F(JournalLineEnds, ALastLineEndingInCrAloneIsReadWithoutTheCr)
{
    const struct {
        const char* name;
        std::string line;
        CellValue value;
    } cases[] = {
        {"ACellNumber", " 9 ", CellValue::fromNumber(9)},
        {"APictureName", "YellowB.bmp", CellValue::fromText("YellowB.bmp")},
        {"AnEmptyLine", "", CellValue()},
        {"TheLongestLine", std::string(kLongestJournalLine, 'x'),
         CellValue::fromText(std::string(kLongestJournalLine, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> seeds = seedLines();
        ASSERT_TRUE(writeBytes(state.journal.path, crLfLines(seeds) + c.line + "\r"));

        const auto last = tail(2);
        ASSERT_TRUE(succeeded(last));
        EXPECT_EQ(last.value().count, 17);
        EXPECT_EQ(last.value().last,
                  (std::vector<CellValue>{decodeJournalValue(seeds[15]), c.value}));

        Result<> status;
        const std::vector<CellValue> values = readAll(status);
        EXPECT_TRUE(succeeded(status));
        ASSERT_EQ(values.size(), 17u);
        EXPECT_EQ(values[16], c.value);
    }
}

// The reader asks the file for kJournalReadChunk bytes at a time. A line of
// the longest allowed length whose CR is the last byte of one buffer and
// whose LF is the first of the next is one value of that length.
TEST_F(JournalLineEnds, ACrLfCutByTheReadBufferEndsALineOfTheLongestLength)
{
    const std::vector<std::string> seeds = seedLines();
    const std::string longest(kLongestJournalLine, 'x');
    // The lines before it fill the first buffer up to where it starts.
    ASSERT_GT(kJournalReadChunk, kLongestJournalLine + crLfLines(seeds).size() + 10)
        << "the buffer holds no longest line after the seed records";
    const std::size_t before = kJournalReadChunk - 1 - kLongestJournalLine;
    std::vector<std::string> lines = seeds;
    std::size_t size = crLfLines(lines).size();
    while (before - size >= 10) {
        lines.push_back(" 1 ");
        size += 5;
    }
    // The last of them takes up the rest with spaces, which mean nothing.
    lines.push_back(" 1" + std::string(before - size - 4, ' '));
    const std::size_t longestAt = lines.size();
    lines.push_back(longest);
    lines.push_back(" 5 ");
    const std::string bytes = crLfLines(lines);
    ASSERT_EQ(bytes.substr(kJournalReadChunk - 1, 2), "\r\n");
    ASSERT_EQ(bytes.substr(kJournalReadChunk - 1 - kLongestJournalLine, kLongestJournalLine),
              longest);
    ASSERT_TRUE(writeBytes(state.journal.path, bytes));

    const auto last = tail(2);
    ASSERT_TRUE(succeeded(last));
    EXPECT_EQ(last.value().count, static_cast<std::int64_t>(lines.size()));
    EXPECT_EQ(last.value().last,
              (std::vector<CellValue>{CellValue::fromText(longest), CellValue::fromNumber(5)}));

    Result<> status;
    const std::vector<CellValue> values = readAll(status);
    EXPECT_TRUE(succeeded(status));
    ASSERT_EQ(values.size(), lines.size());
    EXPECT_EQ(values[longestAt - 1], CellValue::fromNumber(1));
    EXPECT_EQ(values[longestAt], CellValue::fromText(longest));
    EXPECT_EQ(values[longestAt + 1], CellValue::fromNumber(5));
}

// Lines ending in LF alone are read as the game's own; a line longer than the
// limit among them is damage all the same, found where it stands.
TEST_F(JournalLineEnds, WithLfAloneALineOverTheLimitAmongTheSeedsIsDamageNamingTheLine)
{
    const std::vector<std::string> seeds = seedLines();
    const auto lfLines = [](const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines)
            bytes += line + "\n";
        return bytes;
    };

    // A seed record's cell number padded with spaces to the longest length is
    // no damage.
    std::vector<std::string> lines = seeds;
    lines[8].resize(kLongestJournalLine, ' ');
    ASSERT_TRUE(writeBytes(state.journal.path, lfLines(lines)));
    {
        SCOPED_TRACE("a line of the longest length");
        const auto last = tail(8);
        ASSERT_TRUE(succeeded(last));
        EXPECT_EQ(last.value().count, 16);
        Result<> status;
        EXPECT_EQ(readAll(status).size(), 16u);
        EXPECT_TRUE(succeeded(status));
    }

    // One byte more, on the fifth line, is.
    lines = seeds;
    lines[4] = std::string(kLongestJournalLine + 1, 'x');
    ASSERT_TRUE(writeBytes(state.journal.path, lfLines(lines)));
    // Damaged, about the journal, naming the line.
    const auto expectDamagedAtLine5 = [&](const auto& result) {
        ASSERT_TRUE(failedWith(result, Failure::Kind::Damaged, Failure::Action::Read));
        EXPECT_EQ(result.failure().file, state.journal.path);
        EXPECT_EQ(result.failure().reason,
                  "line 5 is longer than " + std::to_string(kLongestJournalLine) + " bytes");
    };
    {
        SCOPED_TRACE("a line one byte too long");
        expectDamagedAtLine5(tail(8));
        Result<> status;
        const std::vector<CellValue> values = readAll(status);
        expectDamagedAtLine5(status);
        EXPECT_LE(values.size(), 5u) << "the reader went on past the long line";
    }
}

}  // namespace
}  // namespace orvane::test

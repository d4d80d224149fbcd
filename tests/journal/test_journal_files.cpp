// The journal library on its own, without the game: a file read whole
// within a limit (the former journal, the board's pictures), and the hex
// names the game makes beside its journal and finds again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "journal/file_system.h"
#include "journal/journal_format.h"
#include "tests/support/failure_output.h"

namespace orvane::test {
namespace {

// A file that hands out `bytes` at most `step` bytes a read, and fails the
// read numbered `failingRead` (from 1) when one is set.
class PieceByPieceFile final : public OpenFile {
public:
    PieceByPieceFile(std::string bytes, std::size_t step, std::optional<int> failingRead)
        : m_bytes(std::move(bytes)), m_step(step), m_failingRead(failingRead)
    {
    }
    Result<FileFacts> facts() override { return FileFacts{}; }
    Result<std::size_t> read(char* buffer, std::size_t size) override
    {
        if (++m_reads == m_failingRead)
            return Failure{Failure::Kind::Other, Failure::Action::Read, "piece", "I/O error"};
        const std::size_t n = std::min({size, m_step, m_bytes.size() - m_at});
        std::copy_n(m_bytes.data() + m_at, n, buffer);
        m_at += n;
        return n;
    }
    Result<> seek(std::int64_t) override { return {}; }
    Result<> writeAll(std::string_view) override { return {}; }
    Result<> truncate(std::int64_t) override { return {}; }
    Result<> sync() override { return {}; }

    std::size_t handedOut() const { return m_at; }

private:
    std::string m_bytes;
    std::size_t m_step;
    std::optional<int> m_failingRead;
    std::size_t m_at = 0;
    int m_reads = 0;
};

struct ReadCase {
    const char* name;
    std::size_t size;
    std::size_t step;
    std::int64_t largest;
    std::optional<int> failingRead;
    enum { Whole, TooLarge, ReadFails } outcome;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadToEnd : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadToEnd, GivesTheWholeFileOrWhyNotReadingAtMostOneBytePastTheLimit)
{
    const ReadCase& c = GetParam();
    std::string bytes(c.size, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    PieceByPieceFile file(bytes, c.step, c.failingRead);
    const Failure tooLarge{Failure::Kind::TooLarge, Failure::Action::Read, "piece", "too large"};

    const Result<std::string> read = readToEnd(file, c.largest, tooLarge);

    switch (c.outcome) {
        case ReadCase::Whole:
            ASSERT_TRUE(succeeded(read));
            EXPECT_EQ(read.value(), bytes);
            break;
        case ReadCase::TooLarge:
            ASSERT_TRUE(failedWith(read, Failure::Kind::TooLarge, Failure::Action::Read));
            EXPECT_LE(file.handedOut(), static_cast<std::size_t>(c.largest) + 1);
            break;
        case ReadCase::ReadFails:
            ASSERT_TRUE(failedWith(read, Failure::Kind::Other, Failure::Action::Read));
            EXPECT_EQ(read.failure().reason, "I/O error");
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadToEnd,
    ::testing::Values(
        ReadCase{"Empty", 0, 64, 10, std::nullopt, ReadCase::Whole},
        ReadCase{"ExactlyTheLargest", 10, 3, 10, std::nullopt, ReadCase::Whole},
        ReadCase{"OneBytePast", 11, 64, 10, std::nullopt, ReadCase::TooLarge},
        ReadCase{"FarPastInOneRead", 300000, 300000, 100, std::nullopt, ReadCase::TooLarge},
        ReadCase{"ManyChunksInSmallPieces", 200000, 7000, 1 << 20, std::nullopt, ReadCase::Whole},
        ReadCase{"GrownPastTheLargestOverManyChunks", 200001, 65536, 200000, std::nullopt,
                 ReadCase::TooLarge},
        ReadCase{"ARefusedRead", 100, 10, 1000, 3, ReadCase::ReadFails}),
    [](const auto& info) { return std::string(info.param.name); });

// The names beside the journal end in lower-case hex digits: what lowerHex
// makes, isLowerHex takes, and nothing else that could be a user's name.
TEST(HexNames, AreTheLastDigitsOfTheDrawAndOnlyLowerCaseHexIsTaken)
{
    EXPECT_EQ(lowerHex(0x0123456789abcdefu, 16), "0123456789abcdef");
    EXPECT_EQ(lowerHex(0xabcu, 5), "00abc");
    EXPECT_EQ(lowerHex(0xfedcba9876543210u, 3), "210");
    for (const char* taken : {"0123456789abcdef", "00abc", "f"})
        EXPECT_TRUE(isLowerHex(taken)) << taken;
    for (const char* refused : {"0123456789ABCDEF", "12g4", " 123", "12-3", "1\n"})
        EXPECT_FALSE(isLowerHex(refused)) << refused;
}

}  // namespace
}  // namespace orvane::test

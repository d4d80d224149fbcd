#include "tests/support/damaged_journals.h"

#include <cstddef>
#include <random>
#include <utility>

#include "tests/support/file_bytes.h"

namespace orvane::test {

namespace {

using Lines = JournalDamage::Lines;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

std::string joined(const Lines& lines, const char* end)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

std::string withLine(Lines lines, std::size_t index, std::string line)
{
    lines.at(index) = std::move(line);
    return crLfLines(lines);
}

}  // namespace

std::vector<JournalDamage> journalDamages()
{
    std::vector<JournalDamage> cases = {
        {"SingleDigit", [](Lines) { return std::string("7"); }, JournalOutcome::NothingToCancel,
         ""},
        {"SingleLineFeed", [](Lines) { return std::string("\n"); }, JournalOutcome::NothingToCancel,
         ""},
        {"SingleByteNotText", [](Lines) { return std::string("\xff"); },
         JournalOutcome::NothingToCancel, ""},
        {"SingleNulByte", [](Lines) { return std::string(1, '\0'); },
         JournalOutcome::NothingToCancel, ""},
        // A crash between the last value and its line end.
        {"LastLineEndMissing",
         [](Lines lines) {
             std::string bytes = crLfLines(lines);
             bytes.resize(bytes.size() - 2);
             return bytes;
         },
         JournalOutcome::Restored, ""},
        {"CrLfAndLfMixed",
         [](Lines lines) {
             std::string bytes;
             for (std::size_t i = 0; i < lines.size(); ++i)
                 bytes += lines[i] + (i % 3 == 0 ? "\n" : "\r\n");
             return bytes;
         },
         JournalOutcome::Restored, ""},
        {"LfOnlyAfterACrLfPart",
         [](Lines lines) {
             const std::vector<std::string> head(lines.begin(), lines.begin() + 16);
             const std::vector<std::string> tail(lines.begin() + 16, lines.end());
             return joined(head, "\r\n") + joined(tail, "\n");
         },
         JournalOutcome::Restored, ""},
        // Spaces around a value mean nothing; but no line the game writes is
        // longer than a few bytes, and one longer than 4096 bytes is damage
        // wherever it stands.
        {"SpacesAroundACellNumber",
         [](Lines lines) {
             return withLine(lines, 32, std::string(2000, ' ') + "11" + std::string(2000, ' '));
         },
         JournalOutcome::Restored, ""},
        {"MegabyteOfSpacesAroundACellNumber",
         [](Lines lines) {
             return withLine(lines, 32,
                             std::string(kMegabyte, ' ') + "11" + std::string(kMegabyte, ' '));
         },
         JournalOutcome::LineTooLong, "line 33 is longer than 4096 bytes"},
        {"MegabyteImageName",
         [](Lines lines) { return withLine(lines, 33, std::string(kMegabyte, 'A')); },
         JournalOutcome::LineTooLong, "line 34 is longer than 4096 bytes"},
        {"MegabyteOfDigitsAsACellNumber",
         [](Lines lines) { return withLine(lines, 32, std::string(kMegabyte, '9')); },
         JournalOutcome::LineTooLong, "line 33 is longer than 4096 bytes"},
        {"ImageNameInAnotherEncoding",
         [](Lines lines) { return withLine(lines, 33, "Yellow\xc3\xb6.bmp"); },
         JournalOutcome::Damaged, "not one of the game's pictures"},
        {"ImageNameInLatin1",
         [](Lines lines) {
             return withLine(lines, 37,
                             "b\xf6"
                             "ard3.bmp");
         },
         JournalOutcome::Damaged, "not one of the game's pictures"},
        // A NUL byte is just another byte of its line: the line is still one
        // value, and the values after it keep their places.
        {"NulByteInsideALastRecordName",
         [](Lines lines) {
             return withLine(lines, 33, std::string("YellowB.bmp\0../../etc/passwd", 28));
         },
         JournalOutcome::Damaged, "not one of the game's pictures"},
        {"NulByteStartingALastRecordName",
         [](Lines lines) { return withLine(lines, 37, std::string("\0board3.bmp", 11)); },
         JournalOutcome::Damaged, "not one of the game's pictures"},
        {"NulByteInASeedRecord",
         [](Lines lines) { return withLine(lines, 1, std::string(1, '\0')); },
         JournalOutcome::Restored, ""},
        // Bytes of every value but the line feed, on 48 lines: no cell number
        // survives among them.
        {"BytesThatAreNotText",
         [](Lines) {
             std::mt19937 random(20240601);
             std::uniform_int_distribution<int> length(1, 40);
             std::uniform_int_distribution<int> byte(1, 255);
             std::string bytes;
             for (int line = 0; line < 48; ++line) {
                 bytes += static_cast<char>('a' + line % 26);  // never a number
                 for (int i = length(random); i > 0; --i) {
                     const int b = byte(random);
                     bytes += static_cast<char>(b == '\n' ? 0x80 : b);
                 }
                 bytes += "\r\n";
             }
             return bytes;
         },
         JournalOutcome::Damaged, "not a cell number"},
    };
    // The last record cut short after each of its first seven values.
    for (int kept = 1; kept <= 7; ++kept) {
        cases.push_back({"LastRecordCutAfter" + std::to_string(kept) + "Values",
                         [kept](Lines lines) {
                             lines.resize(32 + static_cast<std::size_t>(kept));
                             return crLfLines(lines);
                         },
                         JournalOutcome::Damaged, "no whole number of moves"});
    }

    // A record edited by hand so that it no longer describes the board: each
    // line named is replaced, and the cancel is refused for the reason given.
    const struct {
        const char* name;
        std::vector<std::pair<std::size_t, std::string>> lines;  // journal line, new text
        const char* reason;
    } edits[] = {
        // The cell fields: whole numbers naming a board square, written out.
        {"EmptyFromCell", {{32, ""}}, "an empty line is not a cell number"},
        {"EmptyToCell", {{36, ""}}, "an empty line is not a cell number"},
        {"BlankFromCell", {{32, "   "}}, "an empty line is not a cell number"},
        {"FromCell64", {{32, " 64 "}}, "\"64\" is not a cell number"},
        {"FromCell71", {{32, " 71 "}}, "\"71\" is not a cell number"},
        {"ToCellMinusOne", {{36, "-1 "}}, "is not a cell number"},
        {"FromCellBeyondInt", {{32, " 2147483648 "}}, "is not a cell number"},
        {"ToCellNotANumber", {{36, "9x"}}, "is not a cell number"},
        {"ToCellOfTheSpareEntries", {{36, " 66 "}}, "\"66\" is not a cell number"},
        {"SeedCellInTheLastRecord", {{32, " 69 "}}, "\"69\" is not a cell number"},
        {"FromCellAsText", {{32, "eleven"}}, "\"eleven\" is not a cell number"},
        {"PairedRecordEmptyToCell", {{28, ""}}, "an empty line is not a cell number"},
        {"PairedRecordFromCell71", {{24, " 71 "}}, "is not a cell number"},
        // The square colours: 5 or 10, and the colour of the cell named.
        {"EmptyColor", {{34, ""}}, "an empty line is not a square colour"},
        {"ColorSeven", {{34, " 7 "}}, "\"7\" is not a square colour"},
        {"ColorAsText", {{38, "red"}}, "\"red\" is not a square colour"},
        {"ColorBeyondInt", {{34, " 4294967301 "}}, "is not a square colour"},
        {"ColorOfTheOtherSquares", {{38, " 10 "}}, "cell 20 has the square colour 5, not 10"},
        {"PairedRecordColorOfTheOtherSquares",
         {{26, " 10 "}},
         "cell 9 has the square colour 5, not 10"},
        // A whole half of the other colour, consistent in itself, on a B cell.
        {"PieceOfTheOtherColorThroughout",
         {{33, "YellowR.bmp"}, {34, " 10 "}, {35, " 5 "}},
         "cell 11 has the square colour 5, not 10"},
        // The pictures: one of the ten, of the cell's colour; never a path.
        {"PictureOfTheOtherColor",
         {{33, "YellowR.bmp"}},
         "\"YellowR.bmp\" is not a picture of cell 11's colour"},
        {"EmptySquareOfTheOtherColor",
         {{37, "board2.bmp"}},
         "\"board2.bmp\" is not a picture of cell 20's colour"},
        {"EmptyPicture", {{33, ""}}, "an empty line is not one of the game's pictures"},
        {"PictureNameAsNumber", {{37, " 3 "}}, "\"3\" is not one of the game's pictures"},
        {"PictureClimbingToEtcPasswd",
         {{33, "../../etc/passwd"}},
         "is not one of the game's pictures"},
        {"PictureWithAFolderPart", {{37, "board3.bmp/.."}}, "is not one of the game's pictures"},
        {"PictureOfAnotherFileInTheFolder",
         {{33, "notes.bmp"}},
         "is not one of the game's pictures"},
        {"PictureOfTheJournal", {{37, "LastMove.dat"}}, "is not one of the game's pictures"},
        {"PairedRecordPictureNotAPicture",
         {{29, "notes.txt"}},
         "is not one of the game's pictures"},
        {"PairedRecordClimbingToEtcPasswd",
         {{25, "../../etc/passwd"}},
         "is not one of the game's pictures"},
        // The piece codes: the code of the picture, written out.
        {"EmptyPieceCode", {{35, ""}}, "an empty line is not a piece code"},
        {"EmptySquareCodeEmpty", {{39, ""}}, "an empty line is not a piece code"},
        {"PieceCodeNarrowingToOne",
         {{35, " 4294967297 "}},
         "the piece code 4294967297 is not the code of \"YellowB.bmp\""},
        {"PieceCodeOfAnotherPicture",
         {{35, " 3 "}},
         "the piece code 3 is not the code of \"YellowB.bmp\""},
        {"PieceOnAnEmptySquarePicture",
         {{39, " 2 "}},
         "the piece code 2 is not the code of \"board3.bmp\""},
        {"PieceCodeAsText", {{35, "one"}}, "\"one\" is not a piece code"},
        {"PieceCodeNegative", {{39, "-1 "}}, "the piece code -1 is not the code of \"board3.bmp\""},
        {"PairedRecordPieceOnAnEmptySquare",
         {{31, " 1 "}},
         "the piece code 1 is not the code of \"board3.bmp\""},
    };
    for (const auto& edit : edits) {
        cases.push_back({edit.name,
                         [lines = edit.lines](Lines journal) {
                             for (const auto& [index, text] : lines)
                                 journal.at(index) = text;
                             return crLfLines(journal);
                         },
                         JournalOutcome::Damaged, edit.reason});
    }
    // A picture name in another letter case is the same picture.
    cases.push_back({"PictureInAnotherLetterCase",
                     [](Lines lines) { return withLine(lines, 25, "YELLOWB.BMP"); },
                     JournalOutcome::Restored, ""});
    cases.push_back({"CountNotAMultipleOfEight",
                     [](Lines lines) {
                         lines.push_back(" 3 ");
                         return crLfLines(lines);
                     },
                     JournalOutcome::Damaged, "no whole number of moves"});
    return cases;
}

}  // namespace orvane::test

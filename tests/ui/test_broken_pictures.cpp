// A picture file missing or damaged when a step of the game needs it: named
// in a message, and the board stays usable.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <string>

#include "tests/support/board_window_fixture.h"

namespace orvane::test {
namespace {

enum class Step { LoadStep, StartGame, Move, Cancel };
using Damage = PictureFolder::Damage;

struct PictureCase {
    Damage kind;
    Step at;
};

std::string pictureCaseName(const ::testing::TestParamInfo<PictureCase>& info)
{
    static const char* kinds[] = {"Missing", "ZeroBytes", "NotABitmap"};
    static const char* steps[] = {"AtTheLoadStep", "AtStartGame", "AtAMove", "AtCancel"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) +
           steps[static_cast<int>(info.param.at)];
}

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.kind) << "/" << static_cast<int>(c.at);
}

class BrokenPicture : public BoardWindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BrokenPicture, IsNamedInAMessageAndTheBoardStaysUsable)
{
    const PictureCase& c = GetParam();
    const QStringList starting{"board3.bmp",  "board2.bmp", "YellowB.bmp",
                               "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};
    for (const QString& image : imageNames()) {
        SCOPED_TRACE(image.toStdString());
        m_app.state = GameState();
        useJournal(m_journal);
        m_board.reset();

        // A move that shows the picture: an empty square's picture appears on
        // the cell left behind, a piece's on the cell it moves to. Cancel shows
        // them the other way round.
        int from = 9, to = 18, mover = kYellowManB;
        if (image == "board2.bmp") {
            from = 8, to = 17, mover = kYellowManR;
        } else if (image != "board3.bmp") {
            for (int k = 1; k <= 8; ++k)
                if (asQString(pieceImage(k)) == image)
                    mover = k;
            const bool onB = mover <= kWhiteKingB;
            from = onB ? 18 : 19;
            to = onB ? 27 : 28;
        }
        const int showsAfterMove = image.startsWith("board") ? from : to;
        const int showsAfterCancel = image.startsWith("board") ? to : from;

        for (Step step : {Step::LoadStep, Step::StartGame, Step::Move, Step::Cancel}) {
            const bool broken = step == c.at;
            if (broken)
                m_folder.breakPicture(image, c.kind);
            switch (step) {
                case Step::LoadStep:
                    openBoard();
                    break;
                case Step::StartGame:
                    startGame();
                    break;
                case Step::Move:
                    EXPECT_TRUE(drag(*m_board, from, to));
                    EXPECT_EQ(code(to), mover) << "the move is made though a picture is missing";
                    break;
                case Step::Cancel:
                    cancel();
                    EXPECT_EQ(code(from), mover);
                    break;
            }
            const QStringList messages = takeMessages();
            const bool needed =
                step == Step::Move || step == Step::Cancel || starting.contains(image);
            if (broken && needed) {
                ASSERT_EQ(messages.size(), 1);
                const QString sentence =
                    pictureSentence(toPath(m_folder.path()), image.toStdString());
                ASSERT_FALSE(sentence.isEmpty());
                EXPECT_TRUE(messages[0].contains(sentence)) << messages[0].toStdString();
                if (step == Step::Move) {
                    EXPECT_TRUE(shown(showsAfterMove).isNull());
                }
                if (step == Step::Cancel) {
                    EXPECT_TRUE(shown(showsAfterCancel).isNull());
                }
            } else {
                EXPECT_EQ(messages, QStringList());
            }
            if (broken)
                m_folder.repair(image);

            if (step == Step::StartGame && !image.startsWith("board")) {
                // The moving piece, set on its square as the game would have.
                m_app.state.table.pieceCode[from] = CellValue::fromNumber(mover);
                m_app.state.table.imageName[from] = CellValue::fromText(image.toStdString());
                m_board->loadCellPicture(from, image.toStdString());
            }
        }
        expectTheBoardStillPlays();
    }
}

std::vector<PictureCase> pictureCases()
{
    std::vector<PictureCase> cases;
    for (Damage kind : {Damage::Missing, Damage::ZeroBytes, Damage::NotABitmap})
        for (Step step : {Step::LoadStep, Step::StartGame, Step::Move, Step::Cancel})
            cases.push_back({kind, step});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenPicture, ::testing::ValuesIn(pictureCases()),
                         pictureCaseName);

}  // namespace
}  // namespace orvane::test

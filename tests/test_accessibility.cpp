// What a screen reader hears from the board window, and how the cells draw
// their pictures on high-density screens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>
#include <string>

#include "board/form1.h"
#include "board/image_files.h"
#include "board/image_loader.h"
#include "board/picture_cell.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

TEST(PieceDescriptionTest, SaysWhatStandsOnACellShowingAnImage)
{
    const struct {
        const char* Image;
        const char* Description;
    } cases[] = {
        {"board3.bmp", "empty"},
        {"board2.bmp", "empty"},
        {"YellowB.bmp", "Yellow man"},
        {"YellowR.bmp", "Yellow man"},
        {"WhiteB.bmp", "White man"},
        {"WhiteR.bmp", "White man"},
        {"YellowBK.bmp", "Yellow king"},
        {"YellowRK.bmp", "Yellow king"},
        {"WhiteBk.bmp", "White king"},
        {"WhiteRK.bmp", "White king"},
        // The name crowning stores, and names in any other letter case.
        {"WhiteRk.bmp", "White king"},
        {"YELLOWB.BMP", "Yellow man"},
        // Nothing to say about names that are not the game's pictures.
        {"", ""},
        {"YellowB", ""},
        {"board1.bmp", ""},
        {"../board3.bmp", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Image);
        EXPECT_EQ(PieceDescription(c.Image), c.Description);
    }
}

QString AccessibleName(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return QStringLiteral("<no accessible interface>");
    return accessible->text(QAccessible::Name);
}

class BoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form = std::make_unique<Form1>(m_app.Context, m_navigator);
        m_form->show();
        m_form->RunLoadStep();
    }
    void Click(const char* button) { Control<QPushButton>(button)->click(); }
    template <typename T>
    T* Control(const char* name) const
    {
        T* control = m_form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString CellName(int n) const { return AccessibleName(m_form->Picture1(n)); }
    static QString Expected(int n, const char* what)
    {
        return QStringLiteral("Cell %1: %2").arg(n).arg(QString::fromLatin1(what));
    }

    testing::TestApp m_app;
    testing::NullNavigator m_navigator;
    std::unique_ptr<Form1> m_form;
};

TEST_F(BoardWindowTest, EveryBoardCellSaysItsNumberAndPieceAfterStartGame)
{
    Click("Command1");
    for (int n = 0; n < kBoardCells; ++n) {
        SCOPED_TRACE(n);
        const char* what = n < 16 ? "Yellow man" : n >= 48 ? "White man" : "empty";
        EXPECT_EQ(CellName(n), Expected(n, what));
    }
    for (int n = kBoardCells; n < kPictureCells; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(CellName(n), QString());
    }
}

TEST_F(BoardWindowTest, BothCellsOfAMoveAreRenamedAndCancelNamesThemBack)
{
    Click("Command1");
    m_form->DropOnCell(18, 9);
    EXPECT_EQ(CellName(9), Expected(9, "empty"));
    EXPECT_EQ(CellName(18), Expected(18, "Yellow man"));

    // A capture: the White man on 54 takes the Yellow man on 18.
    m_form->DropOnCell(18, 54);
    EXPECT_EQ(CellName(54), Expected(54, "empty"));
    EXPECT_EQ(CellName(18), Expected(18, "White man"));

    Click("Command6");
    EXPECT_EQ(CellName(54), Expected(54, "White man"));
    EXPECT_EQ(CellName(18), Expected(18, "Yellow man"));
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty())
        << m_app.Messages.Messages.join('\n').toStdString();
}

TEST_F(BoardWindowTest, ACrownedManIsCalledAKing)
{
    // Each man takes the opposing man on its far row, and the next drop on
    // that colour of square (the cell dropped on itself) crowns it.
    const struct {
        const char* Case;
        int From;
        int FarCell;
        const char* King;
    } cases[] = {
        {"Yellow on a B square", 9, 57, "Yellow king"},
        {"Yellow on an R square", 8, 56, "Yellow king"},
        {"White on a B square", 48, 0, "White king"},
        {"White on an R square, stored as WhiteRk.bmp", 49, 1, "White king"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Click("Command1");
        m_form->DropOnCell(c.FarCell, c.From);
        const char* man = c.From < 16 ? "Yellow man" : "White man";
        ASSERT_EQ(CellName(c.FarCell), Expected(c.FarCell, man));
        m_form->DropOnCell(c.FarCell, c.FarCell);
        EXPECT_EQ(CellName(c.FarCell), Expected(c.FarCell, c.King));
        EXPECT_EQ(CellName(c.From), Expected(c.From, "empty"));
    }
}

TEST_F(BoardWindowTest, ScoreBoardNamesSayWhoseTallyAndButtonItIs)
{
    Click("Command1");
    const struct {
        const char* Control;
        const char* Name;
    } named[] = {
        {"Command1", "Start Game"},    {"Command6", "Cancel Last Move"},
        {"Command4", "Reset Counter"}, {"Frame1", "Score Board"},
        {"Label1", "White"},           {"Label2", "Yellow"},
        {"Command2", "Win for White"}, {"Command3", "Win for Yellow"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE(c.Control);
        EXPECT_EQ(AccessibleName(Control<QWidget>(c.Control)), QString::fromLatin1(c.Name));
    }

    auto* white = Control<QLabel>("Label3");
    auto* yellow = Control<QLabel>("Label4");
    EXPECT_EQ(AccessibleName(white), "White wins: 0");
    EXPECT_EQ(AccessibleName(yellow), "Yellow wins: 0");

    Click("Command2");
    Click("Command2");
    Click("Command2");
    Click("Command3");
    EXPECT_EQ(white->text(), "3");
    EXPECT_EQ(AccessibleName(white), "White wins: 3");
    EXPECT_EQ(AccessibleName(yellow), "Yellow wins: 1");

    Click("Command4");
    EXPECT_EQ(AccessibleName(white), "White wins: 0");
    EXPECT_EQ(AccessibleName(yellow), "Yellow wins: 0");
}

// The cell drawn into an image of the given pixel ratio, as a screen of that
// density would show it, in device pixels.
QImage RenderedAt(PictureCell* cell, qreal ratio)
{
    const int side = static_cast<int>(std::ceil(cell->width() * ratio));
    QImage image(side, side, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    cell->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

TEST_F(BoardWindowTest, PicturesAreEnlargedPixelByPixelOnDenseScreens)
{
    Click("Command1");
    const QImage source = ImageLoader(m_app.Context.ProgramFolder)
                              .Load("YellowB.bmp")
                              .Picture.toImage()
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(source.size(), QSize(32, 32));
    PictureCell* cell = m_form->Picture1(9);

    // At twice the density every source pixel is a uniform 2 × 2 block, where
    // smoothing would blend the disc's rim into the square.
    const QImage doubled = RenderedAt(cell, 2);
    int blended = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (doubled.pixel(x, y) != source.pixel(x / 2, y / 2))
                ++blended;
    EXPECT_EQ(blended, 0) << "of 4096 pixels";

    // Other densities, the uneven 1.5 included, pick the nearest source pixel.
    for (const qreal ratio : {1.0, 1.5, 3.0}) {
        SCOPED_TRACE(ratio);
        const int side = static_cast<int>(32 * ratio);
        const QImage drawn = RenderedAt(cell, ratio);
        const QImage crisp =
            source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (drawn.pixel(x, y) != crisp.pixel(x, y))
                    ++differing;
        EXPECT_EQ(differing, 0) << "of " << side * side << " pixels";
    }
}

}  // namespace
}  // namespace orvane

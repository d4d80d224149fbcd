#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "core/pieces.h"
#include "tests/support/board_window_fixture.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

TEST_F(BoardWindowTest, IsTheBoardWindowWithItsMenus)
{
    showBoard();
    EXPECT_EQ(m_board->objectName(), "boardWindow");
    EXPECT_EQ(m_board->windowTitle(), "Playing Board");
    EXPECT_TRUE(m_board->opensMaximised());

    const QList<QAction*> menus = m_board->menuActions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->objectName(), "directionsAction");
    EXPECT_EQ(menus[0]->text(), "Directions");
    EXPECT_EQ(menus[1]->objectName(), "exitAction");
    EXPECT_EQ(menus[1]->text(), "Exit");

    menus[0]->trigger();
    EXPECT_EQ(m_navigator.loaded, std::vector<WindowId>{WindowId::DirectionsScreen});
    EXPECT_TRUE(m_navigator.unloaded.empty());
    menus[1]->trigger();
    EXPECT_EQ(m_navigator.unloaded, std::vector<WindowId>{WindowId::BoardWindow});
}

TEST_F(BoardWindowTest, TheBoardReadsFromTheBottomLeftAndADropAtAPointReachesTheCellThere)
{
    showBoard();
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const BoardCell* cell = m_board->cell(n);
        EXPECT_EQ(cell->objectName(), QStringLiteral("boardCell%1").arg(n));
        EXPECT_FALSE(cell->isHidden());
        // Nothing covers a cell's middle, and the cells touch: row 0 at the
        // bottom, column 0 at the left.
        EXPECT_EQ(m_board->childAt(cell->geometry().center()), cell);
        if (n % 8 < 7) {
            const QRect right = m_board->cell(n + 1)->geometry();
            EXPECT_EQ(right.top(), cell->y());
            EXPECT_LE(right.left(), cell->geometry().right() + 1);
            EXPECT_GT(right.left(), cell->x());
        }
        if (n < 56) {
            const QRect above = m_board->cell(n + 8)->geometry();
            EXPECT_EQ(above.left(), cell->x());
            EXPECT_GE(above.bottom() + 1, cell->y());
            EXPECT_LT(above.top(), cell->y());
        }
    }

    // A Yellow man dropped at the point where cell 18 is drawn lands on 18.
    m_board->prepareToShow();
    startGame();
    const QPoint point = m_board->cell(18)->geometry().center() + QPoint(5, -3);
    auto* target = qobject_cast<BoardCell*>(m_board->childAt(point));
    ASSERT_NE(target, nullptr);
    const std::unique_ptr<QMimeData> data(newCellDragData(9));
    EXPECT_TRUE(deliverDrag(target, data.get()));
    EXPECT_EQ(m_app.state.table.pieceCode[18], CellValue::fromNumber(kYellowManB));
    EXPECT_EQ(m_app.state.table.pieceCode[9], CellValue::fromNumber(kEmpty));
}

TEST_F(BoardWindowTest, TheTenSpareCellsLieInOneHiddenRowBelowTheBoard)
{
    showBoard();
    for (int n = 64; n < 74; ++n) {
        SCOPED_TRACE(n);
        const BoardCell* cell = m_board->cell(n);
        EXPECT_EQ(cell->objectName(), QStringLiteral("boardCell%1").arg(n));
        EXPECT_GT(cell->y(), m_board->cell(0)->geometry().bottom());
        EXPECT_TRUE(cell->isHidden());
    }
    // Loading a picture or asking to show a spare cell leaves it hidden.
    m_board->loadCellPicture(69, "YellowB.bmp");
    EXPECT_FALSE(m_board->cell(69)->picture().isNull());
    m_board->setCellVisible(69, true);
    EXPECT_TRUE(m_board->cell(69)->isHidden());
}

TEST_F(BoardWindowTest, ControlsShowTheirWholeCaptionsInTheirFontsInsideTheirParents)
{
    showBoard();
    const struct {
        const char* name;
        QString caption;
        double points;
        bool bold;
        bool shown;
        const char* parent;
    } cases[] = {
        {"startGameButton", "Start Game", 9.75, true, true, "boardWindow"},
        {"cancelLastMoveButton", "Cancel Last Move", 9.75, true, true, "boardWindow"},
        {"resetCounterButton", "Reset Counter", 9.75, true, true, "boardWindow"},
        {"scoreBoard", "Score Board", 12, true, true, "boardWindow"},
        {"whiteCaption", "While", 9.75, true, true, "scoreBoard"},
        {"yellowCaption", "Yellow", 9.75, true, true, "scoreBoard"},
        {"whiteTally", "0", 9.75, true, true, "scoreBoard"},
        {"yellowTally", "0", 9.75, true, true, "scoreBoard"},
        {"whiteWinButton", "Win", 8.25, true, true, "scoreBoard"},
        {"yellowWinButton", "Win", 8.25, true, true, "scoreBoard"},
        {"statusLine", "", 18, true, true, "boardWindow"},
        // The hidden buttons keep the window's own font.
        {"matrixButton", "Matrix", 8.25, false, false, "boardWindow"},
        {"journalButton", "file", 8.25, false, false, "boardWindow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QWidget* widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), c.parent);
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
        const int captionWidth = widget->fontMetrics().horizontalAdvance(c.caption);
        EXPECT_LE(captionWidth, widget->width()) << "the caption is clipped";
        EXPECT_EQ(widget->isHidden(), !c.shown);
        // The forms' "MS Sans Serif", as this machine draws it.
        EXPECT_EQ(widget->font().family(), "Liberation Sans");
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.points);
        EXPECT_EQ(widget->font().bold(), c.bold);
        if (auto* button = qobject_cast<const QPushButton*>(widget))
            EXPECT_EQ(button->text(), c.caption);
        else if (auto* label = qobject_cast<const QLabel*>(widget))
            EXPECT_EQ(label->text(), c.caption);
        else
            EXPECT_EQ(qobject_cast<const QGroupBox*>(widget)->title(), c.caption);
    }
}

TEST_F(BoardWindowTest, TheTraceBoxesAreHiddenMultiLineBoxes)
{
    showBoard();
    const struct {
        const char* name;
        const char* initialText;
        QRect pixels;
    } cases[] = {{"moveTrace", "Text1", QRect(24, 8, 169, 385)},
                 {"dropTrace", "Text2", QRect(456, 0, 169, 65)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* box = control<QPlainTextEdit>(c.name);
        EXPECT_EQ(box->toPlainText(), c.initialText);
        EXPECT_EQ(box->geometry(), c.pixels);
        EXPECT_TRUE(box->isHidden());
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    EXPECT_EQ(m_board->session().moveTrace(), "Text1");
    // The core reads back what it wrote, line ends included.
    m_board->setMoveTrace("09:00:00\r\n 0   1   5   YellowB.bmp\r\n");
    EXPECT_EQ(m_board->session().moveTrace(), "09:00:00\r\n 0   1   5   YellowB.bmp\r\n");
}

TEST_F(BoardWindowTest, StartGameButtonAndTheTopRowOfCellsAreDrawnOverTheStatusLine)
{
    showBoard();
    m_board->setStatusLine("A caption long enough to reach under the button");
    EXPECT_EQ(m_board->childAt(300, 100), control<QPushButton>("startGameButton"));
    EXPECT_EQ(m_board->childAt(250, 152), m_board->cell(56));
    EXPECT_EQ(m_board->childAt(240, 100), control<QLabel>("statusLine"));
}

TEST_F(BoardWindowTest, TheLoadStepHidesEveryCellAndStartGameShowsTheStartingPosition)
{
    showBoard();
    m_board->prepareToShow();
    for (int n = 0; n < 74; ++n)
        EXPECT_TRUE(m_board->cell(n)->isHidden()) << n;

    click(*m_board, "startGameButton");
    for (int n = 0; n < 74; ++n)
        EXPECT_EQ(m_board->cell(n)->isHidden(), n >= 64) << n;
    EXPECT_EQ(shown(0), picture("YellowB.bmp"));
    EXPECT_EQ(shown(1), picture("YellowR.bmp"));
    EXPECT_EQ(shown(16), picture("board3.bmp"));
    EXPECT_EQ(shown(17), picture("board2.bmp"));
    EXPECT_EQ(shown(56), picture("WhiteR.bmp"));
    EXPECT_EQ(shown(63), picture("WhiteB.bmp"));
    EXPECT_TRUE(m_app.messages.messages.isEmpty())
        << m_app.messages.messages.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_app.state.journal.path.string())));
}

TEST_F(BoardWindowTest, ADropThroughTheDragEventsMovesThePiece)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    EXPECT_TRUE(drag(*m_board, 9, 18));  // a Yellow man onto an empty B square

    EXPECT_EQ(m_app.state.fromSquare, CellValue::fromNumber(9));
    EXPECT_EQ(m_app.state.toSquare, CellValue::fromNumber(18));
    EXPECT_EQ(shown(9), picture("board3.bmp"));
    EXPECT_EQ(shown(18), picture("YellowB.bmp"));
    EXPECT_EQ(m_board->session().moveTrace(), "");

    click(*m_board, "cancelLastMoveButton");  // Cancel Last Move takes it back
    EXPECT_EQ(shown(9), picture("YellowB.bmp"));
    EXPECT_EQ(shown(18), picture("board3.bmp"));
    EXPECT_TRUE(m_app.messages.messages.isEmpty())
        << m_app.messages.messages.join('\n').toStdString();
}

TEST_F(BoardWindowTest, ADropOnTheCellTheDragStartedFromNamesItTwice)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    EXPECT_TRUE(drag(*m_board, 12, 12));
    EXPECT_EQ(m_app.state.fromSquare, CellValue::fromNumber(12));
    EXPECT_EQ(m_app.state.toSquare, CellValue::fromNumber(12));
    EXPECT_EQ(shown(12), picture("YellowR.bmp"));
}

TEST_F(BoardWindowTest, DragsThatAreNotBoardCellsAreRefused)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    const auto withData = [](const QString& format, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(format, bytes);
        return data;
    };
    const QString cellType = QString::fromLatin1(kCellMimeType);
    // This run's mark, as a real drag of a cell carries it.
    const std::unique_ptr<QMimeData> own(newCellDragData(0));
    const QByteArray mark = own->data(cellType).split(':').front();
    const struct {
        const char* what;
        int target;
        QMimeData* data;
    } cases[] = {
        {"plain text", 18, withData("text/plain", "9")},
        {"no number", 18, withData(cellType, mark + ":nine")},
        {"number out of range", 18, withData(cellType, mark + ":74")},
        {"negative number", 18, withData(cellType, mark + ":-1")},
        {"no mark", 18, withData(cellType, "9")},
        {"a cell of another copy of the game", 18, withData(cellType, "5eed:9")},
        {"onto a hidden cell", 69, newCellDragData(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(deliverDrag(m_board->cell(c.target), c.data));
        delete c.data;
        EXPECT_TRUE(m_app.state.fromSquare.isUnset());
        EXPECT_EQ(shown(9), picture("YellowB.bmp"));
    }
}

TEST_F(BoardWindowTest, APressStartsADragAndReportsNoClick)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    // Offscreen the drag ends at once without a drop.
    QTest::mousePress(m_board->cell(9), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(m_board->cell(9), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(m_app.state.fromSquare.isUnset());
    EXPECT_TRUE(m_app.messages.messages.isEmpty());
}

TEST_F(BoardWindowTest, ThePictureFailuresOfOneEventComeInOneMessage)
{
    showBoard();
    // A program folder with board3.bmp missing and WhiteB.bmp damaged.
    QTemporaryDir folder;
    for (const Picture& picture : kPictures) {
        const QString file =
            QString::fromLatin1(picture.file.data(), qsizetype(picture.file.size()));
        const QString to = QDir(folder.path()).filePath(file);
        if (file == "WhiteB.bmp") {
            QFile damaged(to);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        } else if (file != "board3.bmp") {
            ASSERT_TRUE(QFile::copy(QDir(toText(m_app.context.programFolder)).filePath(file), to));
        }
    }
    m_app.context.programFolder = toPath(folder.path());
    showBoard();

    m_board->prepareToShow();
    startGame();  // two events: the load step and Start Game
    ASSERT_EQ(m_app.messages.messages.size(), 2);
    for (const QString& message : m_app.messages.messages) {
        EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
        for (const char* name : {"board3.bmp", "WhiteB.bmp"}) {
            const QString sentence = pictureSentence(toPath(folder.path()), name);
            ASSERT_FALSE(sentence.isEmpty()) << name;
            EXPECT_TRUE(message.contains(sentence)) << message.toStdString();
        }
    }
    EXPECT_TRUE(shown(16).isNull());  // an empty B square
    EXPECT_TRUE(shown(48).isNull());  // a White man on a B square
    EXPECT_EQ(shown(0), picture("YellowB.bmp"));
    m_board->loadCellPicture(0, "board3.bmp");
    EXPECT_TRUE(shown(0).isNull());
}

TEST_F(BoardWindowTest, ADrawingForTheScaleThatIsMissingOrBadIsPassedOverInSilence)
{
    const QImage drawing(QDir(QCoreApplication::applicationDirPath()).filePath("YellowB-150.bmp"));
    ASSERT_EQ(drawing.size(), QSize(48, 48));
    const QImage enlarged = QImage(m_folder.file("YellowB.bmp"))
                                .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const struct {
        const char* what;
        std::optional<PictureFolder::Damage> damage;  // none: the game's own drawing
        const QImage& shown;
    } cases[] = {
        {"the game's drawing", std::nullopt, drawing},
        {"missing", PictureFolder::Damage::Missing, enlarged},
        {"empty", PictureFolder::Damage::ZeroBytes, enlarged},
        {"no bitmap", PictureFolder::Damage::NotABitmap, enlarged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_folder.repair("YellowB-150.bmp");
        if (c.damage)
            m_folder.breakPicture("YellowB-150.bmp", *c.damage);
        openBoard();
        startGame();
        EXPECT_EQ(differingPixels(renderedAt(m_board->cell(9), 1.5), c.shown, 48), 0);
        EXPECT_EQ(takeMessages(), QStringList());
        expectTheBoardStillPlays();
    }
}

TEST_F(BoardWindowTest, TheScoreBoardCountsWinsPerColumn)
{
    showBoard();
    const struct {
        const char* what;
        const char* presses;  // L left Win, R right Win, 0 Reset Counter
        const char* left;
        const char* right;
    } cases[] = {
        {"three left, one right", "LLLR", "3", "1"},
        {"left only", "L", "1", "0"},
        {"right only", "RR", "0", "2"},
        {"no limit", "LLLLLLLLLLLL", "12", "0"},
        {"reset after wins", "LRRL0", "0", "0"},
        {"reset at zero", "0", "0", "0"},
        {"counting again after a reset", "LL0R", "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showBoard();
        for (const char* p = c.presses; *p; ++p)
            click(*m_board, *p == 'L'   ? "whiteWinButton"
                            : *p == 'R' ? "yellowWinButton"
                                        : "resetCounterButton");
        EXPECT_EQ(caption("whiteTally"), c.left);
        EXPECT_EQ(caption("yellowTally"), c.right);
    }
}

TEST_F(BoardWindowTest, StartGameAndMovesLeaveTheTalliesAlone)
{
    showBoard();
    click(*m_board, "whiteWinButton");
    click(*m_board, "yellowWinButton");
    click(*m_board, "yellowWinButton");
    m_board->prepareToShow();
    startGame();
    drag(*m_board, 9, 18);
    click(*m_board, "cancelLastMoveButton");
    EXPECT_EQ(caption("whiteTally"), "1");
    EXPECT_EQ(caption("yellowTally"), "2");
}

TEST_F(BoardWindowTest, TheHiddenDiagnosticsWriteIntoTheMoveTrace)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    click(*m_board, "matrixButton");
    const QString matrix = QString::fromStdString(m_board->session().moveTrace());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\r\n").match(matrix).hasMatch())
        << matrix.toStdString();
    EXPECT_TRUE(matrix.contains(" 9    1    5   YellowB.bmp\r\n")) << matrix.toStdString();

    click(*m_board, "journalButton");
    EXPECT_TRUE(m_board->session().moveTrace().starts_with("\r\n 69\r\n"))
        << m_board->session().moveTrace();
    EXPECT_TRUE(m_app.messages.messages.isEmpty());
}

TEST_F(BoardWindowTest, TheInspectorShowsACellsEntriesInAMessage)
{
    showBoard();
    m_board->prepareToShow();
    startGame();
    m_board->inspectCell(9);
    m_board->inspectCell(72);  // no table entries: nothing to show
    EXPECT_EQ(m_app.messages.messages, QStringList{" 9    5    1"});
}

}  // namespace
}  // namespace orvane::test

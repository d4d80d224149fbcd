#include <gtest/gtest.h>

#include <QAction>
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
#include <vector>

#include "board/form1.h"
#include "board/image_files.h"
#include "board/image_loader.h"
#include "board/picture_cell.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

class RecordingNavigator final : public Navigator {
public:
    void LoadWindow(WindowId id) override { Loaded.push_back(id); }
    void UnloadWindow(WindowId id) override { Unloaded.push_back(id); }
    std::vector<WindowId> Loaded;
    std::vector<WindowId> Unloaded;
};

using testing::DeliverDrag;

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override { MakeForm(); }

    void MakeForm()
    {
        m_form = std::make_unique<Form1>(m_app.Context, m_navigator);
        m_form->show();
    }
    void StartGame()
    {
        m_form->RunLoadStep();
        Click("Command1");
    }
    void Click(const char* button) { Control<QPushButton>(button)->click(); }
    template <typename T>
    T* Control(const char* name) const
    {
        T* control = m_form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Caption(const char* label) const { return Control<QLabel>(label)->text(); }
    QImage Shown(int cell) const { return m_form->Picture1(cell)->Picture().toImage(); }
    QImage Picture(const char* name) const
    {
        return ImageLoader(m_app.Context.ProgramFolder).Load(name).Picture.toImage();
    }
    bool Drop(int target, int source)
    {
        QMimeData* data = NewCellDragData(source);
        const bool taken = DeliverDrag(m_form->Picture1(target), data);
        delete data;
        return taken;
    }

    testing::TestApp m_app;
    RecordingNavigator m_navigator;
    std::unique_ptr<Form1> m_form;
};

TEST_F(Form1Test, IsTheBoardWindowWithItsMenus)
{
    EXPECT_EQ(m_form->objectName(), "Form1");
    EXPECT_EQ(m_form->windowTitle(), "Playing Board");
    EXPECT_TRUE(m_form->OpensMaximised());

    const QList<QAction*> menus = m_form->MenuActions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->objectName(), "mnuDir");
    EXPECT_EQ(menus[0]->text(), "Directions");
    EXPECT_EQ(menus[1]->objectName(), "mnuExit");
    EXPECT_EQ(menus[1]->text(), "Exit");

    menus[0]->trigger();
    EXPECT_EQ(m_navigator.Loaded, std::vector<WindowId>{WindowId::frmHelp1});
    EXPECT_TRUE(m_navigator.Unloaded.empty());
    menus[1]->trigger();
    EXPECT_EQ(m_navigator.Unloaded, std::vector<WindowId>{WindowId::Form1});
}

TEST_F(Form1Test, BoardCellsLieOnA32PixelGridAndOverlapByOnePixel)
{
    for (int n = 0; n < 64; ++n) {
        SCOPED_TRACE(n);
        const PictureCell* cell = m_form->Picture1(n);
        EXPECT_EQ(cell->objectName(), QStringLiteral("Picture1_%1").arg(n));
        EXPECT_EQ(cell->geometry(), QRect(248 + 32 * (n % 8), 376 - 32 * (n / 8), 33, 33));
        EXPECT_FALSE(cell->isHidden());
    }
    EXPECT_EQ(m_form->Picture1(0)->geometry(), QRect(248, 376, 33, 33));   // 3720, 5640 twips
    EXPECT_EQ(m_form->Picture1(63)->geometry(), QRect(472, 152, 33, 33));  // 7080, 2280 twips
}

TEST_F(Form1Test, TheTenSpareCellsLieInOneHiddenRowBelowTheBoard)
{
    const int lefts[] = {3240, 2760, 4200, 3720, 8160, 7680, 7200, 6720, 5640, 5160};
    for (int n = 64; n < 74; ++n) {
        SCOPED_TRACE(n);
        const PictureCell* cell = m_form->Picture1(n);
        EXPECT_EQ(cell->objectName(), QStringLiteral("Picture1_%1").arg(n));
        EXPECT_EQ(cell->geometry(), QRect(lefts[n - 64] / 15, 448, 33, 33));
        EXPECT_TRUE(cell->isHidden());
    }
    // Loading a picture or asking to show a spare cell leaves it hidden.
    EXPECT_TRUE(m_form->LoadCellPicture(69, "YellowB.bmp"));
    m_form->SetCellVisible(69, true);
    EXPECT_TRUE(m_form->Picture1(69)->isHidden());
}

TEST_F(Form1Test, ControlsSitAtTheirDesignedPlacesWithTheirCaptionsAndFonts)
{
    const struct {
        const char* Name;
        QString Caption;
        QRect Pixels;  // from the twips of the design, relative to the parent
        double Points;
        bool Bold;
        bool Shown;
        const char* Parent;
    } cases[] = {
        {"Command1", "Start Game", QRect(296, 72, 121, 41), 9.75, true, true, "Form1"},
        {"Command6", "Cancel Last Move", QRect(96, 240, 121, 41), 9.75, true, true, "Form1"},
        {"Command4", "Reset Counter", QRect(608, 320, 121, 41), 9.75, true, true, "Form1"},
        {"Frame1", "Score Board", QRect(592, 176, 137, 121), 12, true, true, "Form1"},
        {"Label1", "While", QRect(8, 24, 57, 17), 9.75, true, true, "Frame1"},
        {"Label2", "Yellow", QRect(80, 24, 49, 17), 9.75, true, true, "Frame1"},
        {"Label3", "0", QRect(16, 48, 33, 25), 9.75, true, true, "Frame1"},
        {"Label4", "0", QRect(80, 48, 41, 17), 9.75, true, true, "Frame1"},
        {"Command2", "Win", QRect(16, 72, 41, 25), 8.25, true, true, "Frame1"},
        {"Command3", "Win", QRect(80, 72, 41, 25), 8.25, true, true, "Frame1"},
        {"Label5", "", QRect(232, 88, 345, 65), 18, true, true, "Form1"},
        // The hidden buttons keep the window's own font.
        {"Command7", "Matrix", QRect(648, 24, 81, 33), 8.25, false, false, "Form1"},
        {"Command5", "file", QRect(200, 24, 81, 33), 8.25, false, false, "Form1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QWidget* control = Control<QWidget>(c.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.Pixels);
        EXPECT_EQ(control->parentWidget()->objectName(), c.Parent);
        EXPECT_EQ(control->isHidden(), !c.Shown);
        EXPECT_EQ(control->font().family(), "MS Sans Serif");
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), c.Points);
        EXPECT_EQ(control->font().bold(), c.Bold);
        if (auto* button = qobject_cast<const QPushButton*>(control))
            EXPECT_EQ(button->text(), c.Caption);
        else if (auto* label = qobject_cast<const QLabel*>(control))
            EXPECT_EQ(label->text(), c.Caption);
        else
            EXPECT_EQ(qobject_cast<const QGroupBox*>(control)->title(), c.Caption);
    }
}

TEST_F(Form1Test, TheTraceBoxesAreHiddenMultiLineBoxes)
{
    const struct {
        const char* Name;
        QRect Pixels;
    } cases[] = {{"Text1", QRect(24, 8, 169, 385)}, {"Text2", QRect(456, 0, 169, 65)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto* box = Control<QPlainTextEdit>(c.Name);
        EXPECT_EQ(box->toPlainText(), c.Name);
        EXPECT_EQ(box->geometry(), c.Pixels);
        EXPECT_TRUE(box->isHidden());
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    EXPECT_EQ(m_form->Text1(), "Text1");
    // The core reads back what it wrote, line ends included.
    m_form->SetText1("09:00:00\r\n 0   1   5   YellowB.bmp\r\n");
    EXPECT_EQ(m_form->Text1(), "09:00:00\r\n 0   1   5   YellowB.bmp\r\n");
}

TEST_F(Form1Test, StartGameButtonAndTheTopRowOfCellsAreDrawnOverLabel5)
{
    m_form->SetLabel5("A caption long enough to reach under the button");
    EXPECT_EQ(m_form->childAt(300, 100), Control<QPushButton>("Command1"));
    EXPECT_EQ(m_form->childAt(250, 152), m_form->Picture1(56));
    EXPECT_EQ(m_form->childAt(240, 100), Control<QLabel>("Label5"));
}

TEST_F(Form1Test, TheLoadStepHidesEveryCellAndStartGameShowsTheStartingPosition)
{
    m_form->RunLoadStep();
    for (int n = 0; n < 74; ++n)
        EXPECT_TRUE(m_form->Picture1(n)->isHidden()) << n;

    Click("Command1");
    for (int n = 0; n < 74; ++n)
        EXPECT_EQ(m_form->Picture1(n)->isHidden(), n >= 64) << n;
    EXPECT_EQ(Shown(0), Picture("YellowB.bmp"));
    EXPECT_EQ(Shown(1), Picture("YellowR.bmp"));
    EXPECT_EQ(Shown(16), Picture("board3.bmp"));
    EXPECT_EQ(Shown(17), Picture("board2.bmp"));
    EXPECT_EQ(Shown(56), Picture("WhiteR.bmp"));
    EXPECT_EQ(Shown(63), Picture("WhiteB.bmp"));
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty())
        << m_app.Messages.Messages.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_app.State.JournalPath.string())));
}

TEST_F(Form1Test, ADropThroughTheDragEventsMovesThePiece)
{
    StartGame();
    EXPECT_TRUE(Drop(18, 9));  // a Yellow man onto an empty B square

    EXPECT_EQ(m_app.State.FromSquare, CellValue::Number(9));
    EXPECT_EQ(m_app.State.ToSquare, CellValue::Number(18));
    EXPECT_EQ(Shown(9), Picture("board3.bmp"));
    EXPECT_EQ(Shown(18), Picture("YellowB.bmp"));
    EXPECT_EQ(m_form->Text1(), "");

    Click("Command6");  // Cancel Last Move takes it back
    EXPECT_EQ(Shown(9), Picture("YellowB.bmp"));
    EXPECT_EQ(Shown(18), Picture("board3.bmp"));
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty())
        << m_app.Messages.Messages.join('\n').toStdString();
}

TEST_F(Form1Test, ADropOnTheCellTheDragStartedFromNamesItTwice)
{
    StartGame();
    EXPECT_TRUE(Drop(12, 12));
    EXPECT_EQ(m_app.State.FromSquare, CellValue::Number(12));
    EXPECT_EQ(m_app.State.ToSquare, CellValue::Number(12));
    EXPECT_EQ(Shown(12), Picture("YellowR.bmp"));
}

TEST_F(Form1Test, DragsThatAreNotBoardCellsAreRefused)
{
    StartGame();
    const auto withData = [](const QString& format, const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(format, bytes);
        return data;
    };
    const QString cellType = QString::fromLatin1(kCellMimeType);
    // This run's mark, as a real drag of a cell carries it.
    const std::unique_ptr<QMimeData> own(NewCellDragData(0));
    const QByteArray mark = own->data(cellType).split(':').front();
    const struct {
        const char* Case;
        int Target;
        QMimeData* Data;
    } cases[] = {
        {"plain text", 18, withData("text/plain", "9")},
        {"no number", 18, withData(cellType, mark + ":nine")},
        {"number out of range", 18, withData(cellType, mark + ":74")},
        {"negative number", 18, withData(cellType, mark + ":-1")},
        {"no mark", 18, withData(cellType, "9")},
        {"a cell of another copy of the game", 18, withData(cellType, "5eed:9")},
        {"onto a hidden cell", 69, NewCellDragData(9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_FALSE(DeliverDrag(m_form->Picture1(c.Target), c.Data));
        delete c.Data;
        EXPECT_TRUE(m_app.State.FromSquare.IsUnset());
        EXPECT_EQ(Shown(9), Picture("YellowB.bmp"));
    }
}

TEST_F(Form1Test, APressStartsADragAndReportsNoClick)
{
    StartGame();
    // Offscreen the drag ends at once without a drop.
    QTest::mousePress(m_form->Picture1(9), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(m_form->Picture1(9), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(m_app.State.FromSquare.IsUnset());
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty());
}

TEST_F(Form1Test, ThePictureFailuresOfOneEventComeInOneMessage)
{
    // A program folder with board3.bmp missing and WhiteB.bmp damaged.
    QTemporaryDir folder;
    for (std::string_view name : kImageFiles) {
        const QString file = QString::fromLatin1(name.data(), qsizetype(name.size()));
        const QString to = QDir(folder.path()).filePath(file);
        if (file == "WhiteB.bmp") {
            QFile damaged(to);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        } else if (file != "board3.bmp") {
            ASSERT_TRUE(QFile::copy(QDir(m_app.Context.ProgramFolder).filePath(file), to));
        }
    }
    m_app.Context.ProgramFolder = folder.path();
    MakeForm();

    StartGame();  // two events: the load step and Start Game
    ASSERT_EQ(m_app.Messages.Messages.size(), 2);
    for (const QString& message : m_app.Messages.Messages) {
        EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
        EXPECT_TRUE(
            message.contains("The picture file board3.bmp could not be shown: the file is "
                             "missing in " +
                             QDir::toNativeSeparators(folder.path()) + "."))
            << message.toStdString();
        EXPECT_TRUE(message.contains("The picture file WhiteB.bmp could not be shown: the file "))
            << message.toStdString();
        EXPECT_TRUE(message.contains("is not a readable bitmap.")) << message.toStdString();
    }
    EXPECT_TRUE(Shown(16).isNull());  // an empty B square
    EXPECT_TRUE(Shown(48).isNull());  // a White man on a B square
    EXPECT_EQ(Shown(0), Picture("YellowB.bmp"));
    EXPECT_FALSE(m_form->LoadCellPicture(0, "board3.bmp"));
    EXPECT_TRUE(Shown(0).isNull());
}

TEST_F(Form1Test, TheScoreBoardCountsWinsPerColumn)
{
    const struct {
        const char* Case;
        const char* Presses;  // L left Win, R right Win, 0 Reset Counter
        const char* Left;
        const char* Right;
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
        SCOPED_TRACE(c.Case);
        MakeForm();
        for (const char* p = c.Presses; *p; ++p)
            Click(*p == 'L' ? "Command2" : *p == 'R' ? "Command3" : "Command4");
        EXPECT_EQ(Caption("Label3"), c.Left);
        EXPECT_EQ(Caption("Label4"), c.Right);
    }
}

TEST_F(Form1Test, StartGameAndMovesLeaveTheTalliesAlone)
{
    Click("Command2");
    Click("Command3");
    Click("Command3");
    StartGame();
    Drop(18, 9);
    Click("Command6");
    EXPECT_EQ(Caption("Label3"), "1");
    EXPECT_EQ(Caption("Label4"), "2");
}

TEST_F(Form1Test, TheHiddenDiagnosticsWriteIntoText1)
{
    StartGame();
    Click("Command7");
    const QString matrix = QString::fromStdString(m_form->Text1());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\r\n").match(matrix).hasMatch())
        << matrix.toStdString();
    EXPECT_TRUE(matrix.contains(" 9    1    5   YellowB.bmp\r\n")) << matrix.toStdString();

    Click("Command5");
    EXPECT_TRUE(m_form->Text1().starts_with("\r\n 69\r\n")) << m_form->Text1();
    EXPECT_TRUE(m_app.Messages.Messages.isEmpty());
}

TEST_F(Form1Test, TheInspectorShowsACellsEntriesInAMessage)
{
    StartGame();
    m_form->Picture1Click(9);
    m_form->Picture1Click(72);  // no table entries: nothing to show
    EXPECT_EQ(m_app.Messages.Messages, QStringList{" 9    5    1"});
}

}  // namespace
}  // namespace orvane

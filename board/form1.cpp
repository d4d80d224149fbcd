#include "board/form1.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>
#include <string_view>

#include "board/board_setup.h"
#include "board/image_files.h"
#include "board/picture_cell.h"
#include "journal/cancel_last_move.h"
#include "moves/drop_handling.h"
#include "shell/fonts.h"
#include "shell/message_sink.h"
#include "shell/twips.h"
#include "tools/diagnostics.h"

namespace orvane {

namespace {

enum class Kind { Button, Label, Frame, TextBox };

// The window's controls as designed, in twips; controls in the frame are
// placed relative to it. Earlier rows lie beneath later ones, and the cells
// come last, so the Start Game button and the top row of cells cover Label5.
struct ControlDesign {
    const char* Name;
    Kind Type;
    const char* Text;
    int Left, Top, Width, Height;
    double Points;  // "MS Sans Serif" bold; 0 keeps the window's own font
    bool Shown;
    bool InFrame;
};

constexpr ControlDesign kControls[] = {
    {"Label5", Kind::Label, "", 3480, 1320, 5175, 975, 18, true, false},
    {"Frame1", Kind::Frame, "Score Board", 8880, 2640, 2055, 1815, 12, true, false},
    {"Label1", Kind::Label, "While", 120, 360, 855, 255, 9.75, true, true},
    {"Label2", Kind::Label, "Yellow", 1200, 360, 735, 255, 9.75, true, true},
    {"Label3", Kind::Label, "0", 240, 720, 495, 375, 9.75, true, true},
    {"Label4", Kind::Label, "0", 1200, 720, 615, 255, 9.75, true, true},
    {"Command2", Kind::Button, "Win", 240, 1080, 615, 375, 8.25, true, true},
    {"Command3", Kind::Button, "Win", 1200, 1080, 615, 375, 8.25, true, true},
    {"Command1", Kind::Button, "Start Game", 4440, 1080, 1815, 615, 9.75, true, false},
    {"Command6", Kind::Button, "Cancel Last Move", 1440, 3600, 1815, 615, 9.75, true, false},
    {"Command4", Kind::Button, "Reset Counter", 9120, 4800, 1815, 615, 9.75, true, false},
    {"Command7", Kind::Button, "Matrix", 9720, 360, 1215, 495, 0, false, false},
    {"Command5", Kind::Button, "file", 3000, 360, 1215, 495, 0, false, false},
    {"Text1", Kind::TextBox, "Text1", 360, 120, 2535, 5775, 0, false, false},
    {"Text2", Kind::TextBox, "Text2", 6840, 0, 2535, 975, 0, false, false},
};

constexpr int kCellSize = 495;
constexpr int kHiddenRowTop = 6720;
constexpr int kHiddenCellLefts[kPictureCells - kBoardCells] = {
    3240, 2760, 4200, 3720, 8160, 7680, 7200, 6720, 5640, 5160,
};

QRect CellRect(int n)
{
    if (n < kBoardCells)
        return TwipsRect(3720 + 480 * ColumnOf(n), 5640 - 480 * RowOf(n), kCellSize, kCellSize);
    return TwipsRect(kHiddenCellLefts[n - kBoardCells], kHiddenRowTop, kCellSize, kCellSize);
}

QWidget* MakeControl(const ControlDesign& design, QWidget* parent)
{
    const QString text = QString::fromLatin1(design.Text);
    QWidget* control = nullptr;
    switch (design.Type) {
        case Kind::Button:
            control = new QPushButton(text, parent);
            break;
        case Kind::Label: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            control = label;
            break;
        }
        case Kind::Frame: {
            // The caption sits on the frame's top border, as the board was
            // designed, rather than above it as some styles draw it.
            auto* frame = new QGroupBox(text, parent);
            frame->setStyleSheet(QStringLiteral(
                "QGroupBox { border: 1px solid palette(mid); margin-top: 0.55em; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
            control = frame;
            break;
        }
        case Kind::TextBox: {
            auto* box = new QPlainTextEdit(text, parent);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            control = box;
            break;
        }
    }
    control->setObjectName(QString::fromLatin1(design.Name));
    control->setGeometry(TwipsRect(design.Left, design.Top, design.Width, design.Height));
    if (design.Points > 0)
        control->setFont(DesignFont(QStringLiteral("MS Sans Serif"), design.Points, true));
    control->setVisible(design.Shown);
    return control;
}

// A tally reads as a number, gains one and is written back in its shortest form.
QString OneMore(const QLabel* tally)
{
    const double sum = tally->text().toDouble() + 1;
    return QString::number(sum, 'f', QLocale::FloatingPointShortest);
}

// What a screen reader says for a board cell: its number and what stands on it.
QString CellName(int n, std::string_view imageName)
{
    const std::string what = PieceDescription(imageName);
    if (what.empty())
        return QStringLiteral("Cell %1").arg(n);
    return QStringLiteral("Cell %1: %2").arg(n).arg(QString::fromStdString(what));
}

}  // namespace

Form1::Form1(const AppContext& context, Navigator& navigator, QWidget* parent)
    : ChildWindow(parent),
      m_context(context),
      m_navigator(navigator),
      m_images(context.ProgramFolder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Playing Board"));
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25));
    resize(TwipsToPixels(11355), TwipsToPixels(8190));
    BuildControls();
    BuildCells();
    BuildMenus();
}

void Form1::BuildControls()
{
    QWidget* frame = nullptr;
    for (const ControlDesign& design : kControls) {
        QWidget* control = MakeControl(design, design.InFrame ? frame : this);
        if (design.Type == Kind::Frame)
            frame = control;
    }
    m_label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    m_label4 = findChild<QLabel*>(QStringLiteral("Label4"));
    m_label5 = findChild<QLabel*>(QStringLiteral("Label5"));
    m_text1Box = findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    m_text2Box = findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    m_text1 = m_text1Box->toPlainText().toStdString();
    m_text2 = m_text2Box->toPlainText().toStdString();
    m_text1Box->installEventFilter(this);
    m_text2Box->installEventFilter(this);
    NameScoreBoard();

    using Handler = void (Form1::*)();
    const std::pair<const char*, Handler> clicks[] = {
        {"Command1", &Form1::Command1Click}, {"Command2", &Form1::Command2Click},
        {"Command3", &Form1::Command3Click}, {"Command4", &Form1::Command4Click},
        {"Command5", &Form1::Command5Click}, {"Command6", &Form1::Command6Click},
        {"Command7", &Form1::Command7Click},
    };
    for (const auto& [name, handler] : clicks) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, handler);
    }
}

void Form1::BuildCells()
{
    for (int n = 0; n < kPictureCells; ++n) {
        auto* cell = new PictureCell(n, this);
        cell->setGeometry(CellRect(n));
        cell->setVisible(n < kBoardCells);
        if (n < kBoardCells)
            cell->setAccessibleName(CellName(n, {}));
        connect(cell, &PictureCell::Dropped, this, &Form1::DropOnCell);
        m_cells[n] = cell;
    }
}

void Form1::BuildMenus()
{
    m_mnuDir = new QAction(QStringLiteral("Directions"), this);
    m_mnuDir->setObjectName(QStringLiteral("mnuDir"));
    connect(m_mnuDir, &QAction::triggered, this, &Form1::mnuDirClick);
    m_mnuExit = new QAction(QStringLiteral("Exit"), this);
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(m_mnuExit, &QAction::triggered, this, &Form1::mnuExitClick);
}

QList<QAction*> Form1::MenuActions() const
{
    return {m_mnuDir, m_mnuExit};
}

void Form1::RunLoadStep()
{
    LoadBoard(State(), *this);
    ShowPictureFailures();
}

void Form1::DropOnCell(int target, int source)
{
    HandleDrop(State(), *this, target, source);
    ShowPictureFailures();
}

void Form1::Picture1Click(int n)
{
    if (const auto text = InspectorText(State().Table, n))
        MessageBox(*text);
    ShowPictureFailures();
}

void Form1::Command1Click()
{
    StartGame(State(), *this);
    ShowPictureFailures();
}

// The score board's captions say little when read out alone: "While" over
// a bare number, two buttons both called "Win". Screen readers get names that
// say whose is which.
void Form1::NameScoreBoard()
{
    findChild<QLabel*>(QStringLiteral("Label1"))->setAccessibleName(QStringLiteral("White"));
    findChild<QPushButton*>(QStringLiteral("Command2"))
        ->setAccessibleName(QStringLiteral("Win for White"));
    findChild<QPushButton*>(QStringLiteral("Command3"))
        ->setAccessibleName(QStringLiteral("Win for Yellow"));
    SetTally(m_label3, m_label3->text());
    SetTally(m_label4, m_label4->text());
}

void Form1::SetTally(QLabel* tally, const QString& count)
{
    tally->setText(count);
    const QString side = tally == m_label3 ? QStringLiteral("White") : QStringLiteral("Yellow");
    tally->setAccessibleName(QStringLiteral("%1 wins: %2").arg(side, count));
}

void Form1::Command2Click()
{
    SetTally(m_label3, OneMore(m_label3));
}

void Form1::Command3Click()
{
    SetTally(m_label4, OneMore(m_label4));
}

void Form1::Command4Click()
{
    SetTally(m_label3, QStringLiteral("0"));
    SetTally(m_label4, QStringLiteral("0"));
}

void Form1::Command5Click()
{
    const JournalDump dump = JournalDumpText(State().JournalPath);
    SetText1(dump.Text);
    if (dump.Error)
        MessageBox(*dump.Error);
    ShowPictureFailures();
}

void Form1::Command6Click()
{
    CancelLastMove(State(), *this);
    ShowPictureFailures();
}

void Form1::Command7Click()
{
    SetText1(MatrixText(State().Table,
                        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString()));
    ShowPictureFailures();
}

void Form1::mnuDirClick()
{
    m_navigator.LoadWindow(WindowId::frmHelp1);
}

void Form1::mnuExitClick()
{
    m_navigator.UnloadWindow(WindowId::Form1);
}

bool Form1::LoadCellPicture(int n, const std::string& name)
{
    if (n < 0 || n >= kPictureCells)
        return false;
    const ImageLoad load = m_images.Load(name);
    m_cells[n]->SetPicture(load.Picture);
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(CellName(n, name));
    if (load.Loaded())
        return true;
    const QString failure = QStringLiteral("The picture file %1 could not be shown: %2.")
                                .arg(QString::fromStdString(name), load.Failure);
    if (!m_pictureFailures.contains(failure))
        m_pictureFailures << failure;
    return false;
}

void Form1::ClearCellPicture(int n)
{
    if (n < 0 || n >= kPictureCells)
        return;
    m_cells[n]->ClearPicture();
    if (n < kBoardCells)
        m_cells[n]->setAccessibleName(CellName(n, {}));
}

void Form1::SetCellVisible(int n, bool shown)
{
    // The cells below the board are never shown.
    if (n >= 0 && n < kPictureCells)
        m_cells[n]->setVisible(shown && n < kBoardCells);
}

// Laying out a box's text costs more than all the rest of a drop, and the
// trace boxes are never shown: a box takes its text when it is shown.
void Form1::SetText1(const std::string& text)
{
    m_text1 = text;
    if (m_text1Box->isVisible())
        m_text1Box->setPlainText(QString::fromStdString(text));
}

void Form1::SetText2(const std::string& text)
{
    m_text2 = text;
    if (m_text2Box->isVisible())
        m_text2Box->setPlainText(QString::fromStdString(text));
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (watched == m_text1Box)
            m_text1Box->setPlainText(QString::fromStdString(m_text1));
        else if (watched == m_text2Box)
            m_text2Box->setPlainText(QString::fromStdString(m_text2));
    }
    return ChildWindow::eventFilter(watched, event);
}

void Form1::SetLabel5(const std::string& text)
{
    m_label5->setText(QString::fromStdString(text));
}

void Form1::Beep()
{
    m_context.Messages->Beep();
}

void Form1::MessageBox(const std::string& text)
{
    m_context.Messages->ShowMessage(this, QString::fromStdString(text));
}

// One box for everything that could not be shown during the event, so a
// missing picture on many cells does not bring up a box per cell.
void Form1::ShowPictureFailures()
{
    if (m_pictureFailures.isEmpty())
        return;
    const QString text = m_pictureFailures.join(QLatin1Char('\n'));
    m_pictureFailures.clear();
    m_context.Messages->ShowMessage(this, text);
}

}  // namespace orvane

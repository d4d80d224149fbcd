// Files and texts from outside the program, seen through the real windows:
// markup in anything a message box quotes, pictures that are no regular file
// or are cut short or lie about their size, and a window closed from behind
// its own message box.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "core/pieces.h"
#include "tests/support/board_window_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/main_frame.h"
#include "ui/message_sink.h"
#include "ui/paths.h"

namespace orvane::test {
namespace {

// Watches for the application's modal message box every 10 ms while the code
// under test runs its modal loop: records the box's text and format and then
// answers it (by default, presses OK). After the deadline any modal window is
// closed, so a box nobody answers cannot hold the test.
class BoxWatcher {
public:
    struct Seen {
        QString text;
        Qt::TextFormat format;
    };
    using Answer = std::function<void(QMessageBox*)>;

    explicit BoxWatcher(Answer answer = pressOk) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
        m_clock.start();
    }

    static void pressOk(QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }

    std::vector<Seen> seen;
    bool timedOut = false;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != m_answered) {
            m_answered = box;
            seen.push_back({box->text(), box->textFormat()});
            m_answer(box);
            return;
        }
        if (modal && m_clock.hasExpired(10000)) {
            timedOut = true;
            modal->close();
        }
    }

    Answer m_answer;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QMessageBox> m_answered;
};

// ---------------------------------------------------------------------------
// Markup from a file, shown by a real message box.

struct MarkupCase {
    const char* name;
    const char* folder;  // the journal's folder, inside a temporary one
    QByteArray picture;  // the last record's picture name; empty: left as written
};

void PrintTo(const MarkupCase& c, std::ostream* out)
{
    *out << c.name;
}

class MarkupInAMessage : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupInAMessage, IsShownAsTheLiteralText)
{
    const MarkupCase& c = GetParam();
    TestApp app;
    QtMessageSink sink;
    app.context.messages = &sink;
    PictureFolder pictures;
    app.context.programFolder = toPath(pictures.path());
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromUtf8(c.folder)));
    const QString journal = QDir(QDir(root.path()).filePath(QString::fromUtf8(c.folder)))
                                .filePath(QStringLiteral("LastMove.dat"));
    app.state.journal.path = journal.toStdString();

    NullNavigator navigator;
    BoardWindow board(app.context, navigator);
    board.show();
    board.prepareToShow();
    click(board, "startGameButton");
    ASSERT_TRUE(drag(board, 9, 18));
    ASSERT_TRUE(drag(board, 54, 45));
    std::vector<std::string> lines = test::journalLinesOf(app.state.journal.path);
    ASSERT_EQ(lines.size(), 32u);
    lines[25] = c.picture.isEmpty() ? std::string("notes.txt") : c.picture.toStdString();
    ASSERT_TRUE(test::writeBytes(app.state.journal.path, test::crLfLines(lines)));

    BoxWatcher watcher;
    click(board, "cancelLastMoveButton");

    EXPECT_FALSE(watcher.timedOut);
    ASSERT_EQ(watcher.seen.size(), 1u);
    const BoxWatcher::Seen& box = watcher.seen[0];
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_TRUE(box.text.contains(journal)) << box.text.toStdString();
    if (!c.picture.isEmpty()) {
        EXPECT_TRUE(box.text.contains(QString::fromUtf8(c.picture))) << box.text.toStdString();
    }
    EXPECT_EQ(app.state.table.pieceCode[54].numberOrZero(), kEmpty) << "nothing was taken back";
}

INSTANTIATE_TEST_SUITE_P(
    journal, MarkupInAMessage,
    ::testing::Values(MarkupCase{"BoldCellText", "plain", "<b>18</b>"},
                      MarkupCase{"ImageOfDevZero", "plain", "<img src=/dev/zero>"},
                      MarkupCase{"ImageOfAFile", "plain", "<img src=/etc/hostname>"},
                      MarkupCase{"TableInAName", "plain", "<table><tr><td>x</td></tr></table>"},
                      MarkupCase{"MarkupInTheJournalsFolder", "<i>games</i>", ""}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Pictures that are no regular file, larger than a board picture can be, or
// cut short.

// A bitmap written by Qt, of the given size.
QByteArray bitmapBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::yellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray withField32(QByteArray bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// Why a picture is not shown: its failure's kind, and for NotAFile what
// stands in its place.
struct Refusal {
    Failure::Kind kind;
    std::optional<FileKind> found = std::nullopt;
};

// How a load ends, as a child process reports it through its exit status: 0
// when the picture loaded, else its failure's kind and what was found there;
// 100 for a failure about another file than the picture's own.
int exitStatusOf(const std::optional<Refusal>& refusal)
{
    if (!refusal)
        return 0;
    return 1 + 8 * static_cast<int>(refusal->kind) +
           (refusal->found ? 1 + static_cast<int>(*refusal->found) : 0);
}

struct PictureCase {
    const char* name;
    // Puts what the case needs in YellowB.bmp's place in `folder`.
    std::function<void(const QString& place, const QString& folder)> make;
    std::optional<Refusal> refused;  // nothing: it loads
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.name;
}

auto bytesOf(std::function<QByteArray()> bytes)
{
    return [bytes](const QString& place, const QString&) {
        QFile::remove(place);
        ASSERT_TRUE(writeAll(place, bytes()));
    };
}

auto linkTo(QString target)
{
    return [target](const QString& place, const QString&) {
        QFile::remove(place);
        ASSERT_TRUE(QFile::link(target, place));
    };
}

class HostilePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(HostilePicture, IsReadWholeOrReportedWithoutWaiting)
{
#ifndef __linux__
    GTEST_SKIP() << "needs POSIX pipes and devices";
#else
    const PictureCase& c = GetParam();
    PictureFolder folder;
    const QString place = folder.file(QStringLiteral("YellowB.bmp"));
    c.make(place, folder.path());
    if (::testing::Test::HasFatalFailure())
        return;

    // In a child process, so an open or a read that never ends cannot hold
    // up the tests: the child reports through its exit status.
    const test::ChildEnd end = test::runInChild(
        [&] {
            const Result<QPixmap> load =
                ImageLoader(diskFiles(), toPath(folder.path())).load("YellowB.bmp");
            if (load)
                return load.value().isNull() ? 101 : 0;
            const Failure& failure = load.failure();
            if (failure.file != toPath(place))
                return 100;
            return exitStatusOf(Refusal{failure.kind, failure.found});
        },
        5000);
    ASSERT_TRUE(end.finished) << "the picture was still being opened or read after 5 s";
    const int status = end.status;
    ASSERT_TRUE(WIFEXITED(status)) << "the load ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), exitStatusOf(c.refused))
        << "0: loaded, 1 + 8 * kind + (1 + what was found, for NotAFile): refused, 100: refused "
           "about another file, 101: loaded without a picture";
#endif
}

std::vector<PictureCase> pictureCases()
{
    const QByteArray whole = bitmapBytes(32, 32);  // 54 bytes of header and 32 rows of 96
    return {
        // No regular file under the picture's name.
        {"NamedPipe",
         [](const QString& place, const QString&) {
             QFile::remove(place);
             ASSERT_EQ(mkfifo(QFile::encodeName(place).constData(), 0600), 0);
         },
         Refusal{Failure::Kind::NotAFile, FileKind::Pipe}},
        {"LinkToDevZero", linkTo(QStringLiteral("/dev/zero")),
         Refusal{Failure::Kind::NotAFile, FileKind::Device}},
        {"LinkToDevUrandom", linkTo(QStringLiteral("/dev/urandom")),
         Refusal{Failure::Kind::NotAFile, FileKind::Device}},
        {"Folder",
         [](const QString& place, const QString&) {
             QFile::remove(place);
             ASSERT_TRUE(QDir().mkdir(place));
         },
         Refusal{Failure::Kind::Missing}},
        // A link to a regular file counts as that file.
        {"LinkToARegularPicture",
         [](const QString& place, const QString& folder) {
             const QString elsewhere = QDir(folder).filePath(QStringLiteral("kept/yellow.bmp"));
             QDir(folder).mkpath(QStringLiteral("kept"));
             ASSERT_TRUE(QFile::rename(place, elsewhere));
             ASSERT_TRUE(QFile::link(elsewhere, place));
         },
         std::nullopt},
        // Larger than a board picture can be.
        {"WholeBitmapPaddedPastOneMebibyte",
         bytesOf([whole] { return whole + QByteArray((1 << 20) - whole.size() + 1, '\0'); }),
         Refusal{Failure::Kind::TooLarge}},
        {"WholeBitmap300By300", bytesOf([] { return bitmapBytes(300, 300); }),
         Refusal{Failure::Kind::Damaged}},
        {"WholeBitmap64By64", bytesOf([] { return bitmapBytes(64, 64); }), std::nullopt},
        // Cut short, or a header declaring more than the file holds.
        {"CutTo1000Bytes", bytesOf([whole] { return whole.left(1000); }),
         Refusal{Failure::Kind::Damaged}},
        {"LastRowMissing", bytesOf([whole] { return whole.left(whole.size() - 96); }),
         Refusal{Failure::Kind::Damaged}},
        {"LastByteMissing", bytesOf([whole] { return whole.chopped(1); }),
         Refusal{Failure::Kind::Damaged}},
        {"HeaderClaims5600By5600WithTwoRows", bytesOf([whole] {
             QByteArray bytes = withField32(withField32(whole.left(54), 18, 5600), 22, 5600);
             bytes = withField32(bytes, 34, 0);
             return bytes + QByteArray(2 * 5600 * 3, '\x40');
         }),
         Refusal{Failure::Kind::Damaged}},
        {"FileSizeFieldClaimsMore",
         bytesOf([whole] { return withField32(whole, 2, static_cast<quint32>(whole.size() + 1)); }),
         Refusal{Failure::Kind::Damaged}},
        {"PixelDataOffsetPastTheEnd",
         bytesOf([whole] { return withField32(whole, 10, static_cast<quint32>(whole.size())); }),
         Refusal{Failure::Kind::Damaged}},
        {"WholeBitmapWithBytesAfterIt", bytesOf([whole] { return whole + QByteArray(100, 'x'); }),
         std::nullopt},
    };
}

INSTANTIATE_TEST_SUITE_P(pictures, HostilePicture, ::testing::ValuesIn(pictureCases()),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

// A picture cut short is reported by the board window like a damaged one, and
// the cells that would show it stay empty rather than show made-up pixels.
TEST(CutShortPicture, IsReportedAtStartGameAndItsCellsStayEmpty)
{
    TestApp app;
    PictureFolder pictures;
    app.context.programFolder = toPath(pictures.path());
    const QString yellow = pictures.file(QStringLiteral("YellowB.bmp"));
    ASSERT_TRUE(writeAll(yellow, readAll(yellow).left(1000)));

    NullNavigator navigator;
    BoardWindow board(app.context, navigator);
    board.show();
    board.prepareToShow();
    app.messages.messages.clear();
    click(board, "startGameButton");

    ASSERT_EQ(app.messages.messages.size(), 1);
    const QString sentence = pictureSentence(toPath(pictures.path()), "YellowB.bmp");
    ASSERT_FALSE(sentence.isEmpty());
    EXPECT_TRUE(app.messages.messages[0].contains(sentence))
        << app.messages.messages[0].toStdString();
    for (int cell = 0; cell < 16; ++cell) {
        if (colorOf(cell) == kColorB) {
            EXPECT_TRUE(board.cell(cell)->picture().isNull()) << cell;
        }
    }
    EXPECT_FALSE(board.cell(1)->picture().isNull()) << "YellowR.bmp is whole";
}

// ---------------------------------------------------------------------------
// A window closed from behind its own message box (accessibility and
// automation reach the menus a mouse cannot).

struct CloseCase {
    const char* name;
    // The command triggered while the board window's box is up.
    QAction* (*command)(MainFrame& frame, BoardWindow& board);
    bool programEnds;
};

void PrintTo(const CloseCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClosedUnderItsBox : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosedUnderItsBox, TheBoxClosesThenTheWindowGoesAndTheProgramLivesOn)
{
    const CloseCase& c = GetParam();
    TestApp app;
    QtMessageSink sink;
    app.context.messages = &sink;
    auto frame = std::make_unique<MainFrame>(app.context);
    frame->show();
    const auto frameCommand = [&](const char* name) {
        frame->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)
            ->trigger();
    };
    frameCommand("startAction");
    QPointer<BoardWindow> board =
        qobject_cast<BoardWindow*>(frame->loadedWindow(WindowId::BoardWindow));
    ASSERT_TRUE(board);
    QAction* command = c.command(*frame, *board);
    ASSERT_NE(command, nullptr);

    // No journal yet: Cancel Last Move says there is nothing to take back.
    QPointer<QMessageBox> shownBox;
    BoxWatcher watcher([&](QMessageBox* box) {
        shownBox = box;
        command->trigger();
    });
    click(*board, "cancelLastMoveButton");

    EXPECT_FALSE(watcher.timedOut) << "the box stayed open";
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].text, QStringLiteral("Cancel Not Now Posible"));
    EXPECT_FALSE(shownBox) << "the box outlived its modal loop";
    // The window went only once the code that opened the box was done with it.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(board) << "the window was not closed";
    EXPECT_EQ(frame->loadedWindow(WindowId::BoardWindow), nullptr);

    if (!c.programEnds) {
        // The program goes on: the board opens again and a move is made.
        frameCommand("startAction");
        board = qobject_cast<BoardWindow*>(frame->loadedWindow(WindowId::BoardWindow));
        ASSERT_TRUE(board);
        BoxWatcher noBoxes;
        click(*board, "startGameButton");
        EXPECT_TRUE(drag(*board, 9, 18));
        EXPECT_EQ(app.state.table.pieceCode[18].numberOrZero(), kYellowManB);
        EXPECT_TRUE(noBoxes.seen.empty()) << noBoxes.seen[0].text.toStdString();
    }
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    windows, ClosedUnderItsBox,
    ::testing::Values(CloseCase{"BoardWindowExit",
                                [](MainFrame&, BoardWindow& board) {
                                    return board.findChild<QAction*>(QStringLiteral("exitAction"));
                                },
                                false},
                      CloseCase{"ProgramExit",
                                [](MainFrame& frame, BoardWindow&) {
                                    return frame.findChild<QAction*>(QStringLiteral("exitAction"),
                                                                     Qt::FindDirectChildrenOnly);
                                },
                                true}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::test

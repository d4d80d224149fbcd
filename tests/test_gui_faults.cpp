// What the player sees through the real board window when files go wrong:
// hostile journals, missing or damaged pictures, a journal that cannot be
// written, a read-only program folder; and one whole run through every window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "core/pieces.h"
#include "platform/system_files.h"
#include "tests/damaged_journals.h"
#include "tests/disk_files.h"
#include "tests/gui_test_support.h"
#include "ui/board_cell.h"
#include "ui/board_window.h"
#include "ui/image_loader.h"
#include "ui/journal_location.h"
#include "ui/main_frame.h"
#include "ui/paths.h"

namespace orvane {
namespace {

using testing::readAll;
using testing::writeAll;

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList imageNames()
{
    QStringList names;
    for (const Picture& picture : kPictures)
        names << Q(picture.file);
    return names;
}

// A trailing carriage return is cut off, so both kinds of line ending give the same lines. The
// final newline leaves one empty piece after the split, which is dropped: 40 terminated lines give
// 40 entries, and an empty file gives none.
std::vector<QByteArray> journalLines(const QString& path)
{
    std::vector<QByteArray> lines;
    for (const QByteArray& line : readAll(path).split('\n'))
        lines.push_back(line.endsWith('\r') ? line.chopped(1) : line);
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

void setMode(const QString& path, QFile::Permissions mode)
{
    QFile::setPermissions(path, mode);
}

// The execute bits stay set because a folder without them cannot be entered, and the pictures
// inside must remain readable.
constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

// A program folder of its own: copies of the ten pictures, deep enough in a
// temporary tree that names climbing out of it land on decoys inside the tree.
class PictureFolder {
public:
    PictureFolder()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("x/prog"));
        root.mkpath(QStringLiteral("etc"));
        m_path = root.filePath(QStringLiteral("x/prog"));
        // The pictures come from the folder of the test program, so they must lie beside it before
        // a test starts.
        for (const QString& name : imageNames())
            repair(name);
    }
    // This body runs before m_root is destroyed. A folder still read-only at that point would keep
    // the temporary tree from being removed.
    ~PictureFolder() { setMode(m_path, kOpenFolder); }

    const QString& path() const { return m_path; }
    QString root() const { return m_root.path(); }
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

    enum class Damage { Missing, ZeroBytes, NotABitmap };
    void breakPicture(const QString& name, Damage damage) const
    {
        // Removing the file is all that Missing needs; the other two kinds then write a new file
        // under the same name.
        QFile::remove(file(name));
        if (damage == Damage::ZeroBytes)
            writeAll(file(name), QByteArray());
        else if (damage == Damage::NotABitmap)
            writeAll(file(name), "This is no picture, only a few words.\n");
    }
    void repair(const QString& name) const
    {
        // QFile::copy does not overwrite, so a damaged file has to go before the good one can take
        // its place.
        QFile::remove(file(name));
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name), file(name));
    }

private:
    QTemporaryDir m_root;
    QString m_path;
};

using testing::deliverCellDrag;
using testing::NullNavigator;

// The board window alone, on a program folder of its own with the journal in it.
class BoardTest : public ::testing::Test {
protected:
    BoardTest()
    {
        // The folder and the journal path are set before a window exists, so openBoard() finds
        // both in place.
        m_app.context.programFolder = toPath(m_folder.path());
        useJournal(m_folder.file(QStringLiteral("LastMove.dat")));
    }

    // Keeps the path twice: m_journal for the checks in the tests, and the state's copy for the
    // game. Assigning a new GameState drops the second one, so this must then be called again.
    void useJournal(const QString& path)
    {
        m_journal = path;
        m_app.state.journalPath = path.toStdString();
    }
    // Replaces an earlier window, if there is one. The load step is called directly, so it has
    // finished when this returns and a test can look at its messages at once.
    void openBoard()
    {
        m_form = std::make_unique<BoardWindow>(m_app.context, m_navigator);
        m_form->show();
        m_form->runLoadStep();
    }
    void click(const char* button) const
    {
        m_form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    void startGame() const { click("startGameButton"); }
    void cancel() const { click("cancelLastMoveButton"); }
    // The drop is delivered to the target cell and carries the number of the cell it came from.
    // The result speaks of the delivery: a move the game refuses can still give true.
    bool drag(int from, int to) const { return deliverCellDrag(m_form->cell(to), from); }

    // Empties the list, so each call returns what was said since the one before. A test that
    // leaves messages behind makes a later check for silence fail.
    QStringList takeMessages()
    {
        QStringList messages = m_app.messages.messages;
        m_app.messages.messages.clear();
        return messages;
    }
    std::int64_t code(int cell) const { return m_app.state.table.pieceCode[cell].numberOrZero(); }
    QImage shown(int cell) const { return m_form->cell(cell)->picture().toImage(); }
    std::vector<QImage> allShown() const
    {
        std::vector<QImage> images;
        for (int n = 0; n < kBoardCells; ++n)
            images.push_back(shown(n));
        return images;
    }
    // Covers the picture cells beyond the 64 squares too, unlike allShown(), which stops at the
    // board.
    std::vector<bool> allVisible() const
    {
        std::vector<bool> visible;
        for (int n = 0; n < kPictureCells; ++n)
            visible.push_back(m_form->cell(n)->isVisible());
        return visible;
    }
    QImage picture(const std::string& name) const
    {
        return ImageLoader(toPath(m_folder.path())).load(name).picture.toImage();
    }

    void expectCellsShowTheirNames() const
    {
        testing::expectCellsShowTheirNames(*m_form, m_app.state, toPath(m_folder.path()));
    }

    // A game still plays and cancels in this window.
    void expectTheBoardStillPlays()
    {
        // The last checks want no message at all, so the caller must have taken earlier ones.
        // Start Game comes first and sets up a fresh position, which makes this usable after any
        // damage to the table.
        SCOPED_TRACE("the board still plays");
        startGame();
        EXPECT_TRUE(drag(9, 18));
        EXPECT_EQ(code(18), kYellowManB);
        cancel();
        EXPECT_EQ(code(9), kYellowManB);
        EXPECT_EQ(code(18), kEmpty);
        EXPECT_EQ(takeMessages(), QStringList());
        expectCellsShowTheirNames();
    }

    testing::TestApp m_app;
    PictureFolder m_folder;
    NullNavigator m_navigator;
    QString m_journal;
    // Declared last, so it is destroyed first: the window refers to m_app's context and to
    // m_navigator, which must outlive it.
    std::unique_ptr<BoardWindow> m_form;
};

#ifdef __linux__
// The files opened inside a few folders, as the kernel reports them.
class FileOpenWatch {
public:
    // The descriptor is non-blocking so that take() can stop when nothing is left to read, instead
    // of waiting for the next event.
    explicit FileOpenWatch(const QStringList& folders)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders) {
            // A watch covers the files directly inside one folder and not those in subfolders, so
            // the caller has to list each level of a tree.
            const int watch =
                m_fd < 0 ? -1 : inotify_add_watch(m_fd, QFile::encodeName(folder), IN_OPEN);
            // One failed watch keeps m_ok false for good. A test should check works() first, or
            // missing events would look like files that were never opened.
            m_ok = m_ok && watch >= 0;
            m_folders[watch] = folder;
        }
    }
    ~FileOpenWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    bool works() const { return m_fd >= 0 && m_ok; }

    // The files opened since the last call, folders left out.
    QStringList take()
    {
        QStringList files;
        // Events are read in place as inotify_event records, so the buffer needs their alignment.
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            // An empty queue makes the non-blocking read return -1, which is the normal way out of
            // the loop.
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An overflow means that opens went unseen. The marker is no allowed file name, so
                // the test that compares the list fails instead of passing on incomplete data.
                if (event->mask & IN_Q_OVERFLOW)
                    files << QStringLiteral("<lost events>");
                else if (!(event->mask & IN_ISDIR) && event->len > 0)
                    files << QDir(m_folders[event->wd]).filePath(QFile::decodeName(event->name));
                // Records differ in length: a fixed header, then len bytes of name with padding
                // included. Stepping by the header's size alone would land inside a name.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return files;
    }

private:
    int m_fd;
    bool m_ok = true;
    std::map<int, QString> m_folders;
};
#endif

// ---------------------------------------------------------------------------
// Journals a hand edit, a crash or another program left behind.

enum class Outcome { NothingToCancel, Refused, Restored };

struct HostileCase {
    std::string name;
    // Turns the journal of the game (40 lines; the last two records pair)
    // into what lies on disk.
    std::function<void(std::vector<QByteArray>& lines, const QString& journal)> damage;
    Outcome expected;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileJournal : public BoardTest, public ::testing::WithParamInterface<HostileCase> {};

// Plays three drags, damages the journal on disk, then cancels and compares the outcome with the
// expected one. Whatever the journal says, a refused cancel must leave codes, image names and
// pictures alone, and no file it names may be opened.
TEST_P(HostileJournal, IsReadByTheRulesOrRefusedAndOpensNoOtherFile)
{
#ifndef __linux__
    GTEST_SKIP() << "watches file opens with inotify";
#else
    const HostileCase& c = GetParam();
    // Decoys: real pictures under names that are not the game's, and a file
    // where "../../etc/passwd" leads from the program folder.
    ASSERT_TRUE(QFile::copy(m_folder.file("WhiteB.bmp"), m_folder.file("notes.bmp")));
    ASSERT_TRUE(writeAll(QDir(m_folder.root()).filePath("etc/passwd"), "root:x:0:0::/:/bin/sh\n"));
    // The watch starts before the window opens, so the first picture reads are recorded as well.
    // All four folders are listed because the decoys lie on different levels.
    FileOpenWatch opened({m_folder.root(), QDir(m_folder.root()).filePath("etc"),
                          QDir(m_folder.root()).filePath("x"), m_folder.path()});
    ASSERT_TRUE(opened.works());

    openBoard();
    startGame();
    ASSERT_TRUE(drag(54, 45));
    // Taken after White's move and before the two Yellow drags. A cancel that works undoes both of
    // those together and leaves White's man on 45.
    const SquareTable beforeYellowMoves = m_app.state.table;
    ASSERT_TRUE(drag(9, 18));
    ASSERT_TRUE(drag(11, 20));
    std::vector<QByteArray> lines = journalLines(m_journal);
    // The damage functions are written for a journal of this size, so the test stops here if the
    // game recorded something else.
    ASSERT_EQ(lines.size(), 40u);
    ASSERT_EQ(takeMessages(), QStringList());
    c.damage(lines, m_journal);

    const SquareTable before = m_app.state.table;
    const std::vector<QImage> shownBefore = allShown();
    cancel();
    const QStringList messages = takeMessages();

    switch (c.expected) {
        case Outcome::NothingToCancel:
            EXPECT_EQ(messages, QStringList{"Cancel Not Now Posible"});
            break;
        case Outcome::Refused:
            // An assertion rather than an expectation, because the next line reads the first
            // message.
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(m_journal)) << messages[0].left(300).toStdString();
            break;
        case Outcome::Restored:
            EXPECT_EQ(messages, QStringList());
            for (int cell : {9, 11})
                EXPECT_EQ(code(cell), kYellowManB) << cell;
            for (int cell : {18, 20})
                EXPECT_EQ(code(cell), kEmpty) << cell;
            EXPECT_EQ(m_app.state.table.pieceCode, beforeYellowMoves.pieceCode);
            expectCellsShowTheirNames();
            break;
    }
    if (c.expected != Outcome::Restored) {
        // A refusal has to come before anything is changed; a cancel that stopped halfway would
        // show up here.
        EXPECT_EQ(m_app.state.table.pieceCode, before.pieceCode);
        EXPECT_EQ(m_app.state.table.imageName, before.imageName);
        EXPECT_TRUE(allShown() == shownBefore) << "a refused cancel changed a picture";
    }
    click("journalButton");  // the journal dump reads it too
    takeMessages();

    // Only the ten pictures and the journal were ever opened in the tree
    // (Start Game writes the new journal under a fresh name beside it).
    QStringList allowed{m_journal};
    for (const QString& name : imageNames())
        allowed << m_folder.file(name);
    // The path is escaped because its dots would otherwise match any character. What may follow is
    // ".new-" and exactly 16 lower-case hexadecimal digits, so no other neighbour of the journal
    // gets through.
    const QRegularExpression freshJournal(
        QStringLiteral("^%1\\.new-[0-9a-f]{16}$").arg(QRegularExpression::escape(m_journal)));
    const QStringList files = opened.take();
    // Without this check a watch that saw nothing would pass, since the loop below would have no
    // file to look at.
    EXPECT_TRUE(files.contains(m_folder.file("YellowB.bmp"))) << "the watch saw no picture read";
    for (const QString& file : files)
        EXPECT_TRUE(allowed.contains(file) || freshJournal.match(file).hasMatch())
            << "opened " << file.toStdString();

    // Asks the disk rather than the case's name. The folder must be gone before the final game,
    // which needs a journal it can write.
    if (QFileInfo(m_journal).isDir()) {
        // No game can be recorded there either; the player removes the folder.
        startGame();
        const QStringList refused = takeMessages();
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused[0].contains(m_journal)) << refused[0].toStdString();
        EXPECT_TRUE(allShown() == shownBefore);
        QDir(m_journal).removeRecursively();
    }
    expectTheBoardStillPlays();
#endif
}

// The one table of damaged journals, as the window meets them, and a folder
// in the journal's place.
std::vector<HostileCase> hostileCases()
{
    // A folder in the journal's place cannot be expressed as changed text, so this case is written
    // here and ignores the lines it is given.
    std::vector<HostileCase> cases = {
        {"AFolder",
         [](auto&, const QString& journal) {
             QFile::remove(journal);
             QDir().mkdir(journal);
         },
         Outcome::Refused},
    };
    for (const test::JournalDamage& damage : test::journalDamages()) {
        // An outcome other than the two named ones counts as Refused, so a new value in the shared
        // table would land there without a compile error.
        const Outcome expected =
            damage.expected == test::JournalOutcome::Restored          ? Outcome::Restored
            : damage.expected == test::JournalOutcome::NothingToCancel ? Outcome::NothingToCancel
                                                                       : Outcome::Refused;
        // The damage function is copied into the lambda, which is stored and runs long after this
        // loop has ended.
        cases.push_back(
            {damage.name,
             [turn = damage.damage](std::vector<QByteArray>& lines, const QString& journal) {
                 // The shared damage functions work on standard strings, so the lines are
                 // converted on the way in and the result on the way out.
                 std::vector<std::string> text;
                 for (const QByteArray& line : lines)
                     text.push_back(line.toStdString());
                 writeAll(journal, QByteArray::fromStdString(turn(text)));
             },
             expected});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(journal, HostileJournal, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------------------
// A picture file missing or damaged when a step needs it.

enum class Step { LoadStep, StartGame, Move, Cancel };
using Damage = PictureFolder::Damage;

struct PictureCase {
    Damage kind;
    Step at;
};

// The enum values index these arrays, so their order must match Damage and Step. Test names may
// hold only letters, digits and underscores, which is why the words are run together.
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

class BrokenPicture : public BoardTest, public ::testing::WithParamInterface<PictureCase> {};

// Runs load, start, move and cancel for each picture in turn and breaks the file during just one
// of those steps. That step must report it if it needs the picture, and the other three must stay
// silent.
TEST_P(BrokenPicture, IsNamedInAMessageAndTheBoardStaysUsable)
{
    const PictureCase& c = GetParam();
    const QStringList starting{"board3.bmp",  "board2.bmp", "YellowB.bmp",
                               "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};
    for (const QString& image : imageNames()) {
        SCOPED_TRACE(image.toStdString());
        // Each picture begins with a new state and, through openBoard(), a new window. The new
        // state has lost the journal path, so it is set again.
        m_app.state = GameState();
        useJournal(m_journal);
        m_form.reset();

        // A move that shows the picture: an empty square's picture appears on
        // the cell left behind, a piece's on the cell it moves to. Cancel shows
        // them the other way round.
        int from = 9, to = 18, mover = kYellowManB;
        if (image == "board2.bmp") {
            // Cell 8 is row 1, column 0, an R square, so the man leaving it uncovers board2.bmp.
            // The default move from 9 does the same for board3.bmp on a B square.
            from = 8, to = 17, mover = kYellowManR;
        } else if (image != "board3.bmp") {
            // Looks for the piece code from 1 to 8 whose picture this is. Codes up to kWhiteKingB
            // move on B squares and the higher ones on R squares.
            for (int k = 1; k <= 8; ++k)
                if (Q(pieceImage(k)) == image)
                    mover = k;
            const bool onB = mover <= kWhiteKingB;
            // These squares are empty in the starting position: 18 and 27 are B squares, 19 and 28
            // are R squares. The piece is put on the first of them by hand further down.
            from = onB ? 18 : 19;
            to = onB ? 27 : 28;
        }
        const int showsAfterMove = image.startsWith("board") ? from : to;
        const int showsAfterCancel = image.startsWith("board") ? to : from;

        // The order matters, as each step works on what the one before left in the same window.
        for (Step step : {Step::LoadStep, Step::StartGame, Step::Move, Step::Cancel}) {
            const bool broken = step == c.at;
            // The file is broken just before the step and repaired right after it, so the next
            // step shows whether the board recovers.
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
                    EXPECT_TRUE(drag(from, to));
                    EXPECT_EQ(code(to), mover) << "the move is made though a picture is missing";
                    break;
                case Step::Cancel:
                    cancel();
                    EXPECT_EQ(code(from), mover);
                    break;
            }
            const QStringList messages = takeMessages();
            // A move and a cancel are chosen to show this picture. The two earlier steps use the
            // six starting pictures, so a broken king's picture must go unnoticed there.
            const bool needed =
                step == Step::Move || step == Step::Cancel || starting.contains(image);
            if (broken && needed) {
                // One message is expected however many cells need the file: YellowB.bmp stands on
                // eight squares at the start, and the player is told once.
                ASSERT_EQ(messages.size(), 1);
                EXPECT_TRUE(
                    messages[0].contains("The picture file " + image + " could not be shown"))
                    << messages[0].toStdString();
                if (step == Step::Move) {
                    // The cell must end up without a picture. Keeping the old one would show a
                    // position that no longer holds.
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
                m_form->loadCellPicture(from, image.toStdString());
            }
        }
        expectTheBoardStillPlays();
    }
}

// Three kinds of damage at four steps give 12 cases, each of which goes through all the pictures.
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

// ---------------------------------------------------------------------------
// Places the program cannot write. CI runs as root, where permission bits stop
// nothing: as root, these tests run themselves again as an unprivileged user.

// True when the running test was handed to a copy of this program run as the
// user "nobody" (or skipped); the caller then returns.
bool handedToUnprivilegedUser()
{
    // GTEST_SKIP returns from the function it stands in, here just the lambda. The return true
    // after each call is what makes the calling test stop.
    const auto skip = [](const char* why) { GTEST_SKIP() << why; };
#ifndef __linux__
    skip("needs POSIX users and permissions");
    return true;
#else
    // This also ends the hand-over: the copy runs as another user, gets false here and goes on to
    // the test's own body.
    if (geteuid() != 0)
        return false;  // permission bits hold for this user already
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        skip(
            "running as root and setpriv (util-linux) is not installed, so no permission "
            "could stop a write");
        return true;
    }
    // A copy of this program and its pictures that the unprivileged user may
    // run, wherever the build lies.
    QTemporaryDir copy;
    // The pictures go beside the copied program because PictureFolder looks for them in the
    // running program's folder.
    const QString program = QDir(copy.path()).filePath(QStringLiteral("gui_fault_tests"));
    EXPECT_TRUE(QFile::copy(QStringLiteral("/proc/self/exe"), program));
    for (const QString& name : imageNames())
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name),
                    QDir(copy.path()).filePath(name));
    // A QTemporaryDir is private to its owner at first, so the other user could not enter it
    // without this.
    setMode(copy.path(), kOpenFolder);
    setMode(program, kOpenFolder);

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The filter names the running test exactly, parameter suffix included, so the child runs this
    // one case.
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), program,
                          QStringLiteral("--gtest_filter=%1.%2")
                              .arg(QString::fromLatin1(test->test_suite_name()),
                                   QString::fromLatin1(test->name()))});
    // Waits up to 50 seconds. The child's output goes into each failure message below, since its
    // own failures are otherwise not seen here.
    const bool finished = child.waitForFinished(50000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    // An exit code of 0 is not enough by itself: a skipped test, or a filter that matches nothing,
    // gives 0 as well.
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The case really ran there, and was not skipped.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test.")) &&
                !output.contains(QStringLiteral("[  SKIPPED ]")))
        << output.toStdString();
    return true;
#endif
}

TEST_F(BoardTest, AReadOnlyProgramFolderKeepsTheJournalInTheDataFolderAndTheGamePlays)
{
    if (handedToUnprivilegedUser())
        return;
    QTemporaryDir data;
    // Must be set before userDataFolder() is asked. The assertion below stops the test if the
    // folder still lies outside the temporary one, so that the real user's data is not touched.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString dataFolder = toText(userDataFolder());
    ASSERT_TRUE(dataFolder.startsWith(data.path())) << dataFolder.toStdString();
    setMode(m_folder.path(), kReadOnlyFolder);
    // Hidden files are included so that a leftover temporary file would be noticed when the list
    // is compared at the end.
    const QStringList programFiles = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(QFile(m_folder.file("probe")).open(QIODevice::WriteOnly)) << "still writable";

    const std::filesystem::path chosen = testing::placeOf(
        chooseJournalPlace(test::diskFiles(), toPath(m_folder.path()), userDataFolder()));
    EXPECT_EQ(chosen,
              std::filesystem::path(QDir(dataFolder).filePath("LastMove.dat").toStdString()));
    useJournal(QString::fromStdString(chosen.string()));

    openBoard();
    startGame();
    // The two men approach each other: Yellow goes from 9 over 18 to 27, White from 54 over 45 to
    // 36, which puts them next to each other on a diagonal.
    for (auto [from, to] : {std::pair{9, 18}, {54, 45}, {18, 27}, {45, 36}})
        EXPECT_TRUE(drag(from, to));
    EXPECT_TRUE(drag(27, 36));  // Yellow takes the White man in two drags
    EXPECT_TRUE(drag(36, 45));
    EXPECT_EQ(code(36), kEmpty);
    // One cancel takes back both drags of the capture: the Yellow man returns from 45 to 27 and
    // the White man reappears on 36.
    cancel();
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(code(27), kYellowManB);
    EXPECT_EQ(code(36), kWhiteManB);
    EXPECT_EQ(code(45), kEmpty);
    expectCellsShowTheirNames();
    // Three drags make 40 lines in the hostile journal test; these six, with the cancel after
    // them, make 64.
    EXPECT_EQ(journalLines(m_journal).size(), 64u);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), programFiles);
    // The environment belongs to the whole process, so later tests would otherwise inherit a
    // folder that is about to vanish.
    qunsetenv("XDG_DATA_HOME");
}

enum class Unwritable { DiskFull, FolderMadeReadOnly, NoWritablePlace };

struct UnwritableCase {
    const char* name;
    Unwritable kind;
    const char* reason;  // the system's words
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableJournal : public BoardTest, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    // What stands on disk in the journal's place.
    QByteArray journalState() const
    {
        // The link is recognised before anything is read. Reading through a link to /dev/full
        // would yield zero bytes without end.
        const QFileInfo info(m_journal);
        if (info.isSymLink())
            return "link to " + QFile::encodeName(info.symLinkTarget());
        if (!info.exists())
            return "missing";
        return readAll(m_journal);
    }
    // Compares all four columns, since a half-finished step could change one of them and leave the
    // others.
    bool sameTable(const SquareTable& t) const
    {
        const SquareTable& now = m_app.state.table;
        return now.squareNo == t.squareNo && now.squareColor == t.squareColor &&
               now.pieceCode == t.pieceCode && now.imageName == t.imageName;
    }
    void expectOneMessageNamingTheJournal(const char* reason)
    {
        const QStringList messages = takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(m_journal)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(reason))) << messages[0].toStdString();
    }
};

TEST_P(UnwritableJournal, RefusesTheDropAndStartGameAndKeepsEverythingAsItWas)
{
    if (handedToUnprivilegedUser())
        return;
    const UnwritableCase& c = GetParam();
    // Declared before the guard below, so it is destroyed after it: the folder is writable again
    // by the time it is removed.
    QTemporaryDir journalFolder;
    // Writable again at the end, however the test ends, so it can be removed.
    const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> reopen(
        &journalFolder, [](QTemporaryDir* dir) { setMode(dir->path(), kOpenFolder); });
    if (c.kind == Unwritable::NoWritablePlace) {
        // Both candidate places are closed before the choice is made, so chooseJournalPlace() has
        // to answer with a problem instead of a path.
        setMode(m_folder.path(), kReadOnlyFolder);
        setMode(journalFolder.path(), kReadOnlyFolder);
        const auto place =
            chooseJournalPlace(test::diskFiles(), toPath(m_folder.path()),
                               toPath(QDir(journalFolder.path()).filePath("Orvane")));
        EXPECT_TRUE(testing::placeOf(place).empty()) << testing::placeOf(place).string();
        useJournal(QString());
        // The reason is kept in the state so that Start Game can show it to the player later, when
        // there is no path to try.
        m_app.state.noJournalReason = testing::problemOf(place);
        openBoard();
    } else {
        useJournal(QDir(journalFolder.path()).filePath("LastMove.dat"));
        openBoard();
        startGame();
        ASSERT_TRUE(drag(9, 18));
        ASSERT_EQ(takeMessages(), QStringList());
        if (c.kind == Unwritable::DiskFull) {
            QFile::remove(m_journal);
            // /dev/full can be opened, but a write to it fails for lack of space, so the failure
            // comes at the write and not at the opening.
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), m_journal));
        } else {
            // Both are closed: the file's mode stops a write into it, and the folder's mode stops
            // a new file from being made beside it or put in its place.
            setMode(m_journal, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            setMode(journalFolder.path(), kReadOnlyFolder);
        }
    }

    // Everything is recorded after the failure has been arranged and before the first attempt, so
    // both attempts are measured against the same state.
    const QByteArray journalBefore = journalState();
    const SquareTable tableBefore = m_app.state.table;
    const std::vector<QImage> shownBefore = allShown();
    const std::vector<bool> visibleBefore = allVisible();
    // Without a journal no game was started, so there is no position from which to drop a man.
    if (c.kind != Unwritable::NoWritablePlace) {
        SCOPED_TRACE("a drop");
        // True here says that the cell took the drop. The move itself is refused, as the unchanged
        // table shows.
        EXPECT_TRUE(drag(54, 45));
        expectOneMessageNamingTheJournal(c.reason);
        EXPECT_TRUE(sameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(allShown() == shownBefore);
        EXPECT_EQ(journalState(), journalBefore);
    }
    {
        SCOPED_TRACE("Start Game");
        // A successful start leaves the status line empty, so this word tells whether a refused
        // start stopped before touching it.
        m_form->setStatusLine("kept");
        startGame();
        expectOneMessageNamingTheJournal(c.reason);
        EXPECT_TRUE(sameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(allShown() == shownBefore);
        // In the case without a journal the cells are still hidden from the load step, and the
        // refused start must not reveal them.
        EXPECT_EQ(allVisible(), visibleBefore);
        EXPECT_EQ(m_form->findChild<QLabel*>("statusLine")->text(), "kept");
        EXPECT_EQ(journalState(), journalBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    journal, UnwritableJournal,
    ::testing::Values(UnwritableCase{"DiskFull", Unwritable::DiskFull, "No space left on device"},
                      UnwritableCase{"FolderMadeReadOnly", Unwritable::FolderMadeReadOnly,
                                     "Permission denied"},
                      // The data folder cannot be made either: there is no journal.
                      UnwritableCase{"NoWritablePlace", Unwritable::NoWritablePlace,
                                     "Moves cannot be recorded: neither the program's folder "}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------
// One whole run of the program, every window opened and closed: the case the
// memory checker runs.

TEST(WholeRun, EveryWindowOpensAndClosesAroundAGame)
{
    testing::TestApp app;
    auto frame = std::make_unique<MainFrame>(app.context);
    frame->show();
    // Several windows have an action of the same name, such as exitAction, so the search stays
    // with the owner's direct children. Closed windows are deleted later through the event queue,
    // and no event loop runs here; the pending deletions are sent by hand so that loadedWindow()
    // is up to date afterwards.
    const auto command = [&](QObject* owner, const char* name) {
        auto* action =
            owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto loaded = [&](WindowId id) { return frame->loadedWindow(id); };
    ASSERT_NE(loaded(WindowId::WelcomeScreen), nullptr);

    command(frame.get(), "helpAction");
    ASSERT_NE(loaded(WindowId::InfoScreen), nullptr);
    command(loaded(WindowId::InfoScreen), "exitAction");
    EXPECT_EQ(loaded(WindowId::InfoScreen), nullptr);

    command(frame.get(), "startAction");
    // The cast gives null if another kind of window was opened, which the next line catches.
    auto* board = qobject_cast<BoardWindow*>(loaded(WindowId::BoardWindow));
    ASSERT_NE(board, nullptr);
    const auto drag = [&](int from, int to) {
        EXPECT_TRUE(deliverCellDrag(board->cell(to), from));
    };
    const auto code = [&](int cell) { return app.state.table.pieceCode[cell].numberOrZero(); };
    QTest::mouseClick(board->findChild<QPushButton*>("startGameButton"), Qt::LeftButton);
    drag(9, 18);
    drag(54, 45);
    drag(18, 27);
    drag(45, 36);
    drag(27, 36);  // a capture in two drags
    drag(36, 45);
    drag(45, 63);  // onto the far row, taking the White man there
    drag(0, 0);    // the next drop on a B square crowns him
    // The man went 9, 18, 27, 36, 45, 63 and took White's men on 36 and 63 on the way.
    EXPECT_EQ(code(63), kYellowKingB);
    QTest::mouseClick(board->findChild<QPushButton*>("cancelLastMoveButton"), Qt::LeftButton);
    EXPECT_EQ(code(63), kWhiteManB);
    // The cancel undoes the crowning and the drags from 36 to 45 and from 45 to 63. The man is
    // back where the first drag of the capture had put him, and the White man on 36 stays taken.
    EXPECT_EQ(code(36), kYellowManB);
    // click() works on a button that is not visible, whereas a simulated mouse press needs the
    // widget on screen.
    board->findChild<QPushButton*>("matrixButton")->click();  // the hidden diagnostics
    board->findChild<QPushButton*>("journalButton")->click();

    command(board, "directionsAction");
    ASSERT_NE(loaded(WindowId::DirectionsScreen), nullptr);
    command(loaded(WindowId::DirectionsScreen), "exitAction");
    EXPECT_EQ(loaded(WindowId::DirectionsScreen), nullptr);
    // The window is deleted inside this call, so board and the two lambdas that use it must not be
    // used after it.
    command(board, "exitAction");
    EXPECT_EQ(loaded(WindowId::BoardWindow), nullptr);

    command(frame.get(), "aboutAction");
    ASSERT_NE(loaded(WindowId::AboutBox), nullptr);
    // The about box takes the welcome screen's place, and closing it brings the welcome screen
    // back.
    EXPECT_EQ(loaded(WindowId::WelcomeScreen), nullptr);
    QTest::mouseClick(loaded(WindowId::AboutBox)->findChild<QPushButton*>("okButton"),
                      Qt::LeftButton);
    // The box was closed by a mouse click and not through command(), so its deletion has to be
    // sent here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded(WindowId::AboutBox), nullptr);
    ASSERT_NE(loaded(WindowId::WelcomeScreen), nullptr);

    command(frame.get(), "exitAction");
    for (WindowId id : {WindowId::WelcomeScreen, WindowId::BoardWindow, WindowId::InfoScreen,
                        WindowId::DirectionsScreen, WindowId::AboutBox})
        EXPECT_EQ(loaded(id), nullptr);
    // Holds for the whole run, the two diagnostic buttons included.
    EXPECT_EQ(app.messages.messages, QStringList());
    // The frame goes before app, whose context it uses. Sending the remaining deletions afterwards
    // keeps the memory checker from reporting windows still waiting in the queue.
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orvane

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

#include "board/form1.h"
#include "board/image_files.h"
#include "board/image_loader.h"
#include "board/picture_cell.h"
#include "journal/journal_location.h"
#include "shell/mdiform1.h"
#include "tests/gui_test_support.h"

namespace orvane {
namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList ImageNames()
{
    QStringList names;
    for (std::string_view name : kImageFiles)
        names << Q(name);
    return names;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Lines as the journal writes them.
QByteArray CrLfLines(const std::vector<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::vector<QByteArray> JournalLines(const QString& path)
{
    std::vector<QByteArray> lines;
    for (const QByteArray& line : ReadAll(path).split('\n'))
        lines.push_back(line.endsWith('\r') ? line.chopped(1) : line);
    if (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

void SetMode(const QString& path, QFile::Permissions mode)
{
    QFile::setPermissions(path, mode);
}

constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner;

// A program folder of its own: copies of the ten pictures, deep enough in a
// temporary tree that names climbing out of it land on decoys inside the tree.
class ProgramFolder {
public:
    ProgramFolder()
    {
        QDir root(m_root.path());
        root.mkpath(QStringLiteral("x/prog"));
        root.mkpath(QStringLiteral("etc"));
        m_path = root.filePath(QStringLiteral("x/prog"));
        for (const QString& name : ImageNames())
            Repair(name);
    }
    ~ProgramFolder() { SetMode(m_path, kOpenFolder); }

    const QString& Path() const { return m_path; }
    QString Root() const { return m_root.path(); }
    QString File(const QString& name) const { return QDir(m_path).filePath(name); }

    enum class Damage { Missing, ZeroBytes, NotABitmap };
    void Break(const QString& name, Damage damage) const
    {
        QFile::remove(File(name));
        if (damage == Damage::ZeroBytes)
            WriteAll(File(name), QByteArray());
        else if (damage == Damage::NotABitmap)
            WriteAll(File(name), "This is no picture, only a few words.\n");
    }
    void Repair(const QString& name) const
    {
        QFile::remove(File(name));
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name), File(name));
    }

private:
    QTemporaryDir m_root;
    QString m_path;
};

using testing::DeliverCellDrag;
using testing::NullNavigator;

// The board window alone, on a program folder of its own with the journal in it.
class BoardTest : public ::testing::Test {
protected:
    BoardTest()
    {
        m_app.Context.ProgramFolder = m_folder.Path();
        UseJournal(m_folder.File(QStringLiteral("LastMove.dat")));
    }

    void UseJournal(const QString& path)
    {
        m_journal = path;
        m_app.State.JournalPath = path.toStdString();
    }
    void OpenBoard()
    {
        m_form = std::make_unique<Form1>(m_app.Context, m_navigator);
        m_form->show();
        m_form->RunLoadStep();
    }
    void Click(const char* button) const
    {
        m_form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    void StartGame() const { Click("Command1"); }
    void Cancel() const { Click("Command6"); }
    bool Drag(int from, int to) const { return DeliverCellDrag(m_form->Picture1(to), from); }

    QStringList TakeMessages()
    {
        QStringList messages = m_app.Messages.Messages;
        m_app.Messages.Messages.clear();
        return messages;
    }
    std::int64_t Code(int cell) const { return m_app.State.Table.PieceCode[cell].NumberOrZero(); }
    QImage Shown(int cell) const { return m_form->Picture1(cell)->Picture().toImage(); }
    std::vector<QImage> AllShown() const
    {
        std::vector<QImage> images;
        for (int n = 0; n < kBoardCells; ++n)
            images.push_back(Shown(n));
        return images;
    }
    std::vector<bool> AllVisible() const
    {
        std::vector<bool> visible;
        for (int n = 0; n < kPictureCells; ++n)
            visible.push_back(m_form->Picture1(n)->isVisible());
        return visible;
    }
    QImage Picture(const std::string& name) const
    {
        return ImageLoader(m_folder.Path()).Load(name).Picture.toImage();
    }

    // Every board cell shows the picture its table entry names.
    void ExpectCellsShowTheirNames() const
    {
        for (int n = 0; n < kBoardCells; ++n) {
            const std::string name = m_app.State.Table.ImageName[n].TextOrEmpty();
            const QImage expected = Picture(name);
            ASSERT_FALSE(expected.isNull()) << "cell " << n << " names " << name;
            EXPECT_EQ(Shown(n), expected) << "cell " << n << " named " << name;
        }
    }

    // A game still plays and cancels in this window.
    void ExpectTheBoardStillPlays()
    {
        SCOPED_TRACE("the board still plays");
        StartGame();
        EXPECT_TRUE(Drag(9, 18));
        EXPECT_EQ(Code(18), kYellowManB);
        Cancel();
        EXPECT_EQ(Code(9), kYellowManB);
        EXPECT_EQ(Code(18), kEmpty);
        EXPECT_EQ(TakeMessages(), QStringList());
        ExpectCellsShowTheirNames();
    }

    testing::TestApp m_app;
    ProgramFolder m_folder;
    NullNavigator m_navigator;
    QString m_journal;
    std::unique_ptr<Form1> m_form;
};

#ifdef __linux__
// The files opened inside a few folders, as the kernel reports them.
class FileOpenWatch {
public:
    explicit FileOpenWatch(const QStringList& folders)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders) {
            const int watch =
                m_fd < 0 ? -1 : inotify_add_watch(m_fd, QFile::encodeName(folder), IN_OPEN);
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

    bool Works() const { return m_fd >= 0 && m_ok; }

    // The files opened since the last call, folders left out.
    QStringList Take()
    {
        QStringList files;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->mask & IN_Q_OVERFLOW)
                    files << QStringLiteral("<lost events>");
                else if (!(event->mask & IN_ISDIR) && event->len > 0)
                    files << QDir(m_folders[event->wd]).filePath(QFile::decodeName(event->name));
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
    const char* Name;
    // Turns the journal of the game (40 lines; the last two records pair)
    // into what lies on disk.
    std::function<void(std::vector<QByteArray>& lines, const QString& journal)> Damage;
    Outcome Expected;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.Name;
}

auto Line(std::size_t index, QByteArray text)
{
    return [index, text](std::vector<QByteArray>& lines, const QString& journal) {
        lines.at(index) = text;
        WriteAll(journal, CrLfLines(lines));
    };
}

auto Bytes(QByteArray bytes)
{
    return [bytes](std::vector<QByteArray>&, const QString& journal) { WriteAll(journal, bytes); };
}

class HostileJournal : public BoardTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileJournal, IsReadByTheRulesOrRefusedAndOpensNoOtherFile)
{
#ifndef __linux__
    GTEST_SKIP() << "watches file opens with inotify";
#else
    const HostileCase& c = GetParam();
    // Decoys: real pictures under names that are not the game's, and a file
    // where "../../etc/passwd" leads from the program folder.
    ASSERT_TRUE(QFile::copy(m_folder.File("WhiteB.bmp"), m_folder.File("notes.bmp")));
    ASSERT_TRUE(WriteAll(QDir(m_folder.Root()).filePath("etc/passwd"), "root:x:0:0::/:/bin/sh\n"));
    FileOpenWatch opened({m_folder.Root(), QDir(m_folder.Root()).filePath("etc"),
                          QDir(m_folder.Root()).filePath("x"), m_folder.Path()});
    ASSERT_TRUE(opened.Works());

    OpenBoard();
    StartGame();
    ASSERT_TRUE(Drag(54, 45));
    const SquareTable beforeYellowMoves = m_app.State.Table;
    ASSERT_TRUE(Drag(9, 18));
    ASSERT_TRUE(Drag(11, 20));
    std::vector<QByteArray> lines = JournalLines(m_journal);
    ASSERT_EQ(lines.size(), 40u);
    ASSERT_EQ(TakeMessages(), QStringList());
    c.Damage(lines, m_journal);

    const SquareTable before = m_app.State.Table;
    const std::vector<QImage> shownBefore = AllShown();
    Cancel();
    const QStringList messages = TakeMessages();

    switch (c.Expected) {
        case Outcome::NothingToCancel:
            EXPECT_EQ(messages, QStringList{"Cancel Not Now Posible"});
            break;
        case Outcome::Refused:
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(m_journal)) << messages[0].left(300).toStdString();
            break;
        case Outcome::Restored:
            EXPECT_EQ(messages, QStringList());
            for (int cell : {9, 11})
                EXPECT_EQ(Code(cell), kYellowManB) << cell;
            for (int cell : {18, 20})
                EXPECT_EQ(Code(cell), kEmpty) << cell;
            EXPECT_EQ(m_app.State.Table.PieceCode, beforeYellowMoves.PieceCode);
            ExpectCellsShowTheirNames();
            break;
    }
    if (c.Expected != Outcome::Restored) {
        EXPECT_EQ(m_app.State.Table.PieceCode, before.PieceCode);
        EXPECT_EQ(m_app.State.Table.ImageName, before.ImageName);
        EXPECT_TRUE(AllShown() == shownBefore) << "a refused cancel changed a picture";
    }
    Click("Command5");  // the journal dump reads it too
    TakeMessages();

    // Only the ten pictures and the journal were ever opened in the tree.
    QStringList allowed{m_journal, m_journal + ".new"};
    for (const QString& name : ImageNames())
        allowed << m_folder.File(name);
    const QStringList files = opened.Take();
    EXPECT_TRUE(files.contains(m_folder.File("YellowB.bmp"))) << "the watch saw no picture read";
    for (const QString& file : files)
        EXPECT_TRUE(allowed.contains(file)) << "opened " << file.toStdString();

    if (QFileInfo(m_journal).isDir()) {
        // No game can be recorded there either; the player removes the folder.
        StartGame();
        const QStringList refused = TakeMessages();
        ASSERT_EQ(refused.size(), 1);
        EXPECT_TRUE(refused[0].contains(m_journal)) << refused[0].toStdString();
        EXPECT_TRUE(AllShown() == shownBefore);
        QDir(m_journal).removeRecursively();
    }
    ExpectTheBoardStillPlays();
#endif
}

std::vector<HostileCase> HostileCases()
{
    const QByteArray megabyte(1 << 20, 'A');
    std::mt19937 random(7);
    QByteArray noise;
    for (int line = 0; line < 48; ++line) {
        noise += char('a' + line % 26);
        for (int i = 0; i < 30; ++i) {
            const char byte = static_cast<char>(random() % 256);
            noise += byte == '\n' ? '\x80' : byte;
        }
        noise += "\r\n";
    }
    return {
        {"AFolder",
         [](auto&, const QString& journal) {
             QFile::remove(journal);
             QDir().mkdir(journal);
         },
         Outcome::Refused},
        {"Empty", Bytes(QByteArray()), Outcome::NothingToCancel},
        {"SingleByte", Bytes("7"), Outcome::NothingToCancel},
        {"RecordCutShort",
         [](auto& lines, const QString& journal) {
             lines.resize(35);
             WriteAll(journal, CrLfLines(lines));
         },
         Outcome::Refused},
        {"CrLfAndLfMixed",
         [](auto& lines, const QString& journal) {
             QByteArray bytes;
             for (std::size_t i = 0; i < lines.size(); ++i)
                 bytes += lines[i] + (i % 2 == 0 ? "\n" : "\r\n");
             WriteAll(journal, bytes);
         },
         Outcome::Restored},
        {"MegabyteLine", Line(33, megabyte), Outcome::Refused},
        {"BytesThatAreNotText", Bytes(noise), Outcome::Refused},
        {"CellField71", Line(32, " 71 "), Outcome::Refused},
        {"CellFieldMinusOne", Line(36, "-1 "), Outcome::Refused},
        {"CellField2147483648", Line(32, " 2147483648 "), Outcome::Refused},
        {"CellField9x", Line(36, "9x"), Outcome::Refused},
        {"ImageNameClimbingToEtcPasswd", Line(33, "../../etc/passwd"), Outcome::Refused},
        {"ImageNameOfAFolder", Line(37, "board3.bmp/.."), Outcome::Refused},
        {"ImageNameOfAnotherFileInTheFolder", Line(33, "notes.bmp"), Outcome::Refused},
        {"ImageNameOfTheJournal", Line(37, "LastMove.dat"), Outcome::Refused},
        {"PairedRecordClimbingToEtcPasswd", Line(25, "../../etc/passwd"), Outcome::Refused},
        {"ImageNameInAnotherLetterCase", Line(25, "YELLOWB.BMP"), Outcome::Restored},
    };
}

INSTANTIATE_TEST_SUITE_P(Journal, HostileJournal, ::testing::ValuesIn(HostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.Name);
                         });

// ---------------------------------------------------------------------------
// A picture file missing or damaged when a step needs it.

enum class Step { LoadStep, StartGame, Move, Cancel };
using Damage = ProgramFolder::Damage;

struct PictureCase {
    Damage Kind;
    Step At;
};

std::string PictureCaseName(const ::testing::TestParamInfo<PictureCase>& info)
{
    static const char* kinds[] = {"Missing", "ZeroBytes", "NotABitmap"};
    static const char* steps[] = {"AtTheLoadStep", "AtStartGame", "AtAMove", "AtCancel"};
    return std::string(kinds[static_cast<int>(info.param.Kind)]) +
           steps[static_cast<int>(info.param.At)];
}

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << static_cast<int>(c.Kind) << "/" << static_cast<int>(c.At);
}

class BrokenPicture : public BoardTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(BrokenPicture, IsNamedInAMessageAndTheBoardStaysUsable)
{
    const PictureCase& c = GetParam();
    const QStringList starting{"board3.bmp",  "board2.bmp", "YellowB.bmp",
                               "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};
    for (const QString& image : ImageNames()) {
        SCOPED_TRACE(image.toStdString());
        m_app.State = Module1();
        UseJournal(m_journal);
        m_form.reset();

        // A move that shows the picture: an empty square's picture appears on
        // the cell left behind, a piece's on the cell it moves to. Cancel shows
        // them the other way round.
        int from = 9, to = 18, code = kYellowManB;
        if (image == "board2.bmp") {
            from = 8, to = 17, code = kYellowManR;
        } else if (image != "board3.bmp") {
            for (int k = 1; k <= 8; ++k)
                if (Q(PieceImage(k)) == image)
                    code = k;
            const bool onB = code <= kWhiteKingB;
            from = onB ? 18 : 19;
            to = onB ? 27 : 28;
        }
        const int showsAfterMove = image.startsWith("board") ? from : to;
        const int showsAfterCancel = image.startsWith("board") ? to : from;

        for (Step step : {Step::LoadStep, Step::StartGame, Step::Move, Step::Cancel}) {
            const bool broken = step == c.At;
            if (broken)
                m_folder.Break(image, c.Kind);
            switch (step) {
                case Step::LoadStep:
                    OpenBoard();
                    break;
                case Step::StartGame:
                    StartGame();
                    break;
                case Step::Move:
                    EXPECT_TRUE(Drag(from, to));
                    EXPECT_EQ(Code(to), code) << "the move is made though a picture is missing";
                    break;
                case Step::Cancel:
                    Cancel();
                    EXPECT_EQ(Code(from), code);
                    break;
            }
            const QStringList messages = TakeMessages();
            const bool needed =
                step == Step::Move || step == Step::Cancel || starting.contains(image);
            if (broken && needed) {
                ASSERT_EQ(messages.size(), 1);
                EXPECT_TRUE(
                    messages[0].contains("The picture file " + image + " could not be shown"))
                    << messages[0].toStdString();
                if (step == Step::Move) {
                    EXPECT_TRUE(Shown(showsAfterMove).isNull());
                }
                if (step == Step::Cancel) {
                    EXPECT_TRUE(Shown(showsAfterCancel).isNull());
                }
            } else {
                EXPECT_EQ(messages, QStringList());
            }
            if (broken)
                m_folder.Repair(image);

            if (step == Step::StartGame && !image.startsWith("board")) {
                // The moving piece, set on its square as the game would have.
                m_app.State.Table.PieceCode[from] = CellValue::Number(code);
                m_app.State.Table.ImageName[from] = CellValue::Text(image.toStdString());
                m_form->LoadCellPicture(from, image.toStdString());
            }
        }
        ExpectTheBoardStillPlays();
    }
}

std::vector<PictureCase> PictureCases()
{
    std::vector<PictureCase> cases;
    for (Damage kind : {Damage::Missing, Damage::ZeroBytes, Damage::NotABitmap})
        for (Step step : {Step::LoadStep, Step::StartGame, Step::Move, Step::Cancel})
            cases.push_back({kind, step});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pictures, BrokenPicture, ::testing::ValuesIn(PictureCases()),
                         PictureCaseName);

// ---------------------------------------------------------------------------
// Places the program cannot write. CI runs as root, where permission bits stop
// nothing: as root, these tests run themselves again as an unprivileged user.

// True when the running test was handed to a copy of this program run as the
// user "nobody" (or skipped); the caller then returns.
bool HandedToUnprivilegedUser()
{
    const auto skip = [](const char* why) { GTEST_SKIP() << why; };
#ifndef __linux__
    skip("needs POSIX users and permissions");
    return true;
#else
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
    const QString program = QDir(copy.path()).filePath(QStringLiteral("gui_fault_tests"));
    EXPECT_TRUE(QFile::copy(QStringLiteral("/proc/self/exe"), program));
    for (const QString& name : ImageNames())
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name),
                    QDir(copy.path()).filePath(name));
    SetMode(copy.path(), kOpenFolder);
    SetMode(program, kOpenFolder);

    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), program,
                          QStringLiteral("--gtest_filter=%1.%2")
                              .arg(QString::fromLatin1(test->test_suite_name()),
                                   QString::fromLatin1(test->name()))});
    const bool finished = child.waitForFinished(50000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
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
    if (HandedToUnprivilegedUser())
        return;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(dataFolder.startsWith(data.path())) << dataFolder.toStdString();
    SetMode(m_folder.Path(), kReadOnlyFolder);
    const QStringList programFiles = QDir(m_folder.Path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(QFile(m_folder.File("probe")).open(QIODevice::WriteOnly)) << "still writable";

    const std::filesystem::path chosen = ChooseJournalPath(m_folder.Path());
    EXPECT_EQ(chosen,
              std::filesystem::path(QDir(dataFolder).filePath("LastMove.dat").toStdString()));
    UseJournal(QString::fromStdString(chosen.string()));

    OpenBoard();
    StartGame();
    for (auto [from, to] : {std::pair{9, 18}, {54, 45}, {18, 27}, {45, 36}})
        EXPECT_TRUE(Drag(from, to));
    EXPECT_TRUE(Drag(27, 36));  // Yellow takes the White man in two drags
    EXPECT_TRUE(Drag(36, 45));
    EXPECT_EQ(Code(36), kEmpty);
    Cancel();
    EXPECT_EQ(TakeMessages(), QStringList());
    EXPECT_EQ(Code(27), kYellowManB);
    EXPECT_EQ(Code(36), kWhiteManB);
    EXPECT_EQ(Code(45), kEmpty);
    ExpectCellsShowTheirNames();
    EXPECT_EQ(JournalLines(m_journal).size(), 64u);
    EXPECT_EQ(QDir(m_folder.Path()).entryList(QDir::Files | QDir::Hidden), programFiles);
    qunsetenv("XDG_DATA_HOME");
}

enum class Unwritable { DiskFull, FolderMadeReadOnly, NoWritablePlace };

struct UnwritableCase {
    const char* Name;
    Unwritable Kind;
    const char* Reason;  // the system's words
};

void PrintTo(const UnwritableCase& c, std::ostream* out)
{
    *out << c.Name;
}

class UnwritableJournal : public BoardTest, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    // What stands on disk in the journal's place.
    QByteArray JournalState() const
    {
        const QFileInfo info(m_journal);
        if (info.isSymLink())
            return "link to " + QFile::encodeName(info.symLinkTarget());
        if (!info.exists())
            return "missing";
        return ReadAll(m_journal);
    }
    bool SameTable(const SquareTable& t) const
    {
        const SquareTable& now = m_app.State.Table;
        return now.SquareNo == t.SquareNo && now.SquareColor == t.SquareColor &&
               now.PieceCode == t.PieceCode && now.ImageName == t.ImageName;
    }
    void ExpectOneMessageNamingTheJournal(const char* reason)
    {
        const QStringList messages = TakeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(m_journal)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(reason))) << messages[0].toStdString();
    }
};

TEST_P(UnwritableJournal, RefusesTheDropAndStartGameAndKeepsEverythingAsItWas)
{
    if (HandedToUnprivilegedUser())
        return;
    const UnwritableCase& c = GetParam();
    QTemporaryDir journalFolder;
    // Writable again at the end, however the test ends, so it can be removed.
    const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> reopen(
        &journalFolder, [](QTemporaryDir* dir) { SetMode(dir->path(), kOpenFolder); });
    if (c.Kind == Unwritable::NoWritablePlace) {
        SetMode(m_folder.Path(), kReadOnlyFolder);
        SetMode(journalFolder.path(), kReadOnlyFolder);
        UseJournal(QString::fromStdString(
            ChooseJournalPath(m_folder.Path(), QDir(journalFolder.path()).filePath("Orvane"))
                .string()));
        EXPECT_TRUE(m_journal.startsWith(journalFolder.path())) << m_journal.toStdString();
        OpenBoard();
    } else {
        UseJournal(QDir(journalFolder.path()).filePath("LastMove.dat"));
        OpenBoard();
        StartGame();
        ASSERT_TRUE(Drag(9, 18));
        ASSERT_EQ(TakeMessages(), QStringList());
        if (c.Kind == Unwritable::DiskFull) {
            QFile::remove(m_journal);
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), m_journal));
        } else {
            SetMode(m_journal, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            SetMode(journalFolder.path(), kReadOnlyFolder);
        }
    }

    const QByteArray journalBefore = JournalState();
    const SquareTable tableBefore = m_app.State.Table;
    const std::vector<QImage> shownBefore = AllShown();
    const std::vector<bool> visibleBefore = AllVisible();
    if (c.Kind != Unwritable::NoWritablePlace) {
        SCOPED_TRACE("a drop");
        EXPECT_TRUE(Drag(54, 45));
        ExpectOneMessageNamingTheJournal(c.Reason);
        EXPECT_TRUE(SameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(AllShown() == shownBefore);
        EXPECT_EQ(JournalState(), journalBefore);
    }
    {
        SCOPED_TRACE("Start Game");
        m_form->SetLabel5("kept");
        StartGame();
        ExpectOneMessageNamingTheJournal(c.Reason);
        EXPECT_TRUE(SameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(AllShown() == shownBefore);
        EXPECT_EQ(AllVisible(), visibleBefore);
        EXPECT_EQ(m_form->findChild<QLabel*>("Label5")->text(), "kept");
        EXPECT_EQ(JournalState(), journalBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Journal, UnwritableJournal,
    ::testing::Values(UnwritableCase{"DiskFull", Unwritable::DiskFull, "No space left on device"},
                      UnwritableCase{"FolderMadeReadOnly", Unwritable::FolderMadeReadOnly,
                                     "Permission denied"},
                      // The data folder cannot be made, so the journal's folder is missing.
                      UnwritableCase{"NoWritablePlace", Unwritable::NoWritablePlace,
                                     "No such file or directory (the folder "}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) {
        return std::string(info.param.Name);
    });

// ---------------------------------------------------------------------------
// One whole run of the program, every window opened and closed: the case the
// memory checker runs.

TEST(WholeRun, EveryWindowOpensAndClosesAroundAGame)
{
    testing::TestApp app;
    auto frame = std::make_unique<MDIForm1>(app.Context);
    frame->show();
    const auto command = [&](QObject* owner, const char* name) {
        auto* action =
            owner->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto loaded = [&](WindowId id) { return frame->LoadedWindow(id); };
    ASSERT_NE(loaded(WindowId::FreeWelcome), nullptr);

    command(frame.get(), "mnuHelp");
    ASSERT_NE(loaded(WindowId::frmhelp), nullptr);
    command(loaded(WindowId::frmhelp), "mnuExit");
    EXPECT_EQ(loaded(WindowId::frmhelp), nullptr);

    command(frame.get(), "mnuStart");
    auto* board = qobject_cast<Form1*>(loaded(WindowId::Form1));
    ASSERT_NE(board, nullptr);
    const auto drag = [&](int from, int to) {
        EXPECT_TRUE(DeliverCellDrag(board->Picture1(to), from));
    };
    const auto code = [&](int cell) { return app.State.Table.PieceCode[cell].NumberOrZero(); };
    QTest::mouseClick(board->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    drag(9, 18);
    drag(54, 45);
    drag(18, 27);
    drag(45, 36);
    drag(27, 36);  // a capture in two drags
    drag(36, 45);
    drag(45, 63);  // onto the far row, taking the White man there
    drag(0, 0);    // the next drop on a B square crowns him
    EXPECT_EQ(code(63), kYellowKingB);
    QTest::mouseClick(board->findChild<QPushButton*>("Command6"), Qt::LeftButton);
    EXPECT_EQ(code(63), kWhiteManB);
    EXPECT_EQ(code(36), kYellowManB);
    board->findChild<QPushButton*>("Command7")->click();  // the hidden diagnostics
    board->findChild<QPushButton*>("Command5")->click();

    command(board, "mnuDir");
    ASSERT_NE(loaded(WindowId::frmHelp1), nullptr);
    command(loaded(WindowId::frmHelp1), "mnuExit");
    EXPECT_EQ(loaded(WindowId::frmHelp1), nullptr);
    command(board, "mnuExit");
    EXPECT_EQ(loaded(WindowId::Form1), nullptr);

    command(frame.get(), "mnuabout");
    ASSERT_NE(loaded(WindowId::frmAbout), nullptr);
    EXPECT_EQ(loaded(WindowId::FreeWelcome), nullptr);
    QTest::mouseClick(loaded(WindowId::frmAbout)->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loaded(WindowId::frmAbout), nullptr);
    ASSERT_NE(loaded(WindowId::FreeWelcome), nullptr);

    command(frame.get(), "mnuExit");
    for (WindowId id : {WindowId::FreeWelcome, WindowId::Form1, WindowId::frmhelp,
                        WindowId::frmHelp1, WindowId::frmAbout})
        EXPECT_EQ(loaded(id), nullptr);
    EXPECT_EQ(app.Messages.Messages, QStringList());
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace orvane

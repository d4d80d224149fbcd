// Places the program cannot write: a read-only program folder, a journal
// that cannot be written, and no writable place at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#ifdef __linux__
#include <unistd.h>
#endif

#include "journal/journal_location.h"
#include "tests/support/board_window_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

// Places the program cannot write. CI runs as root, where permission bits stop
// nothing: as root, these tests run themselves again as an unprivileged user.

// True when the running test was handed to a copy of this program run as the
// user "nobody" (or skipped); the caller then returns.
bool handedToUnprivilegedUser()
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
    for (const QString& name : imageNames())
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name),
                    QDir(copy.path()).filePath(name));
    setMode(copy.path(), kOpenFolder);
    setMode(program, kOpenFolder);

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
    // CTest takes a test whose output holds GoogleTest's mark of a skipped
    // test for skipped, failures and all: the child's mark is never passed on
    // as it stands, nor spelt out in a check's text.
    const QString skippedMark = QStringLiteral("[  SKIPPED") + QStringLiteral(" ]");
    const std::string shown =
        QString(output).replace(skippedMark, QStringLiteral("[ child skipped ]")).toStdString();
    EXPECT_TRUE(finished) << shown;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << shown;
    EXPECT_EQ(child.exitCode(), 0) << shown;
    // The case really ran there, and was not skipped.
    const bool ranThere =
        output.contains(QStringLiteral("[  PASSED  ] 1 test.")) && !output.contains(skippedMark);
    EXPECT_TRUE(ranThere) << shown;
    return true;
#endif
}

TEST_F(BoardWindowTest, AReadOnlyProgramFolderKeepsTheJournalInTheDataFolderAndTheGamePlays)
{
    if (handedToUnprivilegedUser())
        return;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString dataFolder = toText(userDataFolder());
    ASSERT_TRUE(dataFolder.startsWith(data.path())) << dataFolder.toStdString();
    setMode(m_folder.path(), kReadOnlyFolder);
    const QStringList programFiles = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    ASSERT_FALSE(QFile(m_folder.file("probe")).open(QIODevice::WriteOnly)) << "still writable";

    const std::filesystem::path chosen =
        placeOf(chooseJournalPlace(test::diskFiles(), toPath(m_folder.path()), userDataFolder()));
    EXPECT_EQ(chosen,
              std::filesystem::path(QDir(dataFolder).filePath("LastMove.dat").toStdString()));
    useJournal(QString::fromStdString(chosen.string()));

    openBoard();
    startGame();
    for (auto [from, to] : {std::pair{9, 18}, {54, 45}, {18, 27}, {45, 36}})
        EXPECT_TRUE(drag(*m_board, from, to));
    EXPECT_TRUE(drag(*m_board, 27, 36));  // Yellow takes the White man in two drags
    EXPECT_TRUE(drag(*m_board, 36, 45));
    EXPECT_EQ(code(36), kEmpty);
    cancel();
    EXPECT_EQ(takeMessages(), QStringList());
    EXPECT_EQ(code(27), kYellowManB);
    EXPECT_EQ(code(36), kWhiteManB);
    EXPECT_EQ(code(45), kEmpty);
    expectCellsShowTheirNames();
    EXPECT_EQ(journalLines().size(), 64u);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), programFiles);
    qunsetenv("XDG_DATA_HOME");
}

// Another program appends a record without its last line end while the game
// plays, and leaves the journal writable but not readable by the player: the
// game cannot tell whether its record would start on a line of its own, so
// the drop is refused with a message naming the journal and why, nothing is
// written, and the board stays as it was.
TEST_F(BoardWindowTest, AJournalThePlayerCannotReadRefusesTheDropAndTellsThePlayer)
{
    if (handedToUnprivilegedUser())
        return;
    openBoard();
    startGame();
    ASSERT_TRUE(drag(*m_board, 9, 18));
    ASSERT_EQ(takeMessages(), QStringList());
    {
        QFile journal(m_journal);
        ASSERT_TRUE(journal.open(QIODevice::Append));
        journal.write(" 54 \r\nWhiteB.bmp\r\n 5 \r\n 2 \r\n 45 \r\nboard3.bmp\r\n 5 \r\n 0 ");
    }
    const QByteArray before = readAll(m_journal);
    setMode(m_journal, QFile::WriteOwner);
    ASSERT_FALSE(QFile(m_journal).open(QIODevice::ReadOnly)) << "still readable";
    const std::vector<QImage> shownBefore = allShown();

    EXPECT_TRUE(drag(*m_board, 18, 27));
    const QStringList messages = takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(m_journal)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("its last byte could not be read")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Permission denied")))
        << messages[0].toStdString();
    EXPECT_TRUE(allShown() == shownBefore);
    setMode(m_journal, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readAll(m_journal), before);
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

class UnwritableJournal : public BoardWindowTest,
                          public ::testing::WithParamInterface<UnwritableCase> {
protected:
    // What stands on disk in the journal's place.
    QByteArray journalState() const
    {
        const QFileInfo info(m_journal);
        if (info.isSymLink())
            return "link to " + QFile::encodeName(info.symLinkTarget());
        if (!info.exists())
            return "missing";
        return readAll(m_journal);
    }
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
    QTemporaryDir journalFolder;
    // Writable again at the end, however the test ends, so it can be removed.
    const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir*)> reopen(
        &journalFolder, [](QTemporaryDir* dir) { setMode(dir->path(), kOpenFolder); });
    if (c.kind == Unwritable::NoWritablePlace) {
        setMode(m_folder.path(), kReadOnlyFolder);
        setMode(journalFolder.path(), kReadOnlyFolder);
        const auto place =
            chooseJournalPlace(test::diskFiles(), toPath(m_folder.path()),
                               toPath(QDir(journalFolder.path()).filePath("Orvane")));
        EXPECT_TRUE(placeOf(place).empty()) << placeOf(place).string();
        useJournal(QString());
        m_app.state.journal.noPlaceReason = problemOf(place);
        openBoard();
    } else {
        useJournal(QDir(journalFolder.path()).filePath("LastMove.dat"));
        openBoard();
        startGame();
        ASSERT_TRUE(drag(*m_board, 9, 18));
        ASSERT_EQ(takeMessages(), QStringList());
        if (c.kind == Unwritable::DiskFull) {
            QFile::remove(m_journal);
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), m_journal));
        } else {
            setMode(m_journal, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            setMode(journalFolder.path(), kReadOnlyFolder);
        }
    }

    const QByteArray journalBefore = journalState();
    const SquareTable tableBefore = m_app.state.table;
    const std::vector<QImage> shownBefore = allShown();
    const std::vector<bool> visibleBefore = allVisible();
    if (c.kind != Unwritable::NoWritablePlace) {
        SCOPED_TRACE("a drop");
        EXPECT_TRUE(drag(*m_board, 54, 45));
        expectOneMessageNamingTheJournal(c.reason);
        EXPECT_TRUE(sameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(allShown() == shownBefore);
        EXPECT_EQ(journalState(), journalBefore);
    }
    {
        SCOPED_TRACE("Start Game");
        m_board->setStatusLine("kept");
        startGame();
        expectOneMessageNamingTheJournal(c.reason);
        EXPECT_TRUE(sameTable(tableBefore)) << "the table changed";
        EXPECT_TRUE(allShown() == shownBefore);
        EXPECT_EQ(allVisible(), visibleBefore);
        EXPECT_EQ(m_board->findChild<QLabel*>("statusLine")->text(), "kept");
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

}  // namespace
}  // namespace orvane::test

// Journals a hand edit, a crash or another program left behind, met through
// the real board window: read by the rules or refused, and no file opened but
// the game's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "tests/support/board_window_fixture.h"
#include "tests/support/damaged_journals.h"

namespace orvane::test {
namespace {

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

    bool works() const { return m_fd >= 0 && m_ok; }

    // The files opened since the last call, folders left out.
    QStringList take()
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

// Journals a hand edit, a crash or another program left behind.

enum class Outcome { NothingToCancel, Refused, Restored };

struct HostileCase {
    std::string name;
    // Turns the journal of the game (40 lines; the last two records pair)
    // into what lies on disk.
    std::function<void(std::vector<std::string>& lines, const QString& journal)> damage;
    Outcome expected;
};

void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

class HostileJournal : public BoardWindowTest, public ::testing::WithParamInterface<HostileCase> {};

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
    FileOpenWatch opened({m_folder.root(), QDir(m_folder.root()).filePath("etc"),
                          QDir(m_folder.root()).filePath("x"), m_folder.path()});
    ASSERT_TRUE(opened.works());

    openBoard();
    startGame();
    ASSERT_TRUE(drag(*m_board, 54, 45));
    const SquareTable beforeYellowMoves = m_app.state.table;
    ASSERT_TRUE(drag(*m_board, 9, 18));
    ASSERT_TRUE(drag(*m_board, 11, 20));
    std::vector<std::string> lines = journalLines();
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
        EXPECT_EQ(m_app.state.table.pieceCode, before.pieceCode);
        EXPECT_EQ(m_app.state.table.imageName, before.imageName);
        EXPECT_TRUE(allShown() == shownBefore) << "a refused cancel changed a picture";
    }
    click(*m_board, "journalButton");  // the journal dump reads it too
    takeMessages();

    // Only the ten pictures and the journal were ever opened in the tree
    // (Start Game writes the new journal under a fresh name beside it).
    QStringList allowed{m_journal};
    for (const QString& name : imageNames())
        allowed << m_folder.file(name);
    const QRegularExpression freshJournal(
        QStringLiteral("^%1\\.new-[0-9a-f]{16}$").arg(QRegularExpression::escape(m_journal)));
    const QStringList files = opened.take();
    EXPECT_TRUE(files.contains(m_folder.file("YellowB.bmp"))) << "the watch saw no picture read";
    for (const QString& file : files)
        EXPECT_TRUE(allowed.contains(file) || freshJournal.match(file).hasMatch())
            << "opened " << file.toStdString();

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
    std::vector<HostileCase> cases = {
        {"AFolder",
         [](auto&, const QString& journal) {
             QFile::remove(journal);
             QDir().mkdir(journal);
         },
         Outcome::Refused},
    };
    for (const test::JournalDamage& damage : test::journalDamages()) {
        const Outcome expected =
            damage.expected == test::JournalOutcome::Restored          ? Outcome::Restored
            : damage.expected == test::JournalOutcome::NothingToCancel ? Outcome::NothingToCancel
                                                                       : Outcome::Refused;
        cases.push_back(
            {damage.name,
             [turn = damage.damage](std::vector<std::string>& lines, const QString& journal) {
                 test::writeBytes(toPath(journal), turn(lines));
             },
             expected});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(journal, HostileJournal, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace orvane::test

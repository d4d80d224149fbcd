// A slow disk keeps the player waiting while a move's record or a new journal
// is written and synced: the busy cursor shows from the event's first write,
// is gone once the event is over, and never stands over a message box (a
// refused write's, a missing picture's, Cancel Last Move's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "journal/file_system.h"
#include "tests/support/board_window_fixture.h"
#include "tests/support/disk_files.h"
#include "ui/keyboard_play.h"
#include "ui/message_sink.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

using Cursor = std::optional<Qt::CursorShape>;

// The cursor the program sets over its windows now; none when it sets none.
Cursor shownCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? Cursor(cursor->shape()) : std::nullopt;
}

// The system's files, noting the cursor shown at every write (an open to
// write, a rename, a removal, a file's or a folder's sync: the moments a slow
// disk holds the player); the syncs fail when asked to.
class CursorAtWrites final : public ForwardingFiles {
public:
    CursorAtWrites() : ForwardingFiles(test::diskFiles()) {}

    std::vector<Cursor> cursors;
    int syncs = 0;
    bool syncsFail = false;

    Result<> sync(Failure::Action action, const fs::path& path)
    {
        ++syncs;
        cursors.push_back(shownCursor());
        if (syncsFail)
            return Failure{Failure::Kind::Other, action, path, "Input/output error"};
        return {};
    }

    Result<std::unique_ptr<OpenFile>> open(const fs::path& path, OpenMode mode) override
    {
        if (mode != OpenMode::Read)
            cursors.push_back(shownCursor());
        auto opened = ForwardingFiles::open(path, mode);
        if (!opened)
            return opened;
        return std::unique_ptr<OpenFile>(
            std::make_unique<WatchedFile>(*this, path, std::move(opened.value())));
    }
    Result<> rename(const fs::path& from, const fs::path& to) override
    {
        cursors.push_back(shownCursor());
        return ForwardingFiles::rename(from, to);
    }
    Result<> remove(const fs::path& path) override
    {
        cursors.push_back(shownCursor());
        return ForwardingFiles::remove(path);
    }
    Result<> syncFolder(const fs::path& folder) override
    {
        if (Result<> noted = sync(Failure::Action::SyncFolder, folder); !noted)
            return noted;
        return ForwardingFiles::syncFolder(folder);
    }

private:
    class WatchedFile final : public ForwardingFile {
    public:
        WatchedFile(CursorAtWrites& owner, fs::path path, std::unique_ptr<OpenFile> file)
            : ForwardingFile(std::move(file)), m_owner(owner), m_path(std::move(path))
        {
        }
        Result<> sync() override
        {
            if (Result<> noted = m_owner.sync(Failure::Action::Sync, m_path); !noted)
                return noted;
            return ForwardingFile::sync();
        }

    private:
        CursorAtWrites& m_owner;
        fs::path m_path;
    };
};

// Each message box's text, with the cursor shown as it opens.
class CursorAtMessage final : public MessageSink {
public:
    void showMessage(QWidget*, const QString& text) override
    {
        texts << text;
        cursors.push_back(shownCursor());
    }
    void beep() override {}
    QStringList texts;
    std::vector<Cursor> cursors;
};

enum class Event { Drop, KeyboardDrop, StartGame, Cancel };

struct BusyCase {
    const char* name;
    Event event;
    bool syncsFail = false;
    // A picture the event shows that cannot be read: its box comes at the
    // event's end.
    const char* missingPicture = nullptr;
    // What the event writes and syncs, and how many boxes it shows.
    bool writes = true;
    int messages = 0;
};

void PrintTo(const BusyCase& c, std::ostream* out)
{
    *out << c.name;
}

class BusyWhileWriting : public BoardWindowTest, public ::testing::WithParamInterface<BusyCase> {
protected:
    BusyWhileWriting()
    {
        m_app.context.journalFiles = &m_files;
        m_app.context.messages = &m_sink;
    }

    void run(Event event)
    {
        switch (event) {
            case Event::Drop:
                drag(*m_board, 9, 18);
                break;
            case Event::KeyboardDrop:
                keyboardDrop(9, 18);
                break;
            case Event::StartGame:
                startGame();
                break;
            case Event::Cancel:
                cancel();
                break;
        }
    }

    // Tab from Start Game to the board, the cursor walked to `source` with
    // the arrows, Space lifts the piece, and Enter puts it down on `target`.
    void keyboardDrop(int source, int target)
    {
        QApplication::setActiveWindow(m_board.get());
        control<QPushButton>("startGameButton")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        walkTo(source);
        press(Qt::Key_Space);
        walkTo(target);
        press(Qt::Key_Return);
    }
    void press(Qt::Key key)
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key);
    }
    void walkTo(int cell)
    {
        const auto at = [this] { return m_board->keyboard().cursor(); };
        while (at() / 8 != cell / 8)
            press(at() / 8 < cell / 8 ? Qt::Key_Up : Qt::Key_Down);
        while (at() % 8 != cell % 8)
            press(at() % 8 < cell % 8 ? Qt::Key_Right : Qt::Key_Left);
    }

    CursorAtWrites m_files;
    CursorAtMessage m_sink;
};

TEST_P(BusyWhileWriting, TheWaitCursorShowsWhileWritingAndNeverOverABox)
{
    const BusyCase& c = GetParam();
    openBoard();
    if (c.event != Event::StartGame)
        startGame();
    m_files.cursors.clear();
    m_files.syncs = 0;
    m_files.syncsFail = c.syncsFail;
    if (c.missingPicture != nullptr)
        m_folder.breakPicture(QString::fromLatin1(c.missingPicture),
                              PictureFolder::Damage::Missing);
    run(c.event);

    EXPECT_EQ(m_files.syncs > 0, c.writes) << "the event wrote otherwise than planned";
    EXPECT_EQ(m_files.cursors.empty(), !c.writes);
    for (const Cursor& cursor : m_files.cursors)
        EXPECT_EQ(cursor, Cursor(Qt::WaitCursor)) << "a write the player waits for unannounced";
    EXPECT_EQ(shownCursor(), std::nullopt) << "the busy cursor outlived the event";
    EXPECT_EQ(m_sink.texts.size(), c.messages)
        << m_sink.texts.join(QLatin1Char('\n')).toStdString();
    for (const Cursor& cursor : m_sink.cursors)
        EXPECT_EQ(cursor, std::nullopt) << "a message box under the busy cursor";
}

INSTANTIATE_TEST_SUITE_P(
    Writes, BusyWhileWriting,
    ::testing::Values(BusyCase{.name = "DropRecorded", .event = Event::Drop},
                      BusyCase{.name = "DropRefusedByTheDisk",
                               .event = Event::Drop,
                               .syncsFail = true,
                               .messages = 1},
                      BusyCase{.name = "DropShowingAMissingPicture",
                               .event = Event::Drop,
                               .missingPicture = "YellowB.bmp",
                               .messages = 1},
                      BusyCase{.name = "KeyboardDropRecorded", .event = Event::KeyboardDrop},
                      BusyCase{.name = "StartGameRecorded", .event = Event::StartGame},
                      BusyCase{.name = "StartGameRefusedByTheDisk",
                               .event = Event::StartGame,
                               .syncsFail = true,
                               .messages = 1},
                      BusyCase{.name = "CancelWithNothingToTakeBack",
                               .event = Event::Cancel,
                               .writes = false,
                               .messages = 1}),
    [](const ::testing::TestParamInfo<BusyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvane::test

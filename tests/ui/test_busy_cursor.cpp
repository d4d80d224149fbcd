// A slow disk keeps the player waiting while a move's record or a new journal
// is synced: the busy cursor shows for that wait, is gone once the event is
// over, and never stands over a message box.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "tests/support/board_window_fixture.h"
#include "tests/support/disk_files.h"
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

// The system's files, noting the cursor shown at every sync (the moment a
// slow disk holds the player); the syncs fail when asked to.
class CursorAtSync final : public ForwardingFiles {
public:
    CursorAtSync() : ForwardingFiles(test::diskFiles()) {}

    std::vector<Cursor> cursors;
    bool syncsFail = false;

    Result<> sync(Failure::Action action, const fs::path& path)
    {
        cursors.push_back(shownCursor());
        if (syncsFail)
            return Failure{Failure::Kind::Other, action, path, "Input/output error"};
        return {};
    }

    Result<std::unique_ptr<OpenFile>> open(const fs::path& path, OpenMode mode) override
    {
        auto opened = ForwardingFiles::open(path, mode);
        if (!opened)
            return opened;
        return std::unique_ptr<OpenFile>(
            std::make_unique<WatchedFile>(*this, path, std::move(opened.value())));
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
        WatchedFile(CursorAtSync& owner, fs::path path, std::unique_ptr<OpenFile> file)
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
        CursorAtSync& m_owner;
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

enum class Write { Drop, StartGame };

struct BusyCase {
    const char* name;
    Write write;
    bool syncsFail;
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

    CursorAtSync m_files;
    CursorAtMessage m_sink;
};

TEST_P(BusyWhileWriting, TheWaitCursorShowsWhileSyncingAndNeverOverABox)
{
    const BusyCase& c = GetParam();
    openBoard();
    if (c.write == Write::Drop) {
        startGame();
        m_files.cursors.clear();
    }
    m_files.syncsFail = c.syncsFail;
    if (c.write == Write::Drop)
        drag(*m_board, 9, 18);
    else
        startGame();

    ASSERT_FALSE(m_files.cursors.empty()) << "nothing was synced";
    for (const Cursor& cursor : m_files.cursors)
        EXPECT_EQ(cursor, Cursor(Qt::WaitCursor)) << "a sync the player waits for unannounced";
    EXPECT_EQ(shownCursor(), std::nullopt) << "the busy cursor outlived the event";
    EXPECT_EQ(m_sink.texts.size(), c.syncsFail ? 1 : 0)
        << m_sink.texts.join(QLatin1Char('\n')).toStdString();
    for (const Cursor& cursor : m_sink.cursors)
        EXPECT_EQ(cursor, std::nullopt) << "a message box under the busy cursor";
}

INSTANTIATE_TEST_SUITE_P(
    Writes, BusyWhileWriting,
    ::testing::Values(BusyCase{"DropRecorded", Write::Drop, false},
                      BusyCase{"DropRefusedByTheDisk", Write::Drop, true},
                      BusyCase{"StartGameRecorded", Write::StartGame, false},
                      BusyCase{"StartGameRefusedByTheDisk", Write::StartGame, true}),
    [](const ::testing::TestParamInfo<BusyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvane::test

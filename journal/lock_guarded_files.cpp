#include "journal/lock_guarded_files.h"

#include <string>
#include <utility>

#include "journal/journal_format.h"
#include "journal/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

// A file opened for writing: once it is closed, the journal as it is then is
// what this copy last left there.
class LockGuardedFiles::NotingFile final : public ForwardingFile {
public:
    NotingFile(std::unique_ptr<OpenFile> file, LockGuardedFiles& owner)
        : ForwardingFile(std::move(file)), m_owner(owner)
    {
    }
    ~NotingFile() override
    {
        close();
        m_owner.noteJournal();
    }
    NotingFile(const NotingFile&) = delete;
    NotingFile& operator=(const NotingFile&) = delete;

private:
    LockGuardedFiles& m_owner;
};

LockGuardedFiles::LockGuardedFiles(FileSystem& files, std::unique_ptr<FileLock> lock,
                                   fs::path journal)
    : ForwardingFiles(files), m_lock(std::move(lock)), m_journal(std::move(journal))
{
    noteJournal();
}

std::optional<LockGuardedFiles::JournalLook> LockGuardedFiles::lookAtJournal()
{
    auto opened = files().open(m_journal, OpenMode::Read);
    if (!opened) {
        if (opened.failure().kind == Failure::Kind::Missing)
            return JournalLook();
        return std::nullopt;
    }
    const auto facts = opened.value()->facts();
    if (!facts)
        return std::nullopt;
    return JournalLook(facts.value());
}

void LockGuardedFiles::noteJournal()
{
    m_left = lookAtJournal();
}

namespace {

bool sameJournal(const std::optional<FileFacts>& a, const std::optional<FileFacts>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->kind == b->kind && a->identity == b->identity && a->size == b->size &&
           a->changeTime == b->changeTime;
}

}  // namespace

Result<> LockGuardedFiles::stillOurs(Failure::Action action, const fs::path& path)
{
    if (m_lock->stillHeld())
        return {};
    const auto lost = [&](Reason reason) {
        return ourFailure(Failure::Kind::LockLost, action, path, std::move(reason));
    };
    const std::string lockName = displayName(lockFileOf(m_journal));
    // Taken again only while nobody holds it.
    auto again = files().lock(lockFileOf(m_journal));
    if (!again) {
        if (again.failure().kind == Failure::Kind::Busy)
            return lost(because(ORVANE_TRANSLATABLE("Messages",
                                                    "the journal's lock file %1 was removed or "
                                                    "replaced while this copy was playing, and "
                                                    "another copy of the game holds it now"),
                                {lockName}));
        return lost(
            because(ORVANE_TRANSLATABLE("Messages",
                                        "the journal's lock file %1 was removed or replaced "
                                        "while this copy was playing, and it could not "
                                        "be taken again (%2)"),
                    {lockName, reasonOf(again.failure())}));
    }
    // Identity and size alone are not enough: another copy's Start Game can
    // leave a new file under a reused file number with seeds of the same
    // length. The change time tells.
    const auto now = lookAtJournal();
    if (now && m_left && sameJournal(*now, *m_left)) {
        m_lock = std::move(again.value());
        return {};
    }
    again.value().reset();
    return lost(
        because(ORVANE_TRANSLATABLE("Messages",
                                    "the journal's lock file %1 was removed or replaced while "
                                    "this copy was playing, and the journal is no longer "
                                    "as this copy left it (another copy of the game may "
                                    "have played with it)"),
                {lockName}));
}

Result<std::unique_ptr<OpenFile>> LockGuardedFiles::open(const fs::path& path, OpenMode mode)
{
    if (mode == OpenMode::Read)
        return files().open(path, mode);
    if (Result<> ours = stillOurs(Failure::Action::Open, path); !ours)
        return ours.failure();
    auto opened = files().open(path, mode);
    if (!opened)
        return opened;
    if (mode == OpenMode::CreateNew)
        m_made.insert(path);
    return std::unique_ptr<OpenFile>(
        std::make_unique<NotingFile>(std::move(opened.value()), *this));
}

Result<> LockGuardedFiles::rename(const fs::path& from, const fs::path& to)
{
    if (Result<> ours = stillOurs(Failure::Action::Rename, from); !ours)
        return ours;
    Result<> renamed = files().rename(from, to);
    if (renamed)
        m_made.erase(from);
    noteJournal();
    return renamed;
}

Result<> LockGuardedFiles::remove(const fs::path& path)
{
    // A file this copy made under a new name and never renamed is known to
    // nobody else: it goes even when the lock is lost.
    if (m_made.erase(path) != 0)
        return files().remove(path);
    if (Result<> ours = stillOurs(Failure::Action::Remove, path); !ours)
        return ours;
    Result<> removed = files().remove(path);
    noteJournal();
    return removed;
}

}  // namespace orvane

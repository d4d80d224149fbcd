#include "tests/support/crash_files.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

namespace orvane::test {

namespace fs = std::filesystem;

namespace {

Failure failure(Failure::Kind kind, Failure::Action action, const fs::path& path,
                const char* reason)
{
    return Failure{kind, action, path, reason};
}

const char* modeName(OpenMode mode)
{
    switch (mode) {
        case OpenMode::Read:
            return "Read";
        case OpenMode::Append:
            return "Append";
        case OpenMode::Write:
            return "Write";
        case OpenMode::CreateNew:
            return "CreateNew";
    }
    return "?";
}

std::string written(std::string content, std::int64_t at, std::string_view bytes)
{
    const auto start = static_cast<std::size_t>(at);
    if (content.size() < start + bytes.size())
        content.resize(start + bytes.size(), '\0');
    content.replace(start, bytes.size(), bytes);
    return content;
}

// What a crash may have kept of a file's pending changes, with how.
struct Variant {
    std::string content;
    std::string how;
};

// Where a write may be cut: one byte into each line, in its middle, between
// its CR and LF, and at its end. Each comes with a few words for the report.
std::vector<std::pair<std::size_t, std::string>> cutsOf(std::string_view bytes)
{
    std::vector<std::pair<std::size_t, std::string>> cuts;
    std::size_t start = 0;
    int line = 1;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        const std::string which = " of line " + std::to_string(line);
        if (end - start > 2)
            cuts.emplace_back(start + 1, "one byte" + which);
        if (end - start > 3)
            cuts.emplace_back(start + (end - start) / 2, "half" + which);
        if (newline != std::string_view::npos && newline > start && bytes[newline - 1] == '\r')
            cuts.emplace_back(newline, "line " + std::to_string(line) + " up to its CR");
        cuts.emplace_back(end, newline == std::string_view::npos
                                   ? "all of the last line, which has no line end"
                                   : "up to the end of line " + std::to_string(line));
        start = end;
        ++line;
    }
    return cuts;
}

std::vector<Variant> variantsOf(const std::string& durable, const auto& pending)
{
    std::vector<Variant> variants;
    std::set<std::string> seen;
    const auto add = [&](std::string content, std::string how) {
        if (seen.insert(content).second)
            variants.push_back({std::move(content), std::move(how)});
    };
    add(durable, "its durable " + std::to_string(durable.size()) + " bytes");
    std::string base = durable;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto& change = pending[i];
        const std::string after =
            i == 0 ? std::string()
                   : " after the " + std::to_string(i) + " pending change(s) before it";
        if (change.truncate) {
            base.resize(static_cast<std::size_t>(change.at), '\0');
            add(base, "its cut to " + std::to_string(change.at) + " bytes" + after);
            continue;
        }
        const std::string write = "pending write " + std::to_string(i + 1) + " (" +
                                  std::to_string(change.bytes.size()) + " bytes at " +
                                  std::to_string(change.at) + ")";
        for (const auto& [cut, how] : cutsOf(change.bytes))
            add(written(base, change.at, std::string_view(change.bytes).substr(0, cut)),
                std::to_string(cut) + " bytes (" + how + ") of " + write + after);
        const std::size_t size = change.bytes.size();
        add(written(base, change.at, std::string(size, '\0')),
            "all of " + write + " as NUL bytes" + after);
        for (std::size_t lineEnd = change.bytes.find('\n'); lineEnd != std::string::npos;
             lineEnd = change.bytes.find('\n', lineEnd + 1)) {
            if (lineEnd + 1 == size)
                break;
            add(written(
                    base, change.at,
                    change.bytes.substr(0, lineEnd + 1) + std::string(size - lineEnd - 1, '\0')),
                std::to_string(lineEnd + 1) + " bytes of " + write + ", the rest as NUL bytes" +
                    after);
        }
        base = written(base, change.at, change.bytes);
    }
    return variants;
}

std::string folderChangeText(const auto& change)
{
    using Kind = std::remove_cvref_t<decltype(change.kind)>;
    switch (change.kind) {
        case Kind::Create:
            return "create " + change.name;
        case Kind::Rename:
            return "rename " + change.name + " to " + change.to;
        case Kind::Remove:
            return "remove " + change.name;
    }
    return "?";
}

}  // namespace

// A file this process opened: it reaches the file object, whatever names it
// has by then.
class CrashFile final : public OpenFile {
public:
    CrashFile(CrashFiles& files, int file, OpenMode mode, fs::path path)
        : m_files(files),
          m_process(files.m_process),
          m_file(file),
          m_mode(mode),
          m_path(std::move(path))
    {
        ++m_process->openHandles[m_file];
    }
    ~CrashFile() override
    {
        auto& handles = m_process->openHandles;
        if (--handles[m_file] == 0)
            handles.erase(m_file);
    }

    Result<FileFacts> facts() override
    {
        FileFacts facts;
        facts.kind = FileKind::Regular;
        facts.size = static_cast<std::int64_t>(content().size());
        facts.identity = {1, static_cast<std::uint64_t>(m_file)};
        facts.changeTime = m_files.m_files.at(m_file).changes;
        m_files.done("facts " + name(), false);
        return facts;
    }

    Result<std::size_t> read(char* buffer, std::size_t size) override
    {
        const std::string& bytes = content();
        std::size_t got = 0;
        if (m_mode != OpenMode::Read) {
            m_files.done("read " + name() + " (refused)", false);
            return failure(Failure::Kind::Other, Failure::Action::Read, m_path,
                           "not opened for reading");
        }
        if (m_position < static_cast<std::int64_t>(bytes.size())) {
            got = std::min(size, bytes.size() - static_cast<std::size_t>(m_position));
            std::memcpy(buffer, bytes.data() + m_position, got);
            m_position += static_cast<std::int64_t>(got);
        }
        m_files.done("read " + name() + " (" + std::to_string(got) + " bytes)", false);
        return got;
    }

    Result<> seek(std::int64_t offset) override
    {
        m_position = offset;
        m_files.done("seek " + name() + " to " + std::to_string(offset), false);
        return {};
    }

    Result<> writeAll(std::string_view bytes) override
    {
        if (m_mode == OpenMode::Read) {
            m_files.done("writeAll " + name() + " (refused)", false);
            return failure(Failure::Kind::Other, Failure::Action::Write, m_path,
                           "not opened for writing");
        }
        const std::int64_t at =
            m_mode == OpenMode::Append ? static_cast<std::int64_t>(content().size()) : m_position;
        m_files.writeTo(m_file, at, std::string(bytes));
        m_position = at + static_cast<std::int64_t>(bytes.size());
        m_files.done("writeAll " + name() + " (" + std::to_string(bytes.size()) + " bytes at " +
                         std::to_string(at) + ")",
                     !bytes.empty());
        return {};
    }

    Result<> truncate(std::int64_t length) override
    {
        if (m_mode == OpenMode::Read) {
            m_files.done("truncate " + name() + " (refused)", false);
            return failure(Failure::Kind::Other, Failure::Action::Truncate, m_path,
                           "not opened for writing");
        }
        if (m_files.fails(FailedCall::CutBack)) {
            m_files.done("truncate " + name() + " (failed)", false);
            return failure(Failure::Kind::Other, Failure::Action::Truncate, m_path,
                           "Input/output error");
        }
        m_files.truncateTo(m_file, length);
        m_files.done("truncate " + name() + " to " + std::to_string(length), true);
        return {};
    }

    Result<> sync() override
    {
        if (m_files.fails(FailedCall::FileSync)) {
            m_files.done("sync " + name() + " (failed)", false);
            return failure(Failure::Kind::Other, Failure::Action::Sync, m_path,
                           "Input/output error");
        }
        const bool ignored =
            (m_files.m_ignored == IgnoredSync::AppendedFiles && m_mode == OpenMode::Append) ||
            (m_files.m_ignored == IgnoredSync::CreatedFiles && m_mode == OpenMode::CreateNew);
        const bool changed = !ignored && m_files.syncFile(m_file);
        m_files.done("sync " + name() + (ignored ? " (ignored)" : ""), changed);
        return {};
    }

private:
    const std::string& content() const { return m_files.m_files.at(m_file).live; }
    std::string name() const { return fs::path(m_path).generic_string(); }

    CrashFiles& m_files;
    std::shared_ptr<CrashFiles::Process> m_process;
    int m_file;
    OpenMode m_mode;
    fs::path m_path;
    std::int64_t m_position = 0;
};

class CrashLock final : public FileLock {
public:
    CrashLock(std::shared_ptr<CrashFiles::Process> process, int file, fs::path path)
        : m_process(std::move(process)), m_file(file), m_path(std::move(path))
    {
        m_process->locked.insert(m_file);
    }
    ~CrashLock() override { m_process->locked.erase(m_file); }

    bool stillHeld() override
    {
        if (m_process->files == nullptr)
            return false;
        const auto* folder = m_process->files->folderOf(m_path);
        if (folder == nullptr)
            return false;
        const auto entry = folder->live.find(m_path.filename().string());
        return entry != folder->live.end() && entry->second == m_file;
    }

    // The notes lie after a line naming the holder, as on a real disk: the
    // lock file is a file like any other here, and a crash keeps of it what
    // was synced.
    Result<std::string> readNotes() override
    {
        CrashFiles* files = m_process->files;
        if (files == nullptr)
            return failure(Failure::Kind::Other, Failure::Action::Read, m_path, "the disk is gone");
        const std::string& bytes = files->m_files.at(m_file).live;
        std::string notes = bytes.size() > kNotesAt ? bytes.substr(kNotesAt) : std::string();
        files->done("readNotes " + m_path.generic_string() + " (" + std::to_string(notes.size()) +
                        " bytes)",
                    false);
        return notes;
    }

    Result<> writeNotes(std::string_view notes, bool durable) override
    {
        CrashFiles* files = m_process->files;
        if (files == nullptr)
            return failure(Failure::Kind::Other, Failure::Action::Write, m_path,
                           "the disk is gone");
        const std::string name = m_path.generic_string();
        files->truncateTo(m_file, static_cast<std::int64_t>(kNotesAt));
        files->done("truncate " + name + " to " + std::to_string(kNotesAt), true);
        if (!notes.empty()) {
            files->writeTo(m_file, static_cast<std::int64_t>(kNotesAt), std::string(notes));
            files->done("writeAll " + name + " (" + std::to_string(notes.size()) + " bytes at " +
                            std::to_string(kNotesAt) + ")",
                        true);
        }
        if (!durable)
            return {};
        if (files->fails(FailedCall::FileSync)) {
            files->done("sync " + name + " (failed)", false);
            return failure(Failure::Kind::Other, Failure::Action::Sync, m_path,
                           "Input/output error");
        }
        const bool ignored = files->m_ignored == IgnoredSync::LockNotes;
        const bool changed = !ignored && files->syncFile(m_file);
        files->done("sync " + name + (ignored ? " (ignored)" : ""), changed);
        if (!m_nameSynced && !ignored) {
            if (Result<> synced = files->syncFolder(m_path.parent_path()); !synced)
                return synced.failure();
            m_nameSynced = true;
        }
        return {};
    }

private:
    static constexpr std::size_t kNotesAt = 32;

    std::shared_ptr<CrashFiles::Process> m_process;
    bool m_nameSynced = false;
    int m_file;
    fs::path m_path;
};

CrashFiles::CrashFiles() : m_process(std::make_shared<Process>())
{
    m_process->files = this;
}

CrashFiles::~CrashFiles()
{
    m_process->files = nullptr;
}

CrashFiles::CrashFiles(const CrashFiles& other)
    : m_files(other.m_files),
      m_folders(other.m_folders),
      m_nextFile(other.m_nextFile),
      m_ignored(other.m_ignored),
      m_operations(other.m_operations),
      m_changes(other.m_changes),
      m_lastOperation(other.m_lastOperation),
      m_process(std::make_shared<Process>())
{
    m_process->files = this;
}

CrashFiles& CrashFiles::operator=(const CrashFiles& other)
{
    if (this == &other)
        return *this;
    m_files = other.m_files;
    m_folders = other.m_folders;
    m_nextFile = other.m_nextFile;
    m_ignored = other.m_ignored;
    m_operations = other.m_operations;
    m_changes = other.m_changes;
    m_lastOperation = other.m_lastOperation;
    m_armed.clear();
    m_observer = nullptr;
    // The locks and open files of the process these files replace refer to
    // files that are no more.
    m_process->files = nullptr;
    m_process = std::make_shared<Process>();
    m_process->files = this;
    return *this;
}

void CrashFiles::addFolder(const fs::path& folder)
{
    m_folders[folder.lexically_normal()];
}

void CrashFiles::onOperation(std::function<void(const CrashFiles&)> observer)
{
    m_observer = std::move(observer);
}

std::optional<std::string> CrashFiles::liveBytes(const fs::path& path) const
{
    const FolderState* folder = folderOf(path);
    if (folder == nullptr)
        return std::nullopt;
    const auto entry = folder->live.find(path.filename().string());
    if (entry == folder->live.end())
        return std::nullopt;
    return m_files.at(entry->second).live;
}

std::vector<std::string> CrashFiles::names(const fs::path& folder) const
{
    std::vector<std::string> names;
    const auto found = m_folders.find(folder.lexically_normal());
    if (found != m_folders.end())
        for (const auto& [name, file] : found->second.live)
            names.push_back(name);
    return names;
}

void CrashFiles::done(std::string what, bool changed)
{
    ++m_operations;
    m_lastOperation = "#" + std::to_string(m_operations) + " " + what;
    if (changed)
        ++m_changes;
    if (m_observer)
        m_observer(*this);
}

CrashFiles::FolderState* CrashFiles::folderOf(const fs::path& path)
{
    const auto found = m_folders.find(path.parent_path().lexically_normal());
    return found == m_folders.end() ? nullptr : &found->second;
}

const CrashFiles::FolderState* CrashFiles::folderOf(const fs::path& path) const
{
    const auto found = m_folders.find(path.parent_path().lexically_normal());
    return found == m_folders.end() ? nullptr : &found->second;
}

void CrashFiles::change(const fs::path& folder, FolderChange change)
{
    FolderState& state = m_folders.at(folder.lexically_normal());
    switch (change.kind) {
        case FolderChange::Kind::Create:
            state.live[change.name] = change.file;
            break;
        case FolderChange::Kind::Rename:
            state.live.erase(change.name);
            state.live[change.to] = change.file;
            break;
        case FolderChange::Kind::Remove:
            state.live.erase(change.name);
            break;
    }
    state.pending.push_back(std::move(change));
}

bool CrashFiles::hasPendingEntries(const fs::path& folder) const
{
    const FolderState* state = folderOf(folder / "x");
    return state != nullptr && !state->pending.empty();
}

bool CrashFiles::fails(FailedCall call)
{
    const auto armed = m_armed.find(call);
    if (armed == m_armed.end() || armed->second <= 0)
        return false;
    --armed->second;
    return true;
}

void CrashFiles::writeTo(int file, std::int64_t at, const std::string& bytes)
{
    if (bytes.empty())
        return;
    FileObject& object = m_files.at(file);
    object.live = written(std::move(object.live), at, bytes);
    ++object.changes;
    object.pending.push_back({false, at, bytes});
}

void CrashFiles::truncateTo(int file, std::int64_t length)
{
    FileObject& object = m_files.at(file);
    object.live.resize(static_cast<std::size_t>(length), '\0');
    ++object.changes;
    object.pending.push_back({true, length, {}});
}

bool CrashFiles::syncFile(int file)
{
    FileObject& object = m_files.at(file);
    if (object.pending.empty())
        return false;
    object.durable = object.live;
    object.pending.clear();
    return true;
}

void CrashFiles::forgetUnnamed()
{
    std::set<int> kept(m_process->locked);
    for (const auto& [file, count] : m_process->openHandles)
        kept.insert(file);
    for (const auto& [path, folder] : m_folders) {
        for (const auto& [name, file] : folder.durable)
            kept.insert(file);
        for (const auto& [name, file] : folder.live)
            kept.insert(file);
        for (const FolderChange& change : folder.pending)
            kept.insert(change.file);
    }
    std::erase_if(m_files, [&](const auto& entry) { return kept.count(entry.first) == 0; });
}

Result<std::unique_ptr<OpenFile>> CrashFiles::open(const fs::path& path, OpenMode mode)
{
    const std::string what = std::string("open ") + modeName(mode) + " " + path.generic_string();
    FolderState* folder = folderOf(path);
    if (folder == nullptr) {
        done(what + " (no folder)", false);
        return failure(Failure::Kind::Missing, Failure::Action::Open, path,
                       "its folder does not exist");
    }
    const std::string name = path.filename().string();
    const auto entry = folder->live.find(name);
    if (mode == OpenMode::CreateNew) {
        if (entry != folder->live.end()) {
            done(what + " (exists)", false);
            return failure(Failure::Kind::Exists, Failure::Action::Open, path,
                           "the file already exists");
        }
        const int file = m_nextFile++;
        m_files[file];
        change(path.parent_path(), {FolderChange::Kind::Create, name, {}, file});
        auto opened = std::make_unique<CrashFile>(*this, file, mode, path);
        done(what, true);
        return std::unique_ptr<OpenFile>(std::move(opened));
    }
    if (entry == folder->live.end()) {
        done(what + " (missing)", false);
        return failure(Failure::Kind::Missing, Failure::Action::Open, path, "no such file");
    }
    auto opened = std::make_unique<CrashFile>(*this, entry->second, mode, path);
    done(what, false);
    return std::unique_ptr<OpenFile>(std::move(opened));
}

Result<> CrashFiles::rename(const fs::path& from, const fs::path& to)
{
    const std::string what = "rename " + from.generic_string() + " to " + to.generic_string();
    FolderState* folder = folderOf(from);
    if (folder == nullptr || folder != folderOf(to)) {
        done(what + " (refused)", false);
        return failure(Failure::Kind::Other, Failure::Action::Rename, from,
                       "these files rename only within one folder");
    }
    const auto entry = folder->live.find(from.filename().string());
    if (entry == folder->live.end()) {
        done(what + " (missing)", false);
        return failure(Failure::Kind::Missing, Failure::Action::Rename, from, "no such file");
    }
    change(from.parent_path(), {FolderChange::Kind::Rename, from.filename().string(),
                                to.filename().string(), entry->second});
    done(what, true);
    return {};
}

Result<> CrashFiles::remove(const fs::path& path)
{
    const std::string what = "remove " + path.generic_string();
    FolderState* folder = folderOf(path);
    const std::string name = path.filename().string();
    if (folder == nullptr || folder->live.count(name) == 0) {
        done(what + " (missing)", false);
        return failure(Failure::Kind::Missing, Failure::Action::Remove, path, "no such file");
    }
    change(path.parent_path(), {FolderChange::Kind::Remove, name, {}, folder->live.at(name)});
    done(what, true);
    return {};
}

Result<> CrashFiles::syncFolder(const fs::path& folder)
{
    const std::string what = "syncFolder " + folder.generic_string();
    const auto found = m_folders.find(folder.lexically_normal());
    if (found == m_folders.end()) {
        done(what + " (missing)", false);
        return failure(Failure::Kind::Missing, Failure::Action::SyncFolder, folder,
                       "no such folder");
    }
    if (fails(FailedCall::FolderSync)) {
        done(what + " (failed)", false);
        return failure(Failure::Kind::Other, Failure::Action::SyncFolder, folder,
                       "Input/output error");
    }
    if (m_ignored == IgnoredSync::Folders) {
        done(what + " (ignored)", false);
        return {};
    }
    FolderState& state = found->second;
    const bool changed = !state.pending.empty();
    state.durable = state.live;
    state.pending.clear();
    forgetUnnamed();
    done(what, changed);
    return {};
}

Result<fs::path> CrashFiles::resolve(const fs::path& path)
{
    done("resolve " + path.generic_string(), false);
    return path.lexically_normal();
}

Result<std::vector<fs::path>> CrashFiles::list(const fs::path& folder)
{
    const std::string what = "list " + folder.generic_string();
    if (m_folders.count(folder.lexically_normal()) == 0) {
        done(what + " (missing)", false);
        return failure(Failure::Kind::Missing, Failure::Action::List, folder, "no such folder");
    }
    std::vector<fs::path> entries;
    for (const std::string& name : names(folder))
        entries.emplace_back(name);
    done(what, false);
    return entries;
}

Result<> CrashFiles::makeFolders(const fs::path& folder)
{
    const std::string what = "makeFolders " + folder.generic_string();
    if (m_folders.count(folder.lexically_normal()) == 0) {
        done(what + " (refused)", false);
        return failure(Failure::Kind::Other, Failure::Action::Write, folder,
                       "this disk makes no folders");
    }
    done(what, false);
    return {};
}

Result<std::unique_ptr<FileLock>> CrashFiles::lock(const fs::path& path)
{
    const std::string what = "lock " + path.generic_string();
    FolderState* folder = folderOf(path);
    if (folder == nullptr) {
        done(what + " (no folder)", false);
        return failure(Failure::Kind::Missing, Failure::Action::Lock, path,
                       "its folder does not exist");
    }
    const std::string name = path.filename().string();
    const auto entry = folder->live.find(name);
    int file = 0;
    bool created = false;
    if (entry != folder->live.end()) {
        file = entry->second;
        if (m_process->locked.count(file) != 0) {
            done(what + " (busy)", false);
            return failure(Failure::Kind::Busy, Failure::Action::Lock, path, "the file is locked");
        }
    } else {
        file = m_nextFile++;
        m_files[file];
        change(path.parent_path(), {FolderChange::Kind::Create, name, {}, file});
        created = true;
    }
    auto locked = std::make_unique<CrashLock>(m_process, file, path);
    done(what, created);
    return std::unique_ptr<FileLock>(std::move(locked));
}

std::vector<CrashState> CrashFiles::crashStates() const
{
    // A file's durable content plus each in-order prefix of its pending
    // changes, each whole.
    const auto wholePrefixesOf = [](const FileObject& object) {
        std::vector<Variant> variants = {{object.durable, "its durable bytes"}};
        std::string base = object.durable;
        for (std::size_t i = 0; i < object.pending.size(); ++i) {
            const FileChange& change = object.pending[i];
            if (change.truncate)
                base.resize(static_cast<std::size_t>(change.at), '\0');
            else
                base = written(base, change.at, change.bytes);
            if (base != variants.back().content)
                variants.push_back({base, "its first " + std::to_string(i + 1) + " of " +
                                              std::to_string(object.pending.size()) +
                                              " pending change(s) whole"});
        }
        return variants;
    };
    using Choices = std::vector<std::pair<int, std::vector<Variant>>>;
    const auto stateOf = [this](const std::map<fs::path, Entries>& entries,
                                const std::map<int, std::string>& nameOf, const Choices& choices,
                                const std::vector<std::size_t>& pick,
                                const std::string& folderText) {
        CrashState state;
        CrashFiles& files = state.files;
        files.m_ignored = m_ignored;
        files.m_nextFile = m_nextFile;
        files.m_operations = m_operations;
        files.m_lastOperation = m_lastOperation;
        for (const auto& [path, names] : entries) {
            FolderState& folder = files.m_folders[path];
            folder.durable = names;
            folder.live = names;
        }
        for (const auto& [file, name] : nameOf) {
            FileObject& object = files.m_files[file];
            object.durable = m_files.at(file).durable;
            object.live = object.durable;
        }
        std::string fileText;
        for (std::size_t c = 0; c < choices.size(); ++c) {
            const Variant& variant = choices[c].second[pick[c]];
            FileObject& object = files.m_files[choices[c].first];
            object.durable = variant.content;
            object.live = variant.content;
            fileText += nameOf.at(choices[c].first) + " holds " + variant.how + "; ";
        }
        state.description = folderText + fileText;
        if (state.description.empty())
            state.description = "everything on the disk";
        else
            state.description.resize(state.description.size() - 2);
        return state;
    };

    // Which prefix of its pending changes each folder keeps: an odometer over
    // the folders.
    std::vector<std::pair<fs::path, const FolderState*>> folders;
    for (const auto& [path, folder] : m_folders)
        folders.emplace_back(path, &folder);
    std::vector<std::size_t> kept(folders.size(), 0);

    std::vector<CrashState> states;
    for (;;) {
        std::map<fs::path, Entries> entries;
        std::string folderText;
        for (std::size_t f = 0; f < folders.size(); ++f) {
            const FolderState& folder = *folders[f].second;
            Entries now = folder.durable;
            for (std::size_t c = 0; c < kept[f]; ++c) {
                const FolderChange& change = folder.pending[c];
                if (change.kind != FolderChange::Kind::Create)
                    now.erase(change.name);
                if (change.kind == FolderChange::Kind::Create)
                    now[change.name] = change.file;
                else if (change.kind == FolderChange::Kind::Rename)
                    now[change.to] = change.file;
            }
            entries[folders[f].first] = std::move(now);
            if (folder.pending.empty())
                continue;
            folderText += folders[f].first.generic_string() + " kept ";
            if (kept[f] == 0) {
                folderText += "none";
            } else {
                folderText += std::to_string(kept[f]) + " (";
                for (std::size_t c = 0; c < kept[f]; ++c)
                    folderText += (c > 0 ? ", " : "") + folderChangeText(folder.pending[c]);
                folderText += ")";
            }
            folderText +=
                " of its " + std::to_string(folder.pending.size()) + " pending change(s); ";
        }

        // The files those entries name, and what each may hold.
        std::map<int, std::string> nameOf;
        for (const auto& [path, names] : entries)
            for (const auto& [name, file] : names)
                nameOf.emplace(file, name);
        // Each file with pending changes is cut in all those ways in turn,
        // while every other keeps its durable content plus a prefix of its
        // pending changes, each whole: the disk keeps no order between files.
        std::vector<int> pendingFiles;
        for (const auto& [file, name] : nameOf)
            if (!m_files.at(file).pending.empty())
                pendingFiles.push_back(file);
        std::set<std::vector<std::string>> made;
        for (std::size_t cut = 0; cut < std::max<std::size_t>(pendingFiles.size(), 1); ++cut) {
            Choices choices;
            for (std::size_t i = 0; i < pendingFiles.size(); ++i) {
                const FileObject& object = m_files.at(pendingFiles[i]);
                choices.emplace_back(pendingFiles[i],
                                     i == cut ? variantsOf(object.durable, object.pending)
                                              : wholePrefixesOf(object));
            }
            std::vector<std::size_t> pick(choices.size(), 0);
            for (;;) {
                std::vector<std::string> contents;
                for (std::size_t c = 0; c < choices.size(); ++c)
                    contents.push_back(choices[c].second[pick[c]].content);
                if (made.insert(contents).second)
                    states.push_back(stateOf(entries, nameOf, choices, pick, folderText));
                std::size_t c = 0;
                while (c < choices.size() && ++pick[c] == choices[c].second.size())
                    pick[c++] = 0;
                if (c == choices.size())
                    break;
            }
        }

        std::size_t f = 0;
        while (f < folders.size() && ++kept[f] > folders[f].second->pending.size())
            kept[f++] = 0;
        if (f == folders.size())
            break;
    }
    return states;
}

}  // namespace orvane::test

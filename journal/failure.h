#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "journal/reason.h"
#include "journal/translatable.h"

namespace orvane {

// What an open file is, read from the open file itself (never from its name,
// which may name something else by then).
enum class FileKind { Regular, Folder, Pipe, Device, Other };

// The one shape of "this did not happen, and here is why", carried by every
// layer: what was tried, on which file (or key), and why. Nothing on the way
// makes a sentence of it: each window turns it into the words a player reads
// in one place (core/messages.h for the board, the journal and the links).
struct Failure {
    enum class Kind {
        Missing,      // nothing has the name (or its folder is missing)
        Exists,       // something already has the name
        NotAFile,     // a folder, pipe, socket or device where a file must be
        Busy,         // another process holds the lock
        LockLost,     // the lock file at the journal is no longer this copy's
        NameTooLong,  // the name does not fit the folder
        Damaged,      // the file is there, but does not hold what it must
        NoPlace,      // there is no folder for the file at all
        TooLarge,     // the file is larger than the game ever reads
        NoLocking,    // the file system cannot lock files at all
        InUse,        // another program (not a copy of the game) has the file open
        Other,        // the system's reason says what
    };
    // What was tried.
    enum class Action {
        Open,
        Look,  // at what was opened: its kind, size and identity
        Read,
        Seek,
        Write,
        Truncate,
        Sync,
        SyncFolder,
        Rename,
        Remove,
        List,
        Resolve,
        Lock,
        Check,   // the game's own checks of what it read
        Find,    // the program's folder, a tool, a place for the journal
        Start,   // another program
        Choose,  // where the journal goes
    };
    Kind kind = Kind::Other;
    Action action = Action::Open;
    std::filesystem::path file;
    std::string reason;  // the system's words, or ours where the system's say little
    // NotAFile: what stands where the file should be.
    std::optional<FileKind> found = std::nullopt;
    // Busy: the process that holds the lock, where its lock file tells.
    std::optional<std::int64_t> holderProcess = std::nullopt;
    // Where `reason` is ours: its pattern and values, which the windows word
    // in the player's language. A `reason` changed since (by a layer that
    // adds the system's words to it) is shown as it stands.
    Reason ours = {};
};

// `failure` with its reason told anew, in our words.
inline Failure rephrased(Failure failure, Reason reason)
{
    failure.reason = reason.english;
    failure.ours = std::move(reason);
    return failure;
}

// A failure whose reason is ours.
inline Failure ourFailure(Failure::Kind kind, Failure::Action action, std::filesystem::path file,
                          Reason reason)
{
    return rephrased(Failure{kind, action, std::move(file), {}}, std::move(reason));
}

// The reason of `failure`, ours where it still stands as we wrote it.
inline Reason reasonOf(const Failure& failure)
{
    if (failure.ours.pattern && failure.ours.english == failure.reason)
        return failure.ours;
    return Reason(failure.reason);
}

// Why a file of this kind cannot serve where a file must be.
inline const char* notAFileReason(FileKind kind)
{
    switch (kind) {
        case FileKind::Folder:
            return ORVANE_TRANSLATABLE("Messages", "it is a folder, not a file");
        case FileKind::Pipe:
            return ORVANE_TRANSLATABLE("Messages", "it is a pipe or socket, not a file");
        case FileKind::Device:
            return ORVANE_TRANSLATABLE("Messages", "it is a device, not a file");
        default:
            return ORVANE_TRANSLATABLE("Messages", "it is not a regular file");
    }
}

// Something of `kind` stands where a file must be.
inline Failure notAFile(Failure::Action action, std::filesystem::path file, FileKind kind)
{
    Failure failure =
        ourFailure(Failure::Kind::NotAFile, action, std::move(file), because(notAFileReason(kind)));
    failure.found = kind;
    return failure;
}

// A path as messages show it: UTF-8 where the system's names are, the
// system's own bytes otherwise.
inline std::string displayName(const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A value, or why there is none: true when there is one.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_value); }
    const T& value() const { return std::get<0>(m_value); }
    T* operator->() { return &value(); }
    const Failure& failure() const { return std::get<1>(m_value); }
    // The value, or `fallback` where there is none: the caller says so.
    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

private:
    std::variant<T, Failure> m_value;
};

// Done, or why not: true when it was done. An action that replaces a file
// may also be done but not durable: it happened, and every reader sees it,
// but the disk reported an error while making it last through a power cut;
// the caller goes on as after success and tells the player exactly that.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    static Result notDurable(Failure why)
    {
        Result done;
        done.m_notDurable = std::move(why);
        return done;
    }

    bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }
    const Failure& failure() const { return *m_failure; }
    // When done but not durable: why.
    const std::optional<Failure>& notDurable() const { return m_notDurable; }

private:
    std::optional<Failure> m_failure;
    std::optional<Failure> m_notDurable;
};

// A call whose failure changes nothing the caller does (a clean-up that the
// next start repeats, a sync after a cut back that the next write syncs
// again): said so where it is made.
template <class T>
void bestEffort(const Result<T>&)
{
}

}  // namespace orvane

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orvane {

// The one shape of "this did not happen, and here is why", carried by every
// layer: what was tried, on which file (or key), and why. Nothing on the way
// makes a sentence of it: each window turns it into the words a player reads
// in one place (core/messages.h for the board and the journal).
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
        NotDurable,   // it happened, but the disk reported an error while making it durable
        Other,        // the system's reason says what
    };
    Kind kind = Kind::Other;
    std::string action;  // "open", "write", "sync", "read", "check", ...
    std::filesystem::path file;
    std::string reason;  // the system's words, or ours where the system's say little
    // Busy: the process that holds the lock, where its lock file tells.
    std::optional<std::int64_t> holderProcess = std::nullopt;
};

// A path as messages show it: UTF-8 where the system's names are, the
// system's own bytes otherwise.
inline std::string displayName(const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Nothing when the operation happened.
using Outcome = std::optional<Failure>;

// A value, or why there is none.
template <class T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_value(std::move(failure)) {}

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_value); }
    const T& value() const { return std::get<0>(m_value); }
    T* operator->() { return &value(); }
    const Failure& failure() const { return std::get<1>(m_value); }

private:
    std::variant<T, Failure> m_value;
};

}  // namespace orvane

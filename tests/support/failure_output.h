#pragma once

// Failures and results as a test's output shows them, and the assertions
// that read them: a failed check names the kind, the action and the file,
// not only the words.

#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>

#include "journal/failure.h"

namespace orvane {

inline const char* nameOf(Failure::Kind kind)
{
    switch (kind) {
        case Failure::Kind::Missing:
            return "Missing";
        case Failure::Kind::Exists:
            return "Exists";
        case Failure::Kind::NotAFile:
            return "NotAFile";
        case Failure::Kind::Busy:
            return "Busy";
        case Failure::Kind::LockLost:
            return "LockLost";
        case Failure::Kind::NameTooLong:
            return "NameTooLong";
        case Failure::Kind::Damaged:
            return "Damaged";
        case Failure::Kind::NoPlace:
            return "NoPlace";
        case Failure::Kind::TooLarge:
            return "TooLarge";
        case Failure::Kind::NoLocking:
            return "NoLocking";
        case Failure::Kind::InUse:
            return "InUse";
        case Failure::Kind::Other:
            return "Other";
    }
    return "?";
}

inline const char* nameOf(Failure::Action action)
{
    switch (action) {
        case Failure::Action::Open:
            return "Open";
        case Failure::Action::Look:
            return "Look";
        case Failure::Action::Read:
            return "Read";
        case Failure::Action::Seek:
            return "Seek";
        case Failure::Action::Write:
            return "Write";
        case Failure::Action::Truncate:
            return "Truncate";
        case Failure::Action::Sync:
            return "Sync";
        case Failure::Action::SyncFolder:
            return "SyncFolder";
        case Failure::Action::Rename:
            return "Rename";
        case Failure::Action::Remove:
            return "Remove";
        case Failure::Action::List:
            return "List";
        case Failure::Action::Resolve:
            return "Resolve";
        case Failure::Action::Lock:
            return "Lock";
        case Failure::Action::Check:
            return "Check";
        case Failure::Action::Find:
            return "Find";
        case Failure::Action::Start:
            return "Start";
        case Failure::Action::Choose:
            return "Choose";
    }
    return "?";
}

inline const char* nameOf(FileKind kind)
{
    switch (kind) {
        case FileKind::Regular:
            return "Regular";
        case FileKind::Folder:
            return "Folder";
        case FileKind::Pipe:
            return "Pipe";
        case FileKind::Device:
            return "Device";
        case FileKind::Other:
            return "Other";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& out, Failure::Kind kind)
{
    return out << nameOf(kind);
}
inline std::ostream& operator<<(std::ostream& out, Failure::Action action)
{
    return out << nameOf(action);
}
inline std::ostream& operator<<(std::ostream& out, FileKind kind)
{
    return out << nameOf(kind);
}

// A failure as a test's output shows it: its kind, what was tried, the file, why.
inline std::ostream& operator<<(std::ostream& out, const Failure& failure)
{
    out << "Failure{" << failure.kind << ", " << failure.action << " " << failure.file << ": "
        << failure.reason;
    if (failure.found)
        out << ", found " << *failure.found;
    if (failure.holderProcess)
        out << ", held by " << *failure.holderProcess;
    return out << "}";
}

template <class T>
void PrintTo(const Result<T>& result, std::ostream* out)
{
    if (!result.ok())
        *out << result.failure();
    else if constexpr (std::is_void_v<T>) {
        *out << "done";
        if (result.notDurable())
            *out << ", not durable: " << *result.notDurable();
    } else {
        *out << "ok: " << ::testing::PrintToString(result.value());
    }
}

namespace test {

// Passes when `result` is done (or holds its value); fails showing its failure.
template <class T>
::testing::AssertionResult succeeded(const Result<T>& result)
{
    if (result.ok())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.failure();
}

// Passes when `result` failed as `kind` while trying `action`; fails
// showing what it was instead.
template <class T>
::testing::AssertionResult failedWith(const Result<T>& result, Failure::Kind kind,
                                      Failure::Action action)
{
    if (result.ok())
        return ::testing::AssertionFailure() << "it succeeded";
    const Failure& failure = result.failure();
    if (failure.kind != kind || failure.action != action)
        return ::testing::AssertionFailure() << failure << ", not " << kind << " on " << action;
    return ::testing::AssertionSuccess();
}

}  // namespace test

}  // namespace orvane

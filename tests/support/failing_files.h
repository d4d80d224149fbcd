#pragma once

// The system's files with a disk in trouble put in between: a test arms one
// call to fail (it then changes nothing and answers an I/O error), or a step
// to run just before a call, as another process would act at that moment.

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "journal/file_system.h"

namespace orvane::test {

enum class DiskCall { FileSync, FolderSync, CutBack, CreateNew, Rename };

class FailingFiles final : public ForwardingFiles {
public:
    explicit FailingFiles(FileSystem& files) : ForwardingFiles(files) {}

    // The next `count` calls of that kind fail.
    void failNext(DiskCall call, int count = 1) { m_armed[call] = count; }
    // `step` runs once, just before the next call of that kind.
    void before(DiskCall call, std::function<void()> step) { m_before[call] = std::move(step); }
    int failed() const { return m_failed; }

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override
    {
        if (mode == OpenMode::CreateNew) {
            runBefore(DiskCall::CreateNew);
            if (fails(DiskCall::CreateNew))
                return ioError(Failure::Action::Open, path);
        }
        auto opened = ForwardingFiles::open(path, mode);
        if (!opened)
            return opened;
        return std::unique_ptr<OpenFile>(
            std::make_unique<File>(std::move(opened.value()), *this, path));
    }
    Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        runBefore(DiskCall::Rename);
        if (fails(DiskCall::Rename))
            return ioError(Failure::Action::Rename, from);
        return ForwardingFiles::rename(from, to);
    }
    Result<> syncFolder(const std::filesystem::path& folder) override
    {
        runBefore(DiskCall::FolderSync);
        if (fails(DiskCall::FolderSync))
            return ioError(Failure::Action::SyncFolder, folder);
        return ForwardingFiles::syncFolder(folder);
    }

private:
    class File final : public ForwardingFile {
    public:
        File(std::unique_ptr<OpenFile> file, FailingFiles& owner, std::filesystem::path path)
            : ForwardingFile(std::move(file)), m_owner(owner), m_path(std::move(path))
        {
        }
        Result<> truncate(std::int64_t length) override
        {
            m_owner.runBefore(DiskCall::CutBack);
            if (m_owner.fails(DiskCall::CutBack))
                return ioError(Failure::Action::Truncate, m_path);
            return ForwardingFile::truncate(length);
        }
        Result<> sync() override
        {
            m_owner.runBefore(DiskCall::FileSync);
            if (m_owner.fails(DiskCall::FileSync))
                return ioError(Failure::Action::Sync, m_path);
            return ForwardingFile::sync();
        }

    private:
        FailingFiles& m_owner;
        std::filesystem::path m_path;
    };

    static Failure ioError(Failure::Action action, const std::filesystem::path& path)
    {
        return Failure{Failure::Kind::Other, action, path, "Input/output error"};
    }
    bool fails(DiskCall call)
    {
        auto armed = m_armed.find(call);
        if (armed == m_armed.end() || armed->second <= 0)
            return false;
        --armed->second;
        ++m_failed;
        return true;
    }
    void runBefore(DiskCall call)
    {
        auto step = m_before.find(call);
        if (step == m_before.end())
            return;
        auto run = std::move(step->second);
        m_before.erase(step);
        run();
    }

    std::map<DiskCall, int> m_armed;
    std::map<DiskCall, std::function<void()>> m_before;
    int m_failed = 0;
};

}  // namespace orvane::test

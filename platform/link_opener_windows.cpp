#include <windows.h>
// After windows.h:
#include <shellapi.h>

#include <filesystem>

#include "platform/link_opener.h"
#include "platform/system_reason.h"

namespace orvane {

namespace {

class Opened final : public LinkOpening {
public:
    std::optional<Result<>> verdict() override { return Result<>(); }
};

// The program the shell chose for web addresses, while it runs.
class HandlerAtWork final : public LinkOpening {
public:
    HandlerAtWork(HANDLE process, std::string address)
        : m_process(process), m_address(std::move(address))
    {
    }
    HandlerAtWork(const HandlerAtWork&) = delete;
    HandlerAtWork& operator=(const HandlerAtWork&) = delete;
    ~HandlerAtWork() override { CloseHandle(m_process); }

    std::optional<Result<>> verdict() override
    {
        if (WaitForSingleObject(m_process, 0) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        if (!GetExitCodeProcess(m_process, &code) || code == 0)
            return Result<>();
        return Result<>(Failure{Failure::Kind::Other, Failure::Action::Open, m_address,
                                handler() + " ended with exit code " + std::to_string(code)});
    }

private:
    // The handler, by its file's name where the system tells it.
    std::string handler() const
    {
        const std::string role = "the program the system opens web addresses with";
        std::wstring name(MAX_PATH, L'\0');
        DWORD size = static_cast<DWORD>(name.size());
        if (!QueryFullProcessImageNameW(m_process, 0, name.data(), &size))
            return role;
        name.resize(size);
        return displayName(std::filesystem::path(name).filename()) + ", " + role + ",";
    }

    HANDLE m_process;
    std::string m_address;
};

class ShellLinkOpener final : public LinkOpener {
public:
    Result<std::unique_ptr<LinkOpening>> open(const std::string& address) override
    {
        // The address is UTF-8 text; the path type turns it into the system's.
        const std::wstring file =
            std::filesystem::path(std::u8string(address.begin(), address.end())).wstring();
        SHELLEXECUTEINFOW request{};
        request.cbSize = sizeof(request);
        // The game shows its own message; the shell waits for nothing of its own.
        request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        request.lpVerb = L"open";
        request.lpFile = file.c_str();
        request.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&request))
            return Failure{Failure::Kind::Other, Failure::Action::Open, address,
                           systemReason(GetLastError())};
        // A handler reached some other way (a running browser, a packaged
        // program) has no process to follow: the shell's word is the verdict.
        if (request.hProcess == nullptr)
            return std::unique_ptr<LinkOpening>(std::make_unique<Opened>());
        return std::unique_ptr<LinkOpening>(
            std::make_unique<HandlerAtWork>(request.hProcess, address));
    }
};

}  // namespace

std::unique_ptr<LinkOpener> systemLinkOpener()
{
    return std::make_unique<ShellLinkOpener>();
}

}  // namespace orvane

#include <windows.h>

#include "platform/desktop_session.h"
#include "platform/running_window.h"

namespace orvane {

namespace {

// What the copy's window answers: a value no window gives by chance.
constexpr LRESULT kCameForward = 0x6f72766e;

UINT comeForwardMessage()
{
    static const UINT message = RegisterWindowMessageW(L"org.example.orvane.ComeForward");
    return message;
}

struct Search {
    DWORD process;
    WPARAM key;
    ULONGLONG deadline;
    bool answered;
};

BOOL CALLBACK askIfTheHolders(HWND window, LPARAM data)
{
    Search& search = *reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.process)
        return TRUE;
    const ULONGLONG now = GetTickCount64();
    if (now >= search.deadline)
        return FALSE;
    DWORD_PTR answer = 0;
    // A window that hangs, or a process that stalls, is given up on.
    if (SendMessageTimeoutW(window, comeForwardMessage(), search.key, 0,
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, static_cast<UINT>(search.deadline - now),
                            &answer) != 0 &&
        static_cast<LRESULT>(answer) == kCameForward) {
        search.answered = true;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

bool askWindowToComeForward(std::int64_t process, std::uint64_t journalKey, int patienceMs)
{
    if (process <= 0 || process > 0xFFFFFFFF || comeForwardMessage() == 0)
        return false;
    letComeForward(process);
    Search search{static_cast<DWORD>(process), static_cast<WPARAM>(journalKey),
                  GetTickCount64() + static_cast<ULONGLONG>(patienceMs), false};
    EnumWindows(askIfTheHolders, reinterpret_cast<LPARAM>(&search));
    return search.answered;
}

std::optional<std::intptr_t> comeForwardAnswer(const void* systemMessage, std::uint64_t journalKey)
{
    const MSG* message = static_cast<const MSG*>(systemMessage);
    if (comeForwardMessage() == 0 || message->message != comeForwardMessage() ||
        message->wParam != static_cast<WPARAM>(journalKey))
        return std::nullopt;
    return kCameForward;
}

}  // namespace orvane

#include <windows.h>
// After windows.h:
#include <exdisp.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <filesystem>
#include <string>

#include "platform/desktop_session.h"
#include "platform/system_files.h"
#include "platform/system_reason.h"

namespace orvane {

namespace {

// A COM interface pointer released when it goes.
template <class Interface>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    Interface* operator->() const { return m_pointer; }
    Interface* get() const { return m_pointer; }
    void** out() { return reinterpret_cast<void**>(&m_pointer); }
    Interface** typedOut() { return &m_pointer; }

private:
    Interface* m_pointer = nullptr;
};

// A BSTR freed when it goes.
class Text {
public:
    explicit Text(const std::wstring& text) : m_text(SysAllocString(text.c_str())) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { SysFreeString(m_text); }
    BSTR get() const { return m_text; }

private:
    BSTR m_text;
};

bool isElevated()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated =
        GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size) &&
        elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}

Failure shellRefused(const std::filesystem::path& program, const char* step, HRESULT result)
{
    return Failure{Failure::Kind::Other, Failure::Action::Start, program,
                   std::string("the desktop's shell could not ") + step + " (" +
                       systemReason(static_cast<unsigned long>(result)) + ")"};
}

// The desktop's shell, which runs as the player, opens the program: its
// automation object (IShellDispatch2) is reached through the folder view of
// the desktop window, as the shell's own documentation shows.
Result<> openThroughDesktopShell(const std::filesystem::path& program)
{
    Com<IShellWindows> windows;
    HRESULT result = CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER,
                                      IID_IShellWindows, windows.out());
    if (FAILED(result))
        return shellRefused(program, "be reached", result);
    VARIANT none{};
    VariantInit(&none);
    long window = 0;
    Com<IDispatch> desktop;
    result = windows->FindWindowSW(&none, &none, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH,
                                   desktop.typedOut());
    if (result != S_OK)
        return shellRefused(program, "find the desktop", FAILED(result) ? result : E_FAIL);
    Com<IShellBrowser> browser;
    result = IUnknown_QueryService(desktop.get(), SID_STopLevelBrowser, IID_IShellBrowser,
                                   browser.out());
    if (FAILED(result))
        return shellRefused(program, "find the desktop's browser", result);
    Com<IShellView> view;
    result = browser->QueryActiveShellView(view.typedOut());
    if (FAILED(result))
        return shellRefused(program, "find the desktop's view", result);
    Com<IDispatch> background;
    result = view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.out());
    if (FAILED(result))
        return shellRefused(program, "find the desktop's folder", result);
    Com<IShellFolderViewDual> folderView;
    result = background->QueryInterface(IID_IShellFolderViewDual, folderView.out());
    if (FAILED(result))
        return shellRefused(program, "find the desktop's folder view", result);
    Com<IDispatch> application;
    result = folderView->get_Application(application.typedOut());
    if (FAILED(result))
        return shellRefused(program, "find its application object", result);
    Com<IShellDispatch2> shell;
    result = application->QueryInterface(IID_IShellDispatch2, shell.out());
    if (FAILED(result))
        return shellRefused(program, "offer to open programs", result);

    const Text file(program.wstring());
    const Text folder(program.parent_path().wstring());
    const Text verb(L"open");
    VARIANT arguments{};
    VariantInit(&arguments);  // none
    VARIANT directory{};
    directory.vt = VT_BSTR;
    directory.bstrVal = folder.get();
    VARIANT operation{};
    operation.vt = VT_BSTR;
    operation.bstrVal = verb.get();
    VARIANT show{};
    show.vt = VT_I4;
    show.lVal = SW_SHOWNORMAL;
    result = shell->ShellExecute(file.get(), arguments, directory, operation, show);
    if (FAILED(result))
        return shellRefused(program, "start it", result);
    return {};
}

}  // namespace

Result<PlayerStart> startAsPlayer()
{
    if (!isElevated())
        return PlayerStart::PlayHere;
    const auto file = programFile();
    if (!file)
        return file.failure();
    const std::filesystem::path& program = file.value();

    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (FAILED(com))
        return shellRefused(program, "be reached", com);
    const Result<> opened = openThroughDesktopShell(program);
    CoUninitialize();
    if (!opened)
        return opened.failure();
    return PlayerStart::StartedElsewhere;
}

void letComeForward(std::int64_t process)
{
    if (process > 0 && process <= 0xFFFFFFFF)
        AllowSetForegroundWindow(static_cast<DWORD>(process));
}

}  // namespace orvane

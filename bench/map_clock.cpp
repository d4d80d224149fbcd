// Start-up clock, from outside the program: launches a program on the X
// display in DISPLAY and waits for the X server to report the map of its first
// top-level window; then, a settling time after the launch, reads the
// program's memory from /proc and ends it.
//
//   map_clock [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]
//
// Prints one line: map_ms=<launch to map> hwm_kb=<VmHWM> rss_kb=<VmRSS>.
// Waiting for the map event beats polling for the window: the server tells
// the moment it happens.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

long statusKb(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The process id a window was tagged with, 0 when it has none.
pid_t windowPid(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom)
{
    const auto cookie = xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply.get())));
}

void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: map_clock [--settle MS] [--timeout MS] PROGRAM [ARGUMENT...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int settleMs = 2000;
    int timeoutMs = 30000;
    int first = 1;
    for (; first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (std::strcmp(argv[first], "--settle") == 0)
            settleMs = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout") == 0)
            timeoutMs = std::atoi(argv[first + 1]);
        else
            return usage();
    }
    if (first >= argc)
        return usage();

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_clock: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");

    // Top-level windows are the root's children: their maps reach us as
    // substructure events of the root. The request must be in force before
    // the launch, hence the round trip.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point launched = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("map_clock: fork");
        return 1;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[first], argv + first);
        std::perror("map_clock: exec");
        _exit(127);
    }

    double mapMs = -1;
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mapMs < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point now = Clock::now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                // Menus and tooltips bypass the window manager; the main
                // window does not. A window without a process id is taken as
                // the program's: the display is the benchmark's own.
                if (!map->override_redirect) {
                    const pid_t owner = windowPid(connection, map->window, pidAtom);
                    if (owner == 0 || owner == pid)
                        mapMs = millisecondsSince(launched, now);
                }
            }
            std::free(event);
            if (mapMs >= 0)
                break;
        }
        if (mapMs >= 0)
            break;
        if (xcb_connection_has_error(connection) || waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "map_clock: %s ended before it showed a window\n", argv[first]);
            return 1;
        }
        if (millisecondsSince(launched, Clock::now()) > timeoutMs) {
            std::fprintf(stderr, "map_clock: no window of %s within %d ms\n", argv[first],
                         timeoutMs);
            endChild(pid);
            return 1;
        }
        poll(&watch, 1, 50);
    }

    std::this_thread::sleep_until(launched + std::chrono::milliseconds(settleMs));
    const long hwm = statusKb(pid, "VmHWM");
    const long rss = statusKb(pid, "VmRSS");
    endChild(pid);
    xcb_disconnect(connection);
    std::printf("map_ms=%.1f hwm_kb=%ld rss_kb=%ld\n", mapMs, hwm, rss);
    return 0;
}

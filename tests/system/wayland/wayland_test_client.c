/* What the Wayland system test asks of the compositor that no Debian 12 tool
 * does: a pointer that moves, presses and releases where it is told (a real
 * drag, through the compositor), and an activation token, as a launcher asks
 * for one before it starts a program.
 *
 *   wayland_test_client token
 *       prints a fresh xdg-activation-v1 token on one line
 *   wayland_test_client pointer WIDTH HEIGHT STEP...
 *       STEP is "move X Y" (in the layout's WIDTH x HEIGHT logical pixels),
 *       "down" or "up" (the left button) or "wait MS"
 *
 * Every step is carried out by the compositor before the next one starts (a
 * round trip after each), so a step's effect is there once the program has
 * moved on. Exits 0, or 1 with one line on standard error saying what the
 * compositor lacks or refused. */
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"

struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* pointers;
    struct xdg_activation_v1* activation;
};

static void onGlobal(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version)
{
    struct globals* g = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->pointers =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        g->activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void onGlobalRemove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

static int failWith(const char* text)
{
    fprintf(stderr, "wayland_test_client: %s\n", text);
    return 1;
}

static uint32_t nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void sleepMs(long ms)
{
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

static int parseNumber(const char* text, long* value)
{
    char* end = NULL;
    errno = 0;
    *value = strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && *value >= 0;
}

static void onTokenDone(void* data, struct xdg_activation_token_v1* token, const char* text)
{
    (void)token;
    *(char**)data = strdup(text);
}

static const struct xdg_activation_token_v1_listener kTokenListener = {onTokenDone};

static int printToken(struct wl_display* display, struct globals* g)
{
    if (!g->activation)
        return failWith("the compositor offers no xdg_activation_v1");
    char* text = NULL;
    struct xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(g->activation);
    xdg_activation_token_v1_add_listener(token, &kTokenListener, &text);
    xdg_activation_token_v1_commit(token);
    while (!text)
        if (wl_display_dispatch(display) == -1)
            return failWith("the connection to the compositor broke before the token came");
    printf("%s\n", text);
    free(text);
    xdg_activation_token_v1_destroy(token);
    return fflush(stdout) == 0 ? 0 : failWith("could not write the token");
}

static int drivePointer(struct wl_display* display, struct globals* g, int argc, char** argv)
{
    if (!g->pointers)
        return failWith("the compositor offers no zwlr_virtual_pointer_manager_v1");
    long width = 0, height = 0;
    if (argc < 2 || !parseNumber(argv[0], &width) || !parseNumber(argv[1], &height) || width == 0 ||
        height == 0)
        return failWith("pointer: WIDTH and HEIGHT first, then the steps");
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g->pointers, g->seat);
    for (int i = 2; i < argc; ++i) {
        long x = 0, y = 0, ms = 0;
        if (strcmp(argv[i], "move") == 0 && i + 2 < argc && parseNumber(argv[i + 1], &x) &&
            parseNumber(argv[i + 2], &y) && x <= width && y <= height) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), (uint32_t)x, (uint32_t)y,
                                                    (uint32_t)width, (uint32_t)height);
            i += 2;
        } else if (strcmp(argv[i], "down") == 0 || strcmp(argv[i], "up") == 0) {
            zwlr_virtual_pointer_v1_button(pointer, nowMs(), BTN_LEFT,
                                           strcmp(argv[i], "down") == 0 ? 1 : 0);
        } else if (strcmp(argv[i], "wait") == 0 && i + 1 < argc && parseNumber(argv[i + 1], &ms)) {
            sleepMs(ms);
            ++i;
            continue;
        } else {
            fprintf(stderr, "wayland_test_client: pointer: a bad step at \"%s\"\n", argv[i]);
            return 1;
        }
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) == -1)
            return failWith("the compositor closed the connection during the steps");
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    return wl_display_roundtrip(display) == -1 ? failWith("the last round trip failed") : 0;
}

int main(int argc, char** argv)
{
    if (argc < 2 || (strcmp(argv[1], "token") != 0 && strcmp(argv[1], "pointer") != 0))
        return failWith("usage: wayland_test_client token | pointer WIDTH HEIGHT STEP...");
    struct wl_display* display = wl_display_connect(NULL);
    if (!display)
        return failWith("no Wayland display (is WAYLAND_DISPLAY set?)");
    struct globals g = {0};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &g);
    if (wl_display_roundtrip(display) == -1)
        return failWith("the compositor did not list its globals");
    int status = strcmp(argv[1], "token") == 0 ? printToken(display, &g)
                                               : drivePointer(display, &g, argc - 2, argv + 2);
    wl_display_disconnect(display);
    return status;
}

#!/usr/bin/python3
"""Plays the board from the keyboard in the real game and checks, through
AT-SPI as a screen reader does, what it announces: the focus names the cursor
cell, a lift says "lifted" and selects the cell, a move renames the cell moved
to, a refused drop says "not moved".

    screen_reader_follows_play.py PROGRAM_FOLDER     (a build's bin/)

CTest runs it on its build's bin/ (`ctest -L system`). It starts a display of
its own, a session bus, the accessibility bus and its registry, and the game
on a copy of its program folder (so its move journal is thrown away with it);
registers for the events a screen reader follows, presses keys with xdotool,
waits for the events each key must bring, and prints them all as a log, then
a table of the announcements. A missing or wrong one fails the test; a
missing tool skips it (fails it where ORVANE_SYSTEM_TESTS_REQUIRED=1).

    screen_reader_follows_play.py PROGRAM_FOLDER --language de

plays the same in German (LANGUAGE=de): every name, description and the
message box's text must arrive in German. English runs under LC_ALL=C with
LANGUAGE unset.
"""

import os
import sys
import time

from harness import outcome, processes
from harness.buses import AccessibilityBuses, gi
from harness.display import Display, plain_session
from harness.folders import ProgramFolder, work_folder
from harness.outcome import Failed, fail
from harness.waiting import wait_until
from harness.xdo import xdotool

Gio = GLib = None

ACCESSIBLE = "org.a11y.atspi.Accessible"
REGISTRY_NAME = "org.a11y.atspi.Registry"
ROOT_PATH = "/org/a11y/atspi/accessible/root"

# AtspiStateType bits, as the state arrives: two 32-bit words.
STATE_FOCUSED = 12
STATE_SELECTED = 23
STATE_SHOWING = 25

# AtspiRole numbers.
ROLE_MENU_ITEM = 35
ROLE_PUSH_BUTTON = 43

# What a screen reader registers for to follow the focus, names, descriptions
# and selection.
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:state-changed:selected",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
]

# What the game says, in each language the test plays in.
TEXTS = {
    "en": {
        "environment": {"LC_ALL": "C"},
        "Start": "Start",
        "Start Game": "Start Game",
        "Cancel Last Move": "Cancel Last Move",
        "Cell %d": "Cell %d",
        "Cell %d: Yellow man": "Cell %d: Yellow man",
        "lifted": "lifted",
        "not moved": "not moved",
        "empty": "empty",
        "Cancel Not Now Posible": "Cancel Not Now Posible",
        "OK": "OK",
    },
    "de": {
        "environment": {"LANG": "C.UTF-8", "LANGUAGE": "de"},
        "Start": "Start",
        "Start Game": "Neues Spiel",
        "Cancel Last Move": "Zug zurück",
        "Cell %d": "Feld %d",
        "Cell %d: Yellow man": "Feld %d: gelber Stein",
        "lifted": "angehoben",
        "not moved": "nicht gezogen",
        "empty": "leer",
        "Cancel Not Now Posible": "Zurücknehmen jetzt nicht möglich",
        "OK": "OK",
    },
}
T = TEXTS["en"]

# How long one key may take to bring its announcement. Generous: the machine
# may be busy with builds; a working game answers in milliseconds.
WAIT_SECONDS = 20


class Watcher:
    def __init__(self, game_pid):
        self.game_pid = game_pid
        self.start = time.monotonic()
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                  "GetAddress", None, GLib.VariantType("(s)"),
                                  Gio.DBusCallFlags.NONE, 10000, None)
        address = reply.unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.events = []
        self.app = None
        for interface in ("org.a11y.atspi.Event.Object", "org.a11y.atspi.Event.Focus"):
            self.bus.signal_subscribe(None, interface, None, None, None,
                                      Gio.DBusSignalFlags.NONE, self._on_signal)
        for event in EVENTS:
            self._register(event)

    # -- D-Bus helpers -------------------------------------------------------

    def call(self, name, path, interface, method, args=None, reply_type=None):
        reply = self.bus.call_sync(name, path, interface, method, args,
                                   GLib.VariantType(reply_type) if reply_type else None,
                                   Gio.DBusCallFlags.NONE, 10000, None)
        return reply.unpack() if reply is not None else None

    def get(self, name, path, prop, interface=ACCESSIBLE):
        # One property at a time: GetAll crashes Qt 6.4 programs.
        return self.call(name, path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (interface, prop)), "(v)")[0]

    def state(self, name, path):
        words = self.call(name, path, ACCESSIBLE, "GetState", None, "(au)")[0]
        bits = set()
        for w, word in enumerate(words):
            bits.update(32 * w + b for b in range(32) if word & (1 << b))
        return bits

    def _register(self, event):
        try:
            self.call(REGISTRY_NAME, "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                      "RegisterEvent", GLib.Variant("(s)", (event,)))
        except GLib.Error:
            # Registries that want the properties and the application too.
            self.call(REGISTRY_NAME, "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                      "RegisterEvent", GLib.Variant("(sass)", (event, [], "")))

    # -- Events --------------------------------------------------------------

    def _on_signal(self, _bus, sender, path, interface, member, params):
        values = params.unpack()
        kind = values[0] if values and isinstance(values[0], str) else ""
        detail1 = values[1] if len(values) > 1 else 0
        if interface.endswith(".Focus"):
            label = "focus:"
        else:
            label = "object:%s:%s" % (_dashed(member), kind) if kind else "object:" + _dashed(member)
        event = {"time": time.monotonic() - self.start, "label": label, "kind": kind,
                 "member": member, "detail1": detail1,
                 "sender": sender, "path": path, "name": None, "description": None,
                 "state": set()}
        # Qt sends the object itself with a property change, not the new
        # value: like a screen reader, read the name, description and state
        # on hearing the event, each on its own (GetAll crashes Qt 6.4).
        try:
            event["name"] = self.get(sender, path, "Name")
            event["description"] = self.get(sender, path, "Description")
            event["state"] = self.state(sender, path)
        except GLib.Error as error:
            event["name"] = "<unreadable: %s>" % error.message
        self.events.append(event)
        if label not in EVENTS:
            return  # Qt sends every state change once one is asked for
        shown = {"selected" if STATE_SELECTED in event["state"] else "",
                 "focused" if STATE_FOCUSED in event["state"] else ""} - {""}
        extra = " = %d" % detail1 if member == "StateChanged" else ""
        self.log("%-46s %-24r desc=%-12r %s" % (label + extra, event["name"],
                                                 event["description"] or "",
                                                 ",".join(sorted(shown))))

    def log(self, text):
        line = "%6.2fs  %s" % (time.monotonic() - self.start, text)
        print(line, flush=True)

    def dispatch(self):
        """Hands the events that have come to _on_signal."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def pump(self, seconds):
        wait_until(lambda: self.dispatch(), seconds, 0.01)

    def wait_for(self, what, predicate, since, seconds=WAIT_SECONDS):
        """The first event from index `since` on that satisfies `predicate`;
        None, and a failed check `what`, when none comes within `seconds`."""
        checked = [since]

        def arrived():
            self.dispatch()
            for event in self.events[checked[0]:]:
                if predicate(event):
                    return event
            checked[0] = len(self.events)
            return None
        event = wait_until(arrived, seconds, 0.01)
        if event is None:
            fail(what)
            self.log("MISSING: " + what)
        return event

    # -- The game ------------------------------------------------------------

    def find_game(self, seconds=30):
        def registered():
            children = self.call(REGISTRY_NAME, ROOT_PATH, ACCESSIBLE, "GetChildren",
                                 None, "(a(so))")[0]
            for name, path in children:
                try:
                    pid = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                    GLib.Variant("(s)", (name,)), "(u)")[0]
                except GLib.Error:
                    continue
                if pid == self.game_pid:
                    return name, path
            return None
        self.app = wait_until(lambda: registered() or self.pump(0.2), seconds, 0)
        if self.app:
            name, path = self.app
            self.log("the game registered as %s (%r)" % (name, self.get(name, path, "Name")))
            return
        raise Failed("the game (pid %d) never registered with the accessibility registry; "
                    "was it started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and without "
                    "AT_SPI_BUS_ADDRESS?" % self.game_pid)

    def find(self, predicate, seconds=WAIT_SECONDS):
        """The first object below the application that satisfies predicate,
        or None when none does within `seconds`."""
        # Between two searches the events that come are handled as they
        # come, so that what each one is read as is what it was then.
        return wait_until(lambda: self._search(predicate) or self.pump(0.2), seconds, 0)

    def _search(self, predicate):
        name = self.app[0]
        queue = [self.app[1]]
        seen = set()
        while queue:
            path = queue.pop(0)
            if path in seen:
                continue
            seen.add(path)
            try:
                if path != self.app[1] and predicate(name, path):
                    return path
                children = self.call(name, path, ACCESSIBLE, "GetChildren", None,
                                     "(a(so))")[0]
            except GLib.Error:
                continue
            queue.extend(p for _n, p in children)
        return None


def _dashed(member):
    out = ""
    for i, c in enumerate(member):
        if c.isupper() and i:
            out += "-"
        out += c.lower()
    return out


def description_on(path, text):
    # Qt sends the object with a property change, not the new value: the
    # value is what Get reads on hearing the event, as a screen reader does.
    return lambda e: (e["label"] == "object:property-change:accessible-description"
                      and e["path"] == path and e["description"] == text)


def name_on(path, text):
    return lambda e: (e["label"] == "object:property-change:accessible-name"
                      and e["path"] == path and e["name"] == text)


def is_focus(event):
    return (event["label"] == "focus:"
            or (event["kind"] == "focused" and event["detail1"] == 1))


def follow(program_dir, language="en"):
    global Gio, GLib, T
    if language not in TEXTS:
        raise Failed("no texts for the language %r (%s)" % (language, ", ".join(TEXTS)))
    T = TEXTS[language]
    outcome.need("xdotool")
    Gio, GLib = gi()
    program = ProgramFolder(program_dir)
    with work_folder("orvane-a11y") as work, Display() as display:
        plain_session(work)
        with AccessibilityBuses(work) as buses:
            folder = program.copy(work, translations=True)
            log = os.path.join(work, "game.log")
            env = {k: v for k, v in os.environ.items()
                   if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env.update(T["environment"], QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="xcb")
            game = processes.start([os.path.join(folder, "orvane")], log, env=env)
            try:
                print("Game pid %d on display %s; AT-SPI events as they came:" % (
                    game.pid, display.name), flush=True)
                began = time.monotonic()
                try:
                    play(Watcher(game.pid))
                except (Failed, GLib.Error) as error:
                    print("---- the game's output\n%s\n---- the registry's\n%s" % (
                        tail(log), buses.tail("registryd")), file=sys.stderr)
                    raise Failed("the game could not be reached through AT-SPI: %s" % (
                        error.message if isinstance(error, GLib.Error) else error)) from None
                if game.poll() is not None:
                    print("---- the game's output\n" + tail(log), file=sys.stderr)
                    fail("the game ended during the check (exit status %d)" % game.returncode)
                print("(checked in %.0f s)" % (time.monotonic() - began))
            finally:
                processes.stop(game)


def tail(path, lines=40):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:]).strip() or "(no output)"
    except OSError:
        return "(no output)"


def play(w):
    w.find_game()

    # The board window opens from the frame's Start command in its menu bar.
    def start_command(name, path):
        return (w.call(name, path, ACCESSIBLE, "GetRole", None, "(u)")[0] == ROLE_MENU_ITEM
                and w.get(name, path, "Name") == T["Start"])
    start = w.find(start_command)
    if start is None:
        raise Failed("the frame's Start command is not in the accessibility tree")
    x, y, width, height = w.call(w.app[0], start, "org.a11y.atspi.Component", "GetExtents",
                                 GLib.Variant("(u)", (0,)), "((iiii))")[0]
    w.log("clicking the menu bar's Start at %d,%d" % (x + width // 2, y + height // 2))
    since = len(w.events)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1", check=True)
    # Keys go nowhere useful until the board window has taken the focus from
    # the menu bar.
    if w.wait_for("the board window takes the focus",
                  lambda e: is_focus(e) and e["name"] not in (None, T["Start"]), since) is None:
        return report([])

    def start_game_button(name, path):
        return (w.call(name, path, ACCESSIBLE, "GetRole", None, "(u)")[0] == ROLE_PUSH_BUTTON
                and w.get(name, path, "Name") == T["Start Game"]
                and STATE_SHOWING in w.state(name, path))
    if w.find(start_game_button) is None:
        raise Failed("the board window did not open: no Start Game button showed")

    steps = []

    def key(name, what, predicate):
        since = len(w.events)
        w.log("key %s: expecting %s" % (name, what))
        xdotool("key", name, check=True)
        event = w.wait_for(what, predicate, since)
        steps.append((name, what, event is not None))
        return event

    def focus_named(text):
        return lambda e: is_focus(e) and e["name"] == text

    def focus_on_cell(number):
        prefix = T["Cell %d"] % number
        return lambda e: is_focus(e) and e["name"] is not None and (
            e["name"] == prefix or e["name"].startswith(prefix + ":"))

    # Tab to Start Game and press it: the cells show.
    for _ in range(12):
        event = key("Tab", "a focus event", is_focus)
        if event is None or event["name"] == T["Start Game"]:
            break
    if event is None or event["name"] != T["Start Game"]:
        fail("focus reaches Start Game by Tab")
        return report(steps)
    xdotool("key", "space", check=True)

    key("Tab", "focus on Cancel Last Move", focus_named(T["Cancel Last Move"]))
    key("Tab", "focus on the board's cursor, cell 0", focus_named(T["Cell %d: Yellow man"] % 0))
    key("Up", "focus on cell 8", focus_on_cell(8))
    event = key("Right", "focus on \"Cell 9: Yellow man\"", focus_named(T["Cell %d: Yellow man"] % 9))
    cell9 = event["path"] if event else None

    since = len(w.events)
    key("space", "description \"lifted\" on cell 9", description_on(cell9, T["lifted"]))
    check_selected(w, since, cell9, "cell 9", steps)

    key("Up", "focus on cell 17", focus_on_cell(17))
    event = key("Right", "focus on \"Cell 18\" (empty)", focus_on_cell(18))
    cell18 = event["path"] if event else None
    since = len(w.events)
    key("Return", "the name of cell 18 becomes \"Cell 18: Yellow man\"",
        name_on(cell18, T["Cell %d: Yellow man"] % 18))
    event = w.wait_for("state selected = 0 on cell 9 when its piece is put down",
                       lambda e: e["kind"] == "selected" and e["detail1"] == 0
                       and e["path"] == cell9, since)
    steps.append(("", "state selected = 0 on cell 9 when its piece is put down",
                  event is not None))
    if cell18:
        name = w.get(w.app[0], cell18, "Name")
        ok = name == T["Cell %d: Yellow man"] % 18
        w.log("cell 18 read back with Get: %r" % name)
        steps.append(("Get", "cell 18 reads \"Cell 18: Yellow man\" after the move", ok))
        if not ok:
            fail("cell 18 reads \"Cell 18: Yellow man\" after the move")
        desc = w.get(w.app[0], cell9, "Description") if cell9 else None
        ok = not desc and STATE_SELECTED not in w.state(w.app[0], cell9)
        steps.append(("Get", "cell 9 is neither lifted nor selected after the move", ok))
        if not ok:
            fail("cell 9 is neither lifted nor selected after the move")

    # A refused drop: the Yellow man on 10 onto the Yellow man on 11.
    event = key("Down", "focus on \"Cell 10: Yellow man\"", focus_named(T["Cell %d: Yellow man"] % 10))
    cell10 = event["path"] if event else None
    key("space", "description \"lifted\" on cell 10", description_on(cell10, T["lifted"]))
    event = key("Right", "focus on \"Cell 11: Yellow man\"", focus_named(T["Cell %d: Yellow man"] % 11))
    cell11 = event["path"] if event else None
    key("Return", "description \"not moved\" on cell 11", description_on(cell11, T["not moved"]))

    # A new game has no move to take back: Cancel Last Move says so in a
    # message box, whose text and button are read as a screen reader reads
    # them.
    key("shift+Tab", "focus on Cancel Last Move", focus_named(T["Cancel Last Move"]))
    key("shift+Tab", "focus on Start Game", focus_named(T["Start Game"]))
    key("space", "the name of cell 18 becomes \"Cell 18\" again, a new game",
        name_on(cell18, T["Cell %d"] % 18 + ": " + T["empty"]))
    key("Tab", "focus on Cancel Last Move", focus_named(T["Cancel Last Move"]))
    key("space", "focus on the message box's %s button" % T["OK"], focus_named(T["OK"]))
    refusal = w.find(lambda name, path: w.get(name, path, "Name") == T["Cancel Not Now Posible"])
    steps.append(("", "the message box reads \"%s\"" % T["Cancel Not Now Posible"],
                  refusal is not None))
    if refusal is None:
        fail("the message box reads \"%s\"" % T["Cancel Not Now Posible"])
    xdotool("key", "Return", check=True)
    # Let any stray late events arrive so the log shows them.
    w.pump(0.3)
    return report(steps)


def check_selected(w, since, path, label, steps):
    what = "state selected on %s" % label
    event = w.wait_for("an object:state-changed:selected event on " + label,
                       lambda e: e["kind"] == "selected" and e["detail1"] == 1
                       and e["path"] == path, since)
    steps.append(("", "an object:state-changed:selected event on " + label, event is not None))
    ok = path is not None and STATE_SELECTED in w.state(w.app[0], path)
    w.log("%s read back with GetState: %s" % (label, "selected" if ok else "NOT selected"))
    steps.append(("GetState", what, ok))
    if not ok:
        fail(what)


def report(steps):
    print()
    print("What a screen reader heard:")
    for name, what, ok in steps:
        print("  %-4s %-8s %s" % ("ok" if ok else "MISS", name, what))
    if not outcome.failure_count():
        print("Every announcement arrived.")


if __name__ == "__main__":
    outcome.main("screen_reader_follows_play",
                 "What a screen reader hears of keyboard play in the real game.", follow,
                 options=[("--language", "the language the game plays in: " + ", ".join(TEXTS),
                           "en")])

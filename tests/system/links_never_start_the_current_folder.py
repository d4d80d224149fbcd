"""The about box's link on the real game under Xvfb, where Qt hands addresses
to the desktop's launcher (xdg-open) found on PATH. A `.`, an empty or a
relative entry of PATH names the current folder, which may hold anything: a
launcher planted there, or below it, never runs. A launcher in an absolute
folder of PATH gets the address, and the game says nothing; where no absolute
folder holds one, the game says which address it could not open.

    links_never_start_the_current_folder.py PROGRAM_FOLDER
"""

import os
import time

from harness import outcome
from harness.display import Display, plain_session
from harness.folders import ProgramFolder, work_folder
from harness.outcome import Failed, fail
from harness.processes import start, stop
from harness.waiting import wait_until
from harness.xdo import keys, visible_windows, window_pid, xdotool

ADDRESS = "https://orvane.example.org/"
START_SECONDS = 30
# A launcher planted where it must not run has this long to show that it ran.
AFTERMATH_SECONDS = 1.5


def plant(folder, name, marks):
    """An xdg-open in `folder` that notes `name` and its arguments."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "xdg-open")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nprintf '%%s %%s\\n' %s \"$*\" >> '%s'\n" % (name, marks))
    os.chmod(path, 0o755)


def noted(marks):
    try:
        with open(marks) as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def messages(log):
    """The game's message boxes so far: each one's text is a line on its
    standard error, "orvane: " and the text, written before the box shows."""
    with open(log, errors="replace") as f:
        return [line[len("orvane: "):].rstrip("\n") for line in f
                if line.startswith("orvane: ")]


def the_frame(pid):
    for wid, title in visible_windows("^Orvane"):
        if window_pid(wid) == pid and title.startswith("Orvane - "):
            return wid, title
    return None


def click_the_about_link(game):
    """From the welcome screen: About on the menu bar, then Tab from OK past
    System Info to the link, and Enter on it."""
    found = wait_until(lambda: the_frame(game.pid), START_SECONDS)
    if not found:
        raise Failed("the game's window did not show")
    xdotool("windowfocus", "--sync", found[0])
    # Alt highlights the menu bar's first command (Help); About is two on.
    keys("alt", "Right", "Right", "Return")
    # The about box is no maximised child: the frame's title is the game's alone.
    if not wait_until(lambda: not the_frame(game.pid), 10):
        raise Failed("the about box did not open")
    keys("Tab", "Tab", "Return")


def play(program, work, case, path, expected_marks, expected_messages):
    print("== " + case, flush=True)
    # Qt splits the launcher's path at spaces: the folders have none.
    folder = os.path.join(work, case.replace(" ", "-"))
    current = os.path.join(folder, "current")
    marks = os.path.join(folder, "marks")
    good = os.path.join(folder, "absolute")
    os.makedirs(good)
    plant(current, "current-folder", marks)
    plant(os.path.join(current, "relative"), "relative-entry", marks)
    if expected_marks:
        plant(good, "absolute-entry", marks)
    log = os.path.join(folder, "game.log")
    env = dict(os.environ)
    # Nothing but PATH leads Qt to a browser; no desktop picks a launcher of
    # its own.
    for name in ("BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                 "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"):
        env.pop(name, None)
    env["PATH"] = path.format(absolute=good)
    env["HOME"] = folder
    game = start([os.path.join(program.copy(folder), "orvane")], log, env=env, cwd=current)
    try:
        click_the_about_link(game)
        if expected_marks:
            wait_until(lambda: noted(marks), 10)
        else:
            wait_until(lambda: messages(log), 10)
        time.sleep(AFTERMATH_SECONDS)
        if noted(marks) != expected_marks:
            fail("%s: the launchers that ran: %s; expected %s" % (case, noted(marks),
                                                                   expected_marks))
        if messages(log) != expected_messages:
            fail("%s: the messages: %s; expected %s" % (case, messages(log),
                                                         expected_messages))
    finally:
        stop(game)


def test(program_dir):
    outcome.need("xdotool")
    program = ProgramFolder(program_dir)
    with work_folder("orvane-links") as work, Display():
        plain_session(work)
        play(program, work, "a launcher in an absolute folder after relative ones",
             ".:relative::{absolute}:/usr/bin:/bin", ["absolute-entry " + ADDRESS], [])
        play(program, work, "no launcher but below the current folder",
             "relative:./relative:{absolute}", [],
             ["The address %s could not be opened: this desktop has no program that opens "
              "it, or could not start one." % ADDRESS])


if __name__ == "__main__":
    outcome.main("links_never_start_the_current_folder",
                 "The about box's link never starts a launcher from the current folder.", test)

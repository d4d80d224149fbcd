"""An X display of its own: Xvfb picks a free display number itself and writes
it on a pipe once it takes clients (-displayfd), so nothing guesses numbers or
polls for the server.

    with Display():            # DISPLAY is set for the block
        ...

Run as a program, it runs a command under a display of its own and exits with
the command's status (bench/startup.sh does):

    PYTHONPATH=tests/system python3 -m harness.display [--screen WxHxD] COMMAND...
"""

import os
import subprocess
import sys
import tempfile

from harness import processes
from harness.outcome import Failed, Missing, need

START_SECONDS = 30


class Display:
    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.name = None
        self.process = None
        self._log = None
        self._before = None

    def __enter__(self):
        need("Xvfb")
        self._log = tempfile.NamedTemporaryFile(prefix="xvfb.", suffix=".log")
        read, write = os.pipe()
        try:
            self.process = processes.start(
                ["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                 "-screen", "0", self.screen], self._log.name, pass_fds=(write,))
            os.close(write)
            try:
                self.name = ":" + processes.read_line(read, START_SECONDS, "Xvfb")
            except Failed as error:
                processes.stop(self.process)
                with open(self._log.name, errors="replace") as f:
                    raise Failed("%s; its output: %s" % (error, f.read().strip())) from None
        finally:
            os.close(read)
        self._before = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = self.name
        return self

    def __exit__(self, *_):
        processes.stop(self.process)
        self._log.close()
        if self._before is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self._before


def plain_session(runtime_parent):
    """The environment of a plain X session, as a player's game starts in
    one: no desktop bus, no accessibility bus, no Wayland, and a runtime folder
    of its own (XDG_RUNTIME_DIR, where the game listens for a second start)
    below `runtime_parent`."""
    for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        os.environ.pop(name, None)
    runtime = os.path.join(runtime_parent, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    return runtime


def main(arguments):
    screen = "1280x1024x24"
    if arguments[:1] == ["--screen"]:
        screen, arguments = arguments[1], arguments[2:]
    if not arguments:
        print("usage: python3 -m harness.display [--screen WxHxD] COMMAND...", file=sys.stderr)
        return 2
    try:
        with Display(screen):
            return subprocess.call(arguments)
    except (Failed, Missing) as error:
        print("harness.display: %s" % error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

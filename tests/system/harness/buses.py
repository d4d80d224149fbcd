"""The buses of a desktop session: a session bus of its own, where the game
answers a second start, and the buses a screen reader listens on, as a
desktop session starts them: the session bus, then the accessibility bus
(at-spi-bus-launcher) and its registry (at-spi2-registryd).

    with SessionBus(work):           # DBUS_SESSION_BUS_ADDRESS is set
        ...
    with SessionBus(work, "other", export=False) as other:
        ...                          # other.address: another login's bus
    with AccessibilityBuses(work):   # DBUS_SESSION_BUS_ADDRESS is set
        ...

Their output goes to dbus.log, launcher.log and registryd.log in `work`;
everything started here stops at the end of the block, last started first.
"""

import os
import sys

from harness import processes
from harness.outcome import Failed, Missing, need
from harness.waiting import wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
START_SECONDS = 10


def gi():
    """Gio and GLib from Debian's Python bindings (python3-gi), which read
    the buses; Missing when they are not there."""
    try:
        from gi.repository import Gio, GLib
    except ImportError:
        raise Missing("python3-gi: %s has no gi.repository (apt-get install python3-gi)"
                      % sys.executable) from None
    return Gio, GLib


# A bus that every user may reach and own names on, unlike a session's: for
# a test that must see a copy of another user on the same bus.
ANY_USER_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
"""


class SessionBus:
    """dbus-daemon on a socket of its own, its output in `name`.log in `work`;
    named by DBUS_SESSION_BUS_ADDRESS for the block unless `export` is
    False. With `any_user`, every user may use it (its folder in `work` is
    open to all)."""

    def __init__(self, work, name="session-bus", export=True, any_user=False):
        self.work = work
        self.name = name
        self.export = export
        self.any_user = any_user
        self.process = None
        self.address = None
        self._before = None

    def __enter__(self):
        need("dbus-daemon")
        bus = ["--session"]
        if self.any_user:
            folder = os.path.join(self.work, self.name)
            os.mkdir(folder)
            os.chmod(folder, 0o755)
            config = os.path.join(folder, "bus.conf")
            with open(config, "w") as f:
                f.write(ANY_USER_CONFIG % os.path.join(folder, "socket"))
            bus = ["--config-file=" + config]
        read, write = os.pipe()
        try:
            self.process = processes.start(
                ["dbus-daemon", *bus, "--nofork", "--nopidfile",
                 "--print-address=%d" % write],
                os.path.join(self.work, self.name + ".log"), pass_fds=(write,))
            os.close(write)
            self.address = processes.read_line(read, START_SECONDS, "the session bus")
        except BaseException:
            self.__exit__()
            raise
        finally:
            os.close(read)
        if self.export:
            self._before = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        return self

    def __exit__(self, *_):
        if self.process is not None:
            processes.stop(self.process)
            self.process = None
        if self.export:
            if self._before is None:
                os.environ.pop("DBUS_SESSION_BUS_ADDRESS", None)
            else:
                os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._before


class AccessibilityBuses:
    def __init__(self, work):
        self.work = work
        self.started = []
        self.session = None

    def log(self, name):
        return os.path.join(self.work, name + ".log")

    def __enter__(self):
        need("dbus-daemon", LAUNCHER, REGISTRY)
        gi()
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self):
        Gio, GLib = gi()
        self.session = SessionBus(self.work, "dbus")
        self.session.__enter__()
        self.started.append(processes.start([LAUNCHER, "--launch-immediately", "--a11y=1"],
                                            self.log("launcher")))
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def accessibility_bus():
            try:
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                          "GetAddress", None, GLib.VariantType("(s)"),
                                          Gio.DBusCallFlags.NONE, 1000, None)
            except GLib.Error:
                return None
            return reply.unpack()[0].startswith("unix")
        if not wait_until(accessibility_bus, START_SECONDS, 0.1):
            raise Failed("the accessibility bus did not start: " + self.tail("launcher"))
        self.started.append(processes.start([REGISTRY], self.log("registryd")))

    def tail(self, name, lines=20):
        try:
            with open(self.log(name), errors="replace") as f:
                return "".join(f.readlines()[-lines:]).strip() or "(no output)"
        except OSError:
            return "(no output)"

    def __exit__(self, *_):
        for process in reversed(self.started):
            processes.stop(process)
        self.started.clear()
        if self.session is not None:
            self.session.__exit__()
            self.session = None

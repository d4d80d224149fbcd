"""How a system test ends, as CTest reads its exit code: 0 passed, 1 failed,
SKIP_CODE skipped (tests/system/CMakeLists.txt gives it as SKIP_RETURN_CODE).

A check that fails is recorded with fail() and the test goes on, so that one
run shows every failure; Failed ends the test at once, when nothing more can be
checked. Missing says that something the test needs is not on this machine (a
tool, root): the test, or the part of it that needs the thing, is skipped. Where
ORVANE_SYSTEM_TESTS_REQUIRED=1 (CI sets it), a skip is a failure: a machine
that cannot run a test never passes it.
"""

import argparse
import os
import shutil
import signal
import sys

SKIP_CODE = 77
REQUIRED = os.environ.get("ORVANE_SYSTEM_TESTS_REQUIRED") == "1"

_failures = []
_skipped = []


class Failed(Exception):
    """Nothing more can be checked: the test fails with this text."""


class Missing(Exception):
    """Something the test needs is not on this machine."""


def fail(text):
    """Records a failed check; the test goes on and fails at its end. Returns
    False, for `return fail(...)`."""
    _failures.append(text)
    return False


def failure_count():
    return len(_failures)


def skip(text):
    """Records that a part of the test did not run, and why."""
    _skipped.append(text)
    print("SKIPPED: " + text, flush=True)


def missing(*tools):
    """The tools of `tools` (command names or absolute paths) this machine
    lacks."""
    return [t for t in tools if not (os.access(t, os.X_OK) if os.path.isabs(t)
                                     else shutil.which(t))]


def need(*tools):
    """Raises Missing when a tool of `tools` is not on this machine."""
    absent = missing(*tools)
    if absent:
        raise Missing("%s not on this machine (scripts/install-deps installs %s)" % (
            ", ".join(absent), "it" if len(absent) == 1 else "them"))


def need_root(why):
    if os.geteuid() != 0:
        raise Missing("root: " + why)


def run(name, body):
    """Runs the test `body` and exits with its outcome, printed last as
    "<name>: passed.", "<name>: FAILED: ..." or "<name>: SKIPPED: ..."."""
    # SIGTERM (CTest stopping the test, a person's kill) ends the test as
    # Ctrl+C does: through every with block, so what it started stops and
    # what it mounted is unmounted.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        body()
    except Missing as what:
        skip(str(what))
    except Failed as error:
        fail(str(error))
    sys.stdout.flush()
    if _failures:
        print("\n%s: FAILED: %d check(s):" % (name, len(_failures)), file=sys.stderr)
        for text in _failures:
            print("  - " + text, file=sys.stderr)
        sys.exit(1)
    if _skipped:
        if REQUIRED:
            print("%s: FAILED: ORVANE_SYSTEM_TESTS_REQUIRED=1, and this did not run: %s" % (
                name, "; ".join(_skipped)), file=sys.stderr)
            sys.exit(1)
        print("%s: SKIPPED: %s" % (name, "; ".join(_skipped)), file=sys.stderr)
        sys.exit(SKIP_CODE)
    print("%s: passed." % name)
    sys.exit(0)


def main(name, description, test, options=()):
    """The command line of a system test run on a build: `NAME.py
    PROGRAM_FOLDER` runs test(PROGRAM_FOLDER) and exits with its outcome.
    Each of `options`, (flag, help, default), adds `--flag VALUE`, handed to
    test() as the keyword argument of that name."""
    parser = argparse.ArgumentParser(prog=name + ".py", description=description)
    parser.add_argument("program_dir", help="the program folder: a build's bin/")
    for flag, text, default in options:
        parser.add_argument(flag, help=text + " (default: %(default)s)", default=default)
    values = vars(parser.parse_args())
    program_dir = values.pop("program_dir")
    run(name, lambda: test(program_dir, **values))

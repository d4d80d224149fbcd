"""The folders a test plays in: the game's program folder copied from a
build, and the work folder of one run; and the clone's own top folder
(SOURCE_DIR), for what a test takes from the sources."""

import contextlib
import os
import shutil
import subprocess
import tempfile

from harness.outcome import Failed

PROGRAM = "orvane"
# tests/system/harness/ is three folders below the top.
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))))


class ProgramFolder:
    """The game as a build's bin/ holds it: the program and its pictures
    beside it (the .bmp files there, whatever their names), and its
    translations (translations/*.qm). A build with its tests keeps the test
    programs in bin/ too; they are not the game's."""

    def __init__(self, bin_dir):
        self.source = os.path.realpath(bin_dir)
        program = os.path.join(self.source, PROGRAM)
        if not os.access(program, os.X_OK):
            raise Failed("no program at %s (build the orvane target)" % program)
        pictures = sorted(n for n in os.listdir(self.source) if n.endswith(".bmp"))
        if not pictures:
            raise Failed("no pictures (*.bmp) beside %s" % program)
        translations = os.path.join(self.source, "translations")
        languages = sorted(os.path.join("translations", n) for n in os.listdir(translations)
                           if n.endswith(".qm")) if os.path.isdir(translations) else []
        self.files = [PROGRAM] + pictures
        self.translations = languages

    @property
    def pictures(self):
        return self.files[1:]

    def copy(self, parent, translations=False):
        """A fresh copy in a new folder below `parent`, with no journal in it
        (the game keeps LastMove.dat beside itself), and with `translations`
        the game's translations; its real path."""
        folder = tempfile.mkdtemp(prefix="game.", dir=parent)
        for name in self.files + (self.translations if translations else []):
            os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
            shutil.copy2(os.path.join(self.source, name), os.path.join(folder, name))
        return os.path.realpath(folder)

    def size(self, block):
        """What a copy takes on a file system of `block`-byte blocks."""
        return sum(-(-os.path.getsize(os.path.join(self.source, n)) // block) * block
                   for n in self.files)


@contextlib.contextmanager
def work_folder(prefix, in_memory=False):
    """A temporary folder for one run, open to all for reading (an
    unprivileged copy of the game must reach its folder below it). With
    `in_memory` it lies on /dev/shm where that tmpfs may be written: a run
    whose programs sync every record (a Wine prefix) then never waits for a
    disk. At the end what is mounted below it is unmounted, then it goes with
    all it holds."""
    parent = None
    if in_memory and os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK):
        parent = "/dev/shm"
    work = tempfile.mkdtemp(prefix=prefix + ".", dir=parent)
    os.chmod(work, 0o755)
    try:
        yield work
    finally:
        mounts = subprocess.run(["findmnt", "-rn", "-o", "TARGET"], capture_output=True,
                                text=True).stdout.split("\n")
        for mounted in sorted((m for m in mounts if m.startswith(work + "/")), reverse=True):
            if subprocess.run(["umount", mounted]).returncode != 0:
                subprocess.run(["umount", "-l", mounted])
        shutil.rmtree(work, ignore_errors=True)

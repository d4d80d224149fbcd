"""Waiting for something with a deadline: a hang is a failure, never a stuck
test."""

import time


def wait_until(predicate, seconds=10, step=0.02):
    """The first true value of `predicate()`, asked every `step` seconds, or
    None once `seconds` have passed without one."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(step)

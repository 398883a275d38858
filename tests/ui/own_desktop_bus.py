# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks over the accessibility bus share (atspi_check.py,
orca_check.py): the script run again in a D-Bus session and a home of its
own, so that nothing of the machine's desktop is read or changed, and the
checks and waits they report with."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Seconds any one wait may take: every wait is for a condition and ends as
# soon as it holds, so this only bounds a failure on a loaded machine.
TIMEOUT = 30.0
CALL_TIMEOUT_MS = 30000  # a D-Bus call to the accessibility bus


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def run_in_own_session(marker, prefix, programs=(), kept=None):
    """Runs this script again under dbus-run-session, with a home of its own
    whose path the variable `marker` carries; exits with its status. Skips
    where the session, the accessibility bus, pyatspi or one of `programs`
    ((program, package) pairs) is missing. `kept`: a file of the home kept
    in the temporary folder when the run fails."""
    try:
        import gi  # noqa: F401
        import pyatspi  # noqa: F401
    except ImportError as missing:
        skip(f"{missing.name} cannot be imported (package python3-pyatspi)")
    for program, package in (("dbus-run-session", "dbus"), *programs):
        if shutil.which(program) is None:
            skip(f"{program} is missing (package {package})")
    if not any(os.path.exists(f"{d}/at-spi-bus-launcher") for d in ("/usr/libexec", "/usr/lib/at-spi2-core")):
        skip("the accessibility bus is missing (package at-spi2-core)")
    home = tempfile.mkdtemp(prefix=prefix)
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, "config"),
               GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0")
    env[marker] = home
    for variable in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "AT_SPI_BUS_ADDRESS"):
        env.pop(variable, None)
    status = subprocess.call(["dbus-run-session", "--", sys.executable, *sys.argv], env=env)
    if status != 0 and kept and os.path.exists(os.path.join(home, kept)):
        target = os.path.join(tempfile.gettempdir(), f"{prefix}last-{kept}")
        shutil.copy(os.path.join(home, kept), target)
        print(f"{kept} kept in {target}")
    shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)


class Checks:
    """Each check printed "ok" or "FAIL" with what it checks; the failures kept."""

    def __init__(self):
        self.failures = []

    def check(self, condition, what):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            self.failures.append(what)
        return condition

    def wait_for(self, condition, what, timeout=TIMEOUT):
        """Runs the main loop (the events come in through it) until the
        condition holds, `timeout` seconds at most."""
        from gi.repository import GLib

        context = GLib.MainContext.default()
        end = time.monotonic() + timeout
        while True:
            while context.pending():
                context.iteration(False)
            try:
                if condition():
                    return True
            except GLib.Error:
                pass  # the object is not there yet
            if time.monotonic() > end:
                return self.check(False, f"within {timeout:g} s: {what}")
            context.iteration(False)
            time.sleep(0.02)


# What needs the accessibility bus: imported once the session is our own.


def enable_accessibility():
    """What a desktop does when the user turns the screen reader on; true
    when the bus then says accessibility is on."""
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    properties = ("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties")
    bus.call_sync(*properties, "Set", GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
    return bus.call_sync(*properties, "Get", GLib.Variant("(ss)", ("org.a11y.Status", "IsEnabled")), None,
                         Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None).unpack()[0]


def application_of(pid):
    """The program of process `pid` on the bus, or None."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def press(keysym, shift=False):
    """A key as the keyboard sends it, through the window system."""
    import pyatspi

    shift_code = 50  # Shift_L on X's usual keymap, which Xvfb has
    if shift:
        pyatspi.Registry.generateKeyboardEvent(shift_code, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    if shift:
        pyatspi.Registry.generateKeyboardEvent(shift_code, None, pyatspi.KEY_RELEASE)

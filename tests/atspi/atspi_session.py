"""Finding and working a program's controls through the desktop's
accessibility interface (AT-SPI), as a screen reader does: controls are
found by their accessible names and roles, text boxes are filled through
their EditableText interface, buttons pressed through their Action
interface, and text read through the Text interface.

Every wait polls with a generous time limit; a wait that runs out fails
the test with what was seen."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Generous: the first start of a program on a loaded machine is slow.
DEFAULT_TIMEOUT = 60.0
POLL = 0.1


class Failure(Exception):
    pass


def log(*parts):
    print(*parts, flush=True)


def poll(what, probe, timeout=DEFAULT_TIMEOUT):
    """Calls `probe` until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            found = probe()
            if found:
                return found
        except (GLib.GError, LookupError, RuntimeError) as error:  # the tree changes under us
            last_error = error
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what + (f" (last error: {last_error})" if last_error else ""))
        pump_events(POLL)


def pump_events(seconds):
    """Lets the accessibility events that arrived reach their listeners."""
    context = GLib.MainContext.default()
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def safe(call, default=None):
    try:
        return call()
    except (GLib.GError, LookupError, RuntimeError):
        return default


def normalised(text):
    return re.sub(r"\s+", " ", text.replace("\u2029", "\n").replace("\ufffc", "")).strip()


class Program:
    """A program started under the test, found on the accessibility bus by
    its process id."""

    def __init__(self, command, env):
        log("starting:", " ".join(command))
        self.process = subprocess.Popen(command, env=env)
        self.app = poll(f"{command[0]} on the accessibility bus", self._find_app)

    def _find_app(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = safe(lambda: desktop.getChildAtIndex(index))
            if app is not None and safe(lambda: app.get_process_id()) == self.process.pid:
                return app
        return None

    def find(self, name, roles=None, timeout=DEFAULT_TIMEOUT, within=None, showing=True):
        """The control named `name` (and of one of `roles`), once it shows."""
        root = within or self.app

        def matches(node):
            if node is None or safe(lambda: node.name) != name:
                return False
            if roles and safe(lambda: node.getRole()) not in roles:
                return False
            if showing:
                states = safe(lambda: node.getState())
                if states is None or not states.contains(pyatspi.STATE_SHOWING):
                    return False
            return True

        return poll(f'a control named "{name}"', lambda: pyatspi.findDescendant(root, matches), timeout)

    def dialog_with_text(self, fragment, timeout=DEFAULT_TIMEOUT):
        """A dialog (or alert) showing, whose labels or name hold `fragment`."""

        def probe():
            for window in self.windows():
                role = safe(lambda: window.getRole())
                if role not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                    continue
                texts = [safe(lambda: window.name, "")]
                for label in pyatspi.findAllDescendants(window, lambda n: safe(lambda: n.getRole()) == pyatspi.ROLE_LABEL):
                    texts.append(safe(lambda: label.name, ""))
                if any(fragment in normalised(t or "") for t in texts):
                    return window
            return None

        return poll(f'a dialog saying "{fragment}"', probe, timeout)

    def windows(self):
        return [w for w in (safe(lambda i=i: self.app.getChildAtIndex(i)) for i in range(safe(lambda: self.app.childCount, 0)))
                if w is not None]

    def wait_for_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def text_of(node):
    """The whole text of a control through its Text interface."""
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, value):
    """Replaces a text box's contents through its EditableText interface."""
    if not node.queryEditableText().setTextContents(value):
        raise Failure(f'the text of "{node.name}" could not be set')


def press(node):
    """Presses a button through its Action interface. A press that opens a
    modal dialog may keep the program from answering at once; the press is
    made all the same."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if n.lower() in ("press", "click", "activate")), 0)
    try:
        action.doAction(index)
    except GLib.GError as error:
        if "timeout" not in str(error).lower() and "timed out" not in str(error).lower():
            raise
        log("(the press is still being answered:", error, ")")


def keep_environment(extra):
    env = dict(os.environ)
    env.update(extra)
    return env


def run(main):
    """Runs the test's `main`, turning a failure into exit status 1."""
    try:
        main()
    except Failure as failure:
        log("FAILED:", failure)
        sys.exit(1)
    log("PASSED")

"""The program in a real window under Xvfb against a development server started on free ports, read and driven from
this process over AT-SPI, on a session bus of its own, as a screen reader reads it: what the reader's walks share.

A walk runs itself through run(), which starts it again on a session bus of its own and says PASS or FAIL."""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import pyatspi
from gi.repository import GLib

PR_SET_PDEATHSIG = 1
# Found before any child is forked: a child between fork and exec must not look a symbol up.
prctl = ctypes.CDLL(None).prctl


def ends_with_the_walk():
    """Run in a child before it starts: it is killed when the walk ends, however the walk ends, so no display or
    server outlives it holding the output CTest reads to its end."""
    prctl(PR_SET_PDEATHSIG, signal.SIGKILL)

# How long any one step may take on a busy machine before the walk gives up on it.
PATIENCE = 60
# How often a condition is looked at again while it is waited for.
POLL = 0.05
# How long a web page may take to show what the walk waits for, its retries included: the app gives up on a load after
# 10 seconds and offers 重新加载, which a machine busy enough may need pressed many times.
PAGE_PATIENCE = 300
# How long a retry is given before 重新加载 is pressed again: well past the app's 10 seconds, which end every retry, so
# that a press never cuts short a load still under way.
RETRY_PATIENCE = 30


class WalkFailed(Exception):
    pass


def wait_for(what, probe, patience=PATIENCE):
    """Returns what `probe` finds once it finds something; fails after `patience` seconds. A part of the tree that
    goes while the probe reads it, as a row scrolled away, is looked for again. The bus's events are handed to their
    listeners meanwhile."""
    deadline = time.monotonic() + patience
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = probe()
        except GLib.GError:
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise WalkFailed("waited %ds for %s" % (patience, what))
        idle(POLL)


def idle(seconds):
    """Lets `seconds` go by, taking in meanwhile the events the walk listens to: the program waits on a listener that
    does not."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(min(0.01, max(0.0, end - time.monotonic())))


# The tree, as a reader meets it.

def states(node):
    """The states of `node`, or None for an object gone: the bus then says it is defunct, and every name and role it
    is asked is empty."""
    try:
        state = node.getState()
    except Exception:
        return None
    return None if state is None or state.contains(pyatspi.STATE_DEFUNCT) else state


def has(node, flag):
    state = states(node)
    return bool(state) and state.contains(flag)


def shows(node):
    state = states(node)
    return bool(state) and state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def description(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return ""


def descendants(node, depth=0):
    """Everything that shows under `node`, in the tree's order."""
    if depth > 60:
        return
    for child in children(node):
        if child is not None and shows(child):
            yield child
            yield from descendants(child, depth + 1)


def everything(node, depth=0):
    """Everything under `node`, shown or scrolled away, as a web page lays out more than its view shows."""
    if depth > 60:
        return
    for child in children(node):
        if child is not None:
            yield child
            yield from everything(child, depth + 1)


def find(root, roles, named=None):
    """The first showing control of one of `roles` whose name `named` accepts (a text or a pattern)."""
    roles = (roles,) if isinstance(roles, str) else roles
    for node in descendants(root):
        if role(node) not in roles:
            continue
        label = name(node)
        if named is None or (isinstance(named, str) and label == named) or (
                not isinstance(named, str) and named.search(label)):
            return node
    return None


def focused(root):
    for node in descendants(root):
        state = states(node)
        if state and state.contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def announcing(app):
    """The screen the focus is on: the nearest panel with a name above the focus, or the focus."""
    node = focused(app)
    while node is not None:
        if role(node) == "panel" and name(node):
            return node
        try:
            node = node.parent
        except Exception:
            return None
    return None


def announced(app):
    return name(announcing(app)) or None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    try:
        action.doAction(names.index("Press") if "Press" in names else 0)
    except GLib.GError as error:
        # A press that opens a screen answers once it has opened it, which on a busy machine, or as the web engine
        # starts, may be after the bus stopped waiting; what the press did shows all the same.
        if "Did not receive a reply" not in str(error):
            raise


def key(keysym):
    """Presses and releases the key `keysym`, as the keyboard does."""
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


RETURN = 0xff0d


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def heard(node):
    """What a reader hears of `node` itself: its role, name, value and state."""
    words = [role(node)]
    if name(node):
        words.append('"%s"' % name(node))
    value = text_of(node)
    if value and value != name(node):
        words.append("text: \"%s\"" % value)
    try:
        if node.description:
            words.append("description: \"%s\"" % node.description)
    except Exception:
        pass
    state = states(node)
    for flag, word in ((pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_SELECTED, "selected"),
                       (pyatspi.STATE_CHECKED, "checked")):
        if state and state.contains(flag):
            words.append(word)
    return " ".join(words)


def hear(node, depth=0):
    """What a reader hears of `node` and everything that shows under it, one line each."""
    lines = ["  " * depth + heard(node)]
    for child in children(node):
        if child is not None and shows(child) and depth < 60:
            lines.extend(hear(child, depth + 1))
    return lines


def retry_button(node):
    """The failure view's "重新加载" on a web page's screen, looked for around the page, not inside it."""
    for child in children(node):
        if child is None or not shows(child) or role(child) == "document web":
            continue
        if role(child) == "push button" and name(child) == "重新加载":
            return child
        found = retry_button(child)
        if found is not None:
            return found
    return None


class Shot:
    """The screen at one moment, read from Xvfb's framebuffer file (XWD, 32 bits a pixel)."""

    def __init__(self, path):
        with open(path, "rb") as held:
            data = held.read()
        header = struct.unpack(">25I", data[:100])
        # The header's size, the bytes of a line and the colours of the map.
        self.line = header[12]
        self.pixels = data[header[0] + 12 * header[19]:]

    def colour(self, x, y):
        """The (red, green, blue) of the pixel at `x`, `y`."""
        at = y * self.line + 4 * x
        return self.pixels[at + 2], self.pixels[at + 1], self.pixels[at]

    def save(self, path, box):
        """Writes the part `box` (x, y, width, height) of the screen to the PNG file `path`."""
        x, y, width, height = box
        rows = b"".join(b"\0" + b"".join(bytes(self.colour(x + i, y + j)) for i in range(width))
                        for j in range(height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                      chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class RealWindow:
    """The display, the server and the program a walk reads; `arguments` names the program and the server."""

    def __init__(self, arguments):
        self.arguments = arguments
        self.processes = []
        self.scratch = tempfile.mkdtemp(prefix="orbelune-reader-")
        self.app = None

    def start(self):
        """Starts the display, the accessibility bus on it, the server and the program, and waits for the program on
        the bus; listen() is called once the bus is there, before the program starts."""
        display = self.start_display()
        # Keys are typed through the accessibility bus, as a reader types them, on this display.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY=" + display], check=True)
        pyatspi.Registry.getDesktop(0)
        self.listen()
        server = self.start_server()
        self.start_app(display, server)
        return display

    def listen(self):
        """Registers the listeners a walk needs for what the bus says."""

    def control(self, roles, named, where=None, then=None):
        """The control of one of `roles` that `named` accepts, under `where`; `then`, where given, is done to it
        once found, again on one found anew where the one found went meanwhile."""
        label = named if isinstance(named, str) else named.pattern

        def found():
            node = find(where or self.app, roles, named)
            if node is not None and then is not None:
                then(node)
            return node

        return wait_for("%s \"%s\"" % ("/".join((roles,) if isinstance(roles, str) else roles), label), found)

    def press(self, roles, named, where=None):
        self.control(roles, named, where, then=press)

    def type(self, roles, named, where, text):
        self.control(roles, named, where, then=lambda node: type_into(node, text))

    def arrive(self, title, patience=PATIENCE):
        """Waits until the screen named `title` (a text, or a pattern its name starts with) has announced itself:
        the focus is on it or inside it. Returns the screen's panel."""
        said = re.compile("^" + re.escape(title) + "$") if isinstance(title, str) else title

        def screen():
            node = announcing(self.app)
            return node if node is not None and said.match(name(node)) else None

        panel = wait_for("the screen \"%s\" to announce itself" % said.pattern, screen, patience)
        print("screen: %s" % name(panel))
        self.met(panel)
        return panel

    def back_to_the_tabs(self):
        """Goes back screen by screen, as a reader would, until the tabs show."""
        pressed = [0.0]

        def tabs():
            if find(self.app, "page tab", "我的") is not None:
                return True
            # A back pressed while a screen slides may go unheard: it is pressed again a moment later.
            back = find(self.app, "push button", "返回")
            if back is not None and time.monotonic() - pressed[0] > 0.5:
                pressed[0] = time.monotonic()
                press(back)
            return False

        wait_for("the tabs", tabs)

    def met(self, panel):
        """Called with each screen arrive() comes to."""

    def arrive_page(self, title):
        """As arrive(), for a screen that is a web page, which says "加载失败" while its load has failed."""
        panel = self.arrive(re.compile("^(" + re.escape(title) + "|加载失败)$"))
        self.on_page(panel, "the screen \"%s\" to show its page" % title, lambda: announced(self.app) == title)
        return self.arrive(title)

    def on_page(self, panel, what, probe):
        """Waits, as wait_for() does, for what `probe` finds on the web page of the screen `panel`. On a machine busy
        enough that a load outlasts the app's time-out, the failure view covers the page, whatever of it showed
        already, and the reader asks for the page again with "重新加载" as a user would, as often as the page needs."""
        pressed = []

        def found():
            button = retry_button(panel)
            if button is None:
                return probe()
            if not pressed or time.monotonic() - pressed[-1] > RETRY_PATIENCE:
                pressed.append(time.monotonic())
                print("retried: %s" % what)
                press(button)
            return None

        return wait_for(what, found, PAGE_PATIENCE)

    def lands_on(self, roles, named, where=None):
        """Waits until the focus is on the control of one of `roles` that `named` accepts (a text or a pattern),
        under `where`. Returns the control."""
        roles = (roles,) if isinstance(roles, str) else roles
        label = named if isinstance(named, str) else named.pattern

        def landed():
            node = focused(where or self.app)
            if node is None or role(node) not in roles:
                return None
            said = name(node)
            return node if (said == named if isinstance(named, str) else named.search(said)) else None

        node = wait_for("the focus on %s \"%s\"" % ("/".join(roles), label), landed)
        print("focus: %s" % heard(node))
        return node

    def start_display(self):
        read_end, write_end = os.pipe()
        # The screen's pixels lie in a file there as Xvfb draws them.
        self.framebuffers = os.path.join(self.scratch, "screen")
        os.makedirs(self.framebuffers)
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x800x24", "-nolisten",
                                 "tcp", "-fbdir", self.framebuffers], pass_fds=(write_end,), stderr=subprocess.DEVNULL,
                                preexec_fn=ends_with_the_walk)
        self.processes.append(xvfb)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], PATIENCE)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise WalkFailed("Xvfb did not start")
            number += chunk
        os.close(read_end)
        return ":" + number.decode().strip()

    def shot(self):
        """The screen as it shows now."""
        return Shot(os.path.join(self.framebuffers, "Xvfb_screen0"))

    def start_server(self):
        server = subprocess.Popen([self.arguments.server, "--api-port", "0", "--web-port", "0"],
                                  stdout=subprocess.PIPE, text=True, preexec_fn=ends_with_the_walk)
        self.processes.append(server)
        ready, _, _ = select.select([server.stdout], [], [], PATIENCE)
        line = server.stdout.readline() if ready else ""
        ports = re.findall(r"127\.0\.0\.1:(\d+)", line)
        if len(ports) != 2:
            raise WalkFailed("the development server did not start: %r" % line)
        return "http://127.0.0.1:%s http://127.0.0.1:%s" % tuple(ports)

    def start_app(self, display, server):
        home = os.path.join(self.scratch, "home")
        # A later launch: the first-run guide has been seen, so the program opens on the home tab.
        settings = os.path.join(home, "data", "Orbelune", "Orbelune")
        os.makedirs(settings)
        with open(os.path.join(settings, "UserDefaults.ini"), "w") as ini:
            ini.write("[General]\neverShow=1\n")
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                           XDG_CONFIG_HOME=os.path.join(home, "config"),
                           XDG_RUNTIME_DIR=os.path.join(self.scratch, "runtime"))
        os.makedirs(environment["XDG_RUNTIME_DIR"], mode=0o700)
        environment.pop("QT_ACCESSIBILITY", None)
        # The web engine's sandbox does not run as root.
        if os.geteuid() == 0:
            environment["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        self.environment = environment
        program = subprocess.Popen([self.arguments.app, "--server", server], env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=ends_with_the_walk)
        self.processes.append(program)

        def found():
            if program.poll() is not None:
                raise WalkFailed("the program ended with %s" % program.returncode)
            for candidate in children(pyatspi.Registry.getDesktop(0)):
                if candidate is not None and name(candidate) == "Orbelune":
                    return candidate
            return None

        self.app = wait_for("the program on the accessibility bus", found)
        # The tree is read as it is now, never from what was cached of it before.
        self.app.set_cache_mask(0)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.scratch, ignore_errors=True)


def in_own_session():
    """Runs this walk again on a session bus of its own, with a runtime folder of its own: the accessibility bus
    keeps its socket there, and walks side by side must not share it."""
    runtime = tempfile.mkdtemp(prefix="orbelune-reader-runtime-")
    try:
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, ORBELUNE_READER_SESSION=runtime)
        environment.pop("DISPLAY", None)
        return subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv, env=environment).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def run(walk_class, doc):
    """Parses the arguments, runs `walk_class` on a session bus of its own and its run() there, and says PASS or FAIL
    with the tree as it stood; the exit status. A walk class may add its arguments by add_arguments(parser)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--app", required=True)
    parser.add_argument("--server", required=True)
    if hasattr(walk_class, "add_arguments"):
        walk_class.add_arguments(parser)
    arguments = parser.parse_args()
    if not os.environ.get("ORBELUNE_READER_SESSION"):
        return in_own_session()
    walk = walk_class(arguments)
    try:
        walk.run()
    except WalkFailed as failure:
        print("FAIL: %s" % failure)
        if walk.app is not None:
            print("\n".join(hear(walk.app)))
        return 1
    finally:
        walk.stop()
    print("PASS")
    return 0

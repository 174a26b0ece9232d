#!/usr/bin/python3
"""The keyboard's Tab round the program's screens, keys from the X server.

The program runs in a real window as the reader's walk runs it (realwindow.py); keys are typed into the X server by
xdotool, as a keyboard types them, and where the focus goes is heard over AT-SPI. On every tab, its list scrolled down a
page or two first, and on the screens where the keyboard once went astray (the sign-in form with its phone typed, the
edit of the watched programmes, a fund's page scrolled, a held fund's), Tab goes round and comes back to where it
started without meeting a stop twice, reaching the navigation bar and, on a tab, the tab bar; Shift+Tab goes the same
round in reverse. Ctrl+PageDown, Ctrl+PageUp and Ctrl+N change tab; the strip of 自选 selects 组合 on Right, heard as it
selects it.

It starts a session bus of its own:
    python3 tabcycles.py --app build/app/orbelune --server build/app/orbelune-devserver
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from realwindow import RealWindow, WalkFailed, children, find, focused, has, name, role, run, type_into, wait_for

PHONE = "13800138000"
PASSWORD = "abc12345"
TABS = ("首页", "自选", "买什么", "动态", "我的")
# More presses than any round has stops: a round that has not come back by then is a trap.
ROUND_LIMIT = 400
# How long a screen shows no change before it counts as settled.
QUIET = 1.5
# More pages than any list here has.
PAGES_LIMIT = 30
# The navigation bar's height below the window's top, the phone's status bar with it.
BAR_HEIGHT = 64


def holder_name(node):
    """The name of the nearest that holds `node` and has one, as a row holds its controls."""
    try:
        for _ in range(4):
            node = node.parent
            if node is None:
                return ""
            if name(node):
                return name(node)
    except Exception:
        pass
    return ""


def stop_of(node):
    """A stop as a reader tells it from the others: its role, its name and the name of what holds it."""
    return "%s \"%s\" in \"%s\"" % (role(node), name(node), holder_name(node))


def parent_of(node):
    try:
        return node.parent
    except Exception:
        return None


def holds(holder, node):
    """Whether `holder` is the parent of `node`, as a strip holds its tabs and a text its links; a list, which keeps
    the focus as its row scrolls away, is no stop that holds its rows."""
    parent = parent_of(node)
    return parent is not None and parent.path == holder.path and role(holder) != "list"


def in_a_row(node):
    try:
        for _ in range(8):
            if node is None:
                return False
            if role(node) == "list item":
                return True
            node = node.parent
    except Exception:
        pass
    return False


class Stop:
    """A stop met on a round: told from the others as a reader tells it, or, outside a list's rows (whose controls
    serve other rows as the list scrolls), as the control itself, whatever it is called meanwhile: a banner that turns
    by itself renames its one stop as it turns."""

    def __init__(self, node):
        # A text with one link is one stop, whether the focus is heard on the text or on its link. A control gone
        # since, as a strip made anew with its cell, is told by what is left of it.
        holder = parent_of(node)
        if role(node) == "link" and holder is not None and role(holder) == "label" and holder.childCount == 1:
            node = holder
        self.said = stop_of(node)
        self.path = None if in_a_row(node) else node.path

    def __eq__(self, other):
        return self.said == other.said or (self.path is not None and self.path == other.path)

    def __str__(self):
        return self.said


def extents(node):
    try:
        return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return None


class TabCycles(RealWindow):
    def listen(self):
        self.focus_moves = 0
        self.last_focus = None
        self.heard = []
        self.selected = []

        def focus_moved(event):
            if event.detail1:
                self.focus_moves += 1
                self.last_focus = event.source
                self.heard.append(event.source)

        def selection(event):
            if event.detail1:
                self.selected.append(name(event.source))

        def changed(event):
            self.last_change = time.monotonic()

        self.last_change = time.monotonic()
        pyatspi.Registry.registerEventListener(focus_moved, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(changed, "object:children-changed", "object:state-changed:showing",
                                               "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(selection, "object:state-changed:selected")

    def run(self):
        self.display = self.start()
        self.home()
        self.sign_in()
        self.mine()
        self.feed()
        self.watched()
        self.programmes_edit()
        self.fund_page()
        self.held_fund()

    # Keys.

    def stroke(self, keys, moves=True):
        """Types `keys` (xdotool's names, as "shift+Tab") into the X server; where `moves`, waits until the focus has
        moved to another stop and returns where it is. A move heard late to the stop the keys start from is not
        theirs: one key may move the focus twice to the same stop, and a list reloaded under it moves it to the row's
        new control. A key is heard as one stop: never on a control and then on its item, or on a text and its link."""
        while GLib.MainContext.default().iteration(False):
            pass
        before = self.focus_moves
        start = Stop(self.last_focus) if self.last_focus is not None else None
        self.heard = []
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], env=dict(os.environ, DISPLAY=self.display),
                       check=True)
        if not moves:
            return None

        def landed():
            node = self.last_focus
            moved = self.focus_moves != before and has(node, pyatspi.STATE_FOCUSED)
            return node if moved and (start is None or Stop(node) != start) else None

        try:
            found = wait_for("the focus to move on %s" % keys, landed)
        except WalkFailed as failure:
            # What was heard meanwhile tells a key lost from a move taken back.
            now = focused(self.app)
            raise WalkFailed("%s from %s; heard since: %s; the focus now on %s" %
                             (failure, start, [stop_of(node) for node in self.heard] or "nothing",
                              stop_of(now) if now else "nothing"))
        if os.environ.get("TABCYCLES_TRACE"):
            print("%s -> %s (%d moves)" % (keys, stop_of(found), self.focus_moves - before))
        held = [(node, parent) for node in self.heard for parent in self.heard if holds(parent, node)]
        if held:
            raise WalkFailed("%s is heard on %s and on %s in it" % (keys, stop_of(held[0][1]), stop_of(held[0][0])))
        return found

    def in_nav_bar(self, node):
        frame = extents(children(self.app)[0])
        place = extents(node)
        return frame is not None and place is not None and place.y + place.height / 2 < frame.y + BAR_HEIGHT

    def in_tab_bar(self, node):
        return role(node) == "page tab" and name(node) in TABS

    # Rounds.

    def round(self, where, tab_bar=True, must=()):
        """Tab round `where` from the stop it first lands on and back, then Shift+Tab the same round in reverse. A list
        itself is no stop: the focus it keeps as its row scrolls away is none of the round's."""
        start = self.stroke("Tab")
        ahead = [Stop(start)]

        def told(stops):
            return "\n    ".join(map(str, stops))

        nav = tabs = False
        for _ in range(ROUND_LIMIT):
            node = self.stroke("Tab")
            stop = Stop(node)
            if stop == ahead[0]:
                break
            if stop in ahead:
                raise WalkFailed("on %s Tab meets %s twice before it comes back to %s:\n    %s" %
                                 (where, stop, ahead[0], told(ahead)))
            ahead.append(stop)
            if role(node) == "list":
                raise WalkFailed("on %s Tab stops on the list itself:\n    %s" % (where, told(ahead)))
            nav = nav or self.in_nav_bar(node)
            tabs = tabs or self.in_tab_bar(node)
        else:
            raise WalkFailed("on %s Tab is not back after %d presses:\n    %s" % (where, ROUND_LIMIT, told(ahead)))
        print("%s: %d stops round" % (where, len(ahead)))
        if not nav or (tab_bar and not tabs):
            raise WalkFailed("on %s Tab goes round without the %s:\n    %s" %
                             (where, "navigation bar" if not nav else "tab bar", told(ahead)))
        missing = [said for said in must if not any(said in stop.said for stop in ahead)]
        if missing:
            raise WalkFailed("on %s Tab goes round without %s:\n    %s" % (where, missing, told(ahead)))
        back = [ahead[0]] + [Stop(self.stroke("shift+Tab")) for _ in range(len(ahead))]
        expected = [ahead[0]] + ahead[:0:-1] + [ahead[0]]
        if back != expected:
            raise WalkFailed("on %s Shift+Tab is not Tab's round in reverse:\n  Tab:\n    %s\n  Shift+Tab:\n    %s" %
                             (where, told(ahead), told(back)))

    def scroll_down(self, pages=2):
        for _ in range(pages):
            self.stroke("Next", moves=False)

    def settled(self):
        """Waits until the screen has stopped changing: a list lays its rows out again once their pictures come."""
        wait_for("the screen to settle", lambda: time.monotonic() - self.last_change > QUIET)

    def pictures_in(self):
        """Pages a list through to its end and back, so that the pictures of its rows have come and laid them out
        before a round."""
        for _ in range(PAGES_LIMIT):
            before = self.last_change
            self.stroke("Next", moves=False)
            self.settled()
            if self.last_change == before:
                break
        self.stroke("Home", moves=False)
        self.settled()

    def change_tab(self, keys, title):
        """Changes tab by `keys`; the tab `title` is selected and the focus on its screen."""
        self.stroke(keys, moves=False)
        wait_for("the tab \"%s\" selected by %s" % (title, keys),
                 lambda: has(find(self.app, "page tab", title), pyatspi.STATE_SELECTED))
        self.arrive(title)

    def content(self, roles=("list item",)):
        """Waits for the screen's list to have come."""
        self.control(roles, re.compile("."))

    # The screens.

    def home(self):
        self.arrive("首页")
        self.control("list item", re.compile("跟买人数"))
        self.pictures_in()
        self.scroll_down()
        self.round("首页 scrolled")

    def sign_in(self):
        """The sign-in form, its phone typed so that its clear button shows: reached both ways."""
        self.stroke("ctrl+5", moves=False)
        self.arrive("登录")
        form = self.control("text", re.compile("手机"))
        type_into(form, PHONE)
        self.control("push button", "清除")
        form.queryComponent().grabFocus()
        self.round("登录", tab_bar=False, must=("清除",))
        password = self.control(("password text", "text"), re.compile("密码"))
        type_into(password, PASSWORD)
        self.press("push button", "登录")
        self.arrive("我的")

    def mine(self):
        self.content()
        self.scroll_down(1)
        self.round("我的 scrolled")
        self.change_tab("ctrl+Next", "首页")
        self.change_tab("ctrl+Prior", "我的")

    def feed(self):
        """动态, scrolled while its posts' pictures still come and lay their rows out again."""
        self.change_tab("ctrl+4", "动态")
        self.content()
        self.scroll_down()
        self.round("动态 scrolled")

    def watched(self):
        """自选: its round, and its strip of 基金 and 组合 moved by Right, which selects 组合 as a reader hears."""
        self.change_tab("ctrl+2", "自选")
        self.content()
        self.round("自选")
        strip = self.control("page tab list", re.compile("基金"))
        names = [name(tab) for tab in children(strip)]
        if names != ["基金", "组合"]:
            raise WalkFailed("the strip's tabs are named %s" % names)
        strip.queryComponent().grabFocus()
        wait_for("the focus on 基金", lambda: has(find(strip, "page tab", "基金"), pyatspi.STATE_FOCUSED))
        self.stroke("Right")
        programmes = find(strip, "page tab", "组合")
        wait_for("组合 heard selected", lambda: "组合" in self.selected and has(programmes, pyatspi.STATE_SELECTED))
        if has(find(strip, "page tab", "基金"), pyatspi.STATE_SELECTED):
            raise WalkFailed("the strip marks 基金 with 组合 selected")

    def programmes_edit(self):
        self.content()
        self.press("push button", "编辑")
        self.arrive(re.compile("编辑"))
        self.content()
        self.round("编辑", tab_bar=False, must=("返回", "完成"))
        self.stroke("Escape", moves=False)
        self.arrive("自选")

    def fund_page(self):
        strip = self.control("page tab list", re.compile("基金"))
        strip.queryComponent().grabFocus()
        wait_for("the focus on 组合", lambda: has(find(strip, "page tab", "组合"), pyatspi.STATE_FOCUSED))
        self.stroke("Left")
        self.press("list item", re.compile("^澄岚新兴动力股票"))
        self.arrive(re.compile("^澄岚新兴动力股票"))
        self.control("list item", re.compile(r"近一年收益 [+-]?\d"))
        self.scroll_down(3)
        self.round("a fund's page scrolled", tab_bar=False, must=("返回",))
        self.stroke("Escape", moves=False)
        self.arrive("自选")

    def held_fund(self):
        """A fund the account holds, from 我的: its chart is one stop."""
        self.change_tab("ctrl+5", "我的")
        self.press("list item", re.compile("实盘账户"))
        self.arrive("实盘账户")
        self.press("list item", re.compile("^基金 "))
        self.arrive("基金")
        self.press("list item", re.compile("^澄岚新兴动力股票"))
        self.arrive("澄岚新兴动力股票")
        self.control("label", re.compile(r"^持有金额\(元\) \d"))
        self.round("a held fund", tab_bar=False, must=("返回", "走势图", "卖出"))


if __name__ == "__main__":
    sys.exit(run(TabCycles, __doc__))

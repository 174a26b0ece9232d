#!/usr/bin/python3
"""A screen reader's walk through the program.

The program runs in a real window under Xvfb against a development server started on free ports, and is read from
this process over AT-SPI, as Orca reads it: every control is found by its role and name, pressed by its action or
typed into through its text interface, never by where it lies. The walk goes from the home tab through sign-in, a
search whose hits it adds to the watch list, the stream's posts and a post's web page where it writes a comment, a
fund's page and a buy with the trade password, a held fund's figures and the sale of part of it to the orders'
records in 交易列表; on every screen it reads the name the screen announces as it shows and where the focus lands,
finds a name on everything a reader lands on and every tab in a strip of tabs, and back from every screen it opened
the focus is on the control that opened it; on the site's pages no two links share a name; a toast that answers an
action is heard as it shows. Signed in again as a newcomer, its buy meets the gate's prompt, an alert heard asking its
question as it shows. Last it starts the program with a server setting it cannot use, which the program says in a
window without repeating the setting's password.

It starts a session bus of its own:
    python3 screenreader.py --app build/app/orbelune --server build/app/orbelune-devserver
With --dumps DIR it also writes what a reader hears on the home tab, a post, the fund page, the buy screen and
实盘账户 to text files in DIR.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from realwindow import (PATIENCE, RETURN, RealWindow, WalkFailed, announced, children, description, descendants,
                        everything, find, has, hear, heard, key, name, press, role, run, shows,
                        states, text_of, type_into, wait_for)

# How long a toast's answer is waited for before its control is pressed again.
TOAST_PATIENCE = 10

PHONE = "13800138000"
# An account that has only signed up: a buy meets the gate of the real name.
NEWCOMER = "13800138001"
PASSWORD = "abc12345"
TRADE_PASSWORD = "135790"
AMOUNT = "1000"
SHARES = "100"
COMMENT = "读屏写下的评论：定投贵在坚持"
# A figure as the app writes it: a sign, digits with commas, a point.
FIGURE = r"[+-]?[\d,]+\.\d+"


# What a reader lands on: a control or an item it acts on, or a list or strip it moves through; anything that takes
# the focus too.
LANDS_ON = {"push button", "toggle button", "check box", "radio button", "page tab", "page tab list", "link", "text",
            "password text", "entry", "list item", "list", "image", "chart", "combo box", "slider", "spin button"}


def placed(node):
    """`node` as a reader hears it, with the three nearest of what holds it."""
    words = [heard(node)]
    try:
        for _ in range(3):
            node = node.parent
            if node is None:
                break
            words.append(heard(node))
    except Exception:
        pass
    return " < ".join(words)


def unnamed_here(node, depth=0):
    """What a reader lands on under `node`, as it shows, that says no name, and tabs outside a strip of tabs; a web
    page's content is read apart."""
    found = []
    strip = role(node) == "page tab list"
    for child in children(node):
        state = states(child)
        if child is None or depth > 60 or not state or not (state.contains(pyatspi.STATE_SHOWING) and
                                                            state.contains(pyatspi.STATE_VISIBLE)):
            continue
        kind = role(child)
        if kind == "document web":
            continue
        if (kind in LANDS_ON or state.contains(pyatspi.STATE_FOCUSABLE)) and not name(child).strip():
            said = placed(child)
            # An object that went away while the walk read it, as a list's row on a reload, is nothing a reader lands
            # on: asked once it went, its name, role and all are empty. It is still there once it has been described.
            if states(child) is not None:
                found.append(said)
        if kind == "page tab" and not strip:
            found.append("%s outside a strip of tabs" % placed(child))
        found.extend(unnamed_here(child, depth + 1))
    return found


class Walk(RealWindow):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.notifications = []
        self.alerts = []

    def notified(self, event):
        """A notification or an alert showing is said, as Orca says it: its name, read as it shows."""
        if event.detail1 and role(event.source) == "notification":
            self.notifications.append(name(event.source))
        if event.detail1 and role(event.source) == "alert":
            self.alerts.append(name(event.source))

    @staticmethod
    def add_arguments(parser):
        parser.add_argument("--dumps")

    # What the walk does on a screen.

    def dump(self, what, node):
        if not self.arguments.dumps:
            return
        os.makedirs(self.arguments.dumps, exist_ok=True)
        with open(os.path.join(self.arguments.dumps, what + ".txt"), "w") as out:
            out.write("\n".join(hear(node)) + "\n")

    def met(self, panel):
        self.all_named_here(panel)

    def listen(self):
        # What shows, as a reader hears of it, whether or not it lies in the tree.
        self.shown = []
        self.checked = set()
        pyatspi.Registry.registerEventListener(
            lambda event: self.shown.append(event.source) if event.detail1 else None, "object:state-changed:showing")
        # A notification or an alert showing is said as it shows.
        pyatspi.Registry.registerEventListener(self.notified, "object:state-changed:showing")

    def run(self):
        self.start()
        self.home()
        self.sign_in()
        self.search_and_watch()
        self.stream()
        self.post_and_comment()
        self.what_to_buy()
        self.fund_and_buy()
        self.holding_and_sale()
        self.record()
        self.buy_gate()
        self.bad_server()

    def back(self, title):
        """Goes back one screen by its bar's back; returns the screen it comes back to."""
        self.press("push button", "返回")
        return self.arrive(title)

    def home(self):
        self.dump("home", self.arrive("首页"))

    def sign_in(self):
        """Signed out, 我的 asks for the sign-in first."""
        self.press("page tab", "我的")
        form = self.arrive("登录")
        self.type("text", re.compile("手机"), form, PHONE)
        self.type(("password text", "text"), re.compile("密码"), form, PASSWORD)
        self.press("push button", "登录", form)
        # Signed in, 我的 shows the account.
        self.control("list item", re.compile("实盘账户"), self.arrive("我的"))

    def search_and_watch(self):
        """搜索 takes the typing at once and says what it found; a fund it found goes on the watch list from its
        page, and back on 搜索 the focus is on the fund opened."""
        self.press("page tab", "首页")
        self.arrive("首页")
        self.press("push button", "搜索基金名称/代码/达人")
        search = self.arrive("搜索")
        field = self.lands_on("text", "搜索基金名称/代码/达人", search)
        type_into(field, "医疗")
        said = wait_for("the search to say what it found",
                        lambda: re.match(r"^找到\d+位用户、([1-9]\d*)只基金、\d+个组合$", description(field)))
        print("found: %s" % said.group(0))
        hit = self.control("list item", re.compile("^澄岚医疗创新混合 960005"), search)
        tick = find(hit, "check box", "加自选")
        if tick is None or has(tick, pyatspi.STATE_CHECKED):
            raise WalkFailed("the hit's watch tick is not an unticked \"加自选\": %s" % "\n".join(hear(hit)))
        opened = name(hit)
        press(hit)
        page = self.arrive(re.compile("^澄岚医疗创新混合"))
        # The page's content comes first, not its bar of actions below.
        self.lands_on("list item", re.compile("."), page)
        self.press("push button", "加自选", page)
        self.control("push button", "删除自选", page)
        self.back("搜索")
        self.lands_on("list item", opened)
        self.press("push button", "取消")
        self.arrive("首页")

    def stream(self):
        """A post on the stream reads its whole text, and a link in it is a link a reader can open."""
        self.press("page tab", "动态")
        stream = self.arrive("动态")

        def post_with_link():
            # Read over the bus one node at a time, a row the list reuses meanwhile may give the text of one post and
            # the links of another: only a text and a link that agree are a post's.
            for node in descendants(stream):
                if role(node) == "label":
                    links = [child for child in children(node) if role(child) == "link" and shows(child)]
                    words = text_of(node)
                    target = name(links[0]) if links else ""
                    if words and re.match(r"^(\$.+\$|@.+)$", target) and target in words:
                        return node, words, target
            return None

        post, words, target = wait_for("a post with a link that is one of its words", post_with_link)
        print("post: %s" % words)
        print("link: %s" % target)
        self.dump("post", post.parent)
        self.press("link", target, stream)
        self.arrive(re.compile(re.escape(target.strip("$@"))))
        self.press("push button", "返回")
        self.arrive("动态")

    def post_and_comment(self):
        """A post's web page reads its text and comments, and takes a comment; back on the stream the focus is on the
        post's row."""
        stream = self.arrive("动态")
        row = self.control("list item", re.compile("."), stream)
        opened = name(row)
        author = opened.split(" ")[0]
        # The longest run of the post's words between the funds it links, which the page writes as links.
        words = max(re.split(r"\$[^$]*\$", opened.split(", ")[-1]), key=len).strip()
        press(row)
        post = self.arrive_page("动态详情")

        def reads(text):
            # The page as it is now: a page loaded again is a document of its own.
            def probe():
                page = find(post, "document web", "动态详情")
                return page is not None and any(text in name(node) or text in text_of(node)
                                                for node in everything(page))
            return probe

        for said in (author, words, "评论"):
            self.on_page(post, "the post's page to read \"%s\"" % said, reads(said))
        self.all_named(find(post, "document web", "动态详情"))
        self.dump("post-page", post)
        # The engine's links take the focus from a reader, and Return from the keyboard; a page still loading may
        # let a focus go, which the reader gives again.
        def on_link():
            link = find(post, "link", "评论")
            if link is not None and not has(link, pyatspi.STATE_FOCUSED):
                press(link)
                return None
            return link

        self.on_page(post, "the focus on the link \"评论\"", on_link)
        key(RETURN)
        editor = self.arrive("发表评论")
        self.type("text", re.compile("."), editor, COMMENT)
        self.press("push button", "发送")
        post = self.arrive_page("动态详情")
        self.on_page(post, "the comment on the post's page", reads(COMMENT))
        # Back where the comment was begun: the engine's view holds the focus for the page, and the page gives it to
        # the link.
        def back_on_link():
            link = find(post, "link", "评论")
            return link if link is not None and has(link, pyatspi.STATE_FOCUSED) else None

        print("focus: %s" % heard(self.on_page(post, "the focus on the link \"评论\" again", back_on_link)))
        self.hears_a_toast_answer(post)
        self.back("动态")
        self.lands_on("list item", opened)

    def all_named_here(self, panel):
        """The first time the walk comes to a screen, everything a reader lands on in the window has a name and every
        tab lies in a strip of tabs; and nothing but tabs claims a strip of tabs, as the surface a strip scrolls its
        tabs on might, which a reader meets as the source of an event, not in the tree."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        shown, self.shown = self.shown, []
        if name(panel) in self.checked:
            return
        self.checked.add(name(panel))
        # The whole window: the screen with its bar, and the tabs below it.
        unnamed = unnamed_here(self.app)
        strips = {}
        for node in shown:
            try:
                holder = node.parent
                if holder.path not in strips:
                    strips[holder.path] = role(holder) == "page tab list"
            except Exception:
                continue
            if strips[holder.path] and role(node) != "page tab" and shows(node):
                unnamed.append("%s in a strip of tabs" % placed(node))
        if unnamed:
            raise WalkFailed("the screen \"%s\" has what a reader lands on without a name, or tabs and strips of "
                             "tabs apart: %s" % (name(panel), sorted(set(unnamed))))

    def hears_a_toast_answer(self, post):
        """收藏 on the post's page is answered by a toast alone, which a reader hears as it shows. The toast shows for a
        second: on a busy machine the reader may ask its name after it went, so 收藏, which changes nothing, is pressed
        again until the toast is heard."""
        def on_link():
            link = find(post, "link", "收藏")
            if link is not None and not has(link, pyatspi.STATE_FOCUSED):
                press(link)
                return None
            return link

        deadline = time.monotonic() + PATIENCE
        while True:
            self.on_page(post, "the focus on the link \"收藏\"", on_link)
            key(RETURN)
            try:
                wait_for("the toast \"收藏成功\" to be said", lambda: "收藏成功" in self.notifications,
                         patience=TOAST_PATIENCE)
                break
            except WalkFailed:
                if time.monotonic() > deadline:
                    raise
        print("heard: 收藏成功")

    def all_named(self, page):
        """Every link, button and field of a web page has a name, and no two links share one: each says what it
        does."""
        unnamed = [heard(node) for node in everything(page)
                   if role(node) in ("link", "push button", "entry") and not name(node)]
        if unnamed:
            raise WalkFailed("a web page has controls without a name: %s" % unnamed)
        links = [name(node) for node in everything(page) if role(node) == "link"]
        alike = sorted(set(said for said in links if links.count(said) > 1))
        if alike:
            raise WalkFailed("a web page names links alike: %s" % alike)

    def what_to_buy(self):
        """The tab that is a web page reads it as it shows, and so does the list of high-risk funds it opens."""
        self.press("page tab", "买什么")
        tab = self.arrive_page("买什么")

        def linked(screen, title, which):
            # The page as it is now: a page loaded again is a document of its own.
            def probe():
                page = find(screen, "document web", title)
                return page if page is not None and any(role(node) == "link" and which(name(node))
                                                        for node in everything(page)) else None
            return probe

        page = self.on_page(tab, "the page's links", linked(tab, "买什么", bool))
        self.all_named(page)
        self.dump("what-to-buy", tab)
        # The engine's links take the focus from a reader, and Return from the keyboard.
        self.press("link", re.compile("高风险排行$"), page)
        self.lands_on("link", re.compile("高风险排行$"), page)
        key(RETURN)
        ranked = self.arrive_page("高风险排行")
        ranking = self.on_page(ranked, "the list's funds",
                               linked(ranked, "高风险排行", lambda said: said.startswith("购买")))
        self.all_named(ranking)
        self.back("买什么")

    def fund_and_buy(self):
        # The fund the account watches, on its watch list.
        self.press("page tab", "自选")
        watched = self.arrive("自选")
        self.press("list item", re.compile("澄岚新兴动力股票"), watched)
        page = self.arrive(re.compile("^澄岚新兴动力股票"))
        # Heard once its figures have come.
        self.control("list item", re.compile(r"近一年收益 [+-]?\d"), page)
        self.dump("fund", page)
        self.press("push button", re.compile("^购买"), page)
        self.press("push button", "实盘购买")
        # The buy screen's bar names the fund and its code.
        buy = self.arrive("澄岚新兴动力股票 960004")
        self.dump("buy", buy)
        self.type("text", "购买金额", buy, AMOUNT)
        self.press("check box", re.compile("我已阅读并同意"), buy)
        self.press("push button", "确认购买", buy)
        # The trade password, key by key on the sheet's own keypad.
        self.control("password text", "请输入交易密码", buy)
        for digit in TRADE_PASSWORD:
            self.press("push button", digit, buy)
        self.press("push button", "确定", buy)
        self.arrive("买入记录")

    def holdings(self):
        """From the tabs to 基金, the funds the account holds."""
        self.back_to_the_tabs()
        self.press("page tab", "我的")
        mine = self.arrive("我的")
        self.press("list item", re.compile("实盘账户"), mine)
        account = self.arrive("实盘账户")
        self.dump("account", account)
        self.press("list item", re.compile("^基金 "), account)
        return self.arrive("基金")

    def holding_and_sale(self):
        """The held funds and a held fund read each caption with its value; part of the fund is sold with the trade
        password, typed where the focus lands."""
        funds = self.holdings()
        for said in (r"^当前市值\(元\) %s$" % FIGURE, r"^昨日收益\(元\) %s, 累计收益\(元\) %s$" % (FIGURE, FIGURE)):
            self.control("push button", re.compile(said), funds)
        self.control("label", re.compile(r"^购买中\(元\) %s$" % FIGURE), funds)
        self.dump("funds", funds)
        self.press("list item", re.compile("^澄岚新兴动力股票"), funds)
        held = self.arrive("澄岚新兴动力股票")
        for caption in ("持有金额(元)", "待确认金额(元)"):
            self.control("label", re.compile("^%s %s$" % (re.escape(caption), FIGURE)), held)
        self.dump("held", held)
        self.press("push button", "卖出", held)
        sale = self.arrive("澄岚新兴动力股票 960004")
        type_into(self.lands_on("text", "卖出份额", sale), SHARES)
        self.press("push button", "确认赎回", sale)
        self.control("password text", "请输入交易密码", sale)
        for digit in TRADE_PASSWORD:
            self.press("push button", digit, sale)
        self.press("push button", "确定", sale)
        self.arrive("卖出记录")

    def record(self):
        funds = self.holdings()
        self.press("push button", "记录", funds)
        deals = self.arrive("交易列表")
        for said in ("买入.*澄岚新兴动力股票.*1,000\\.00元", "卖出.*澄岚新兴动力股票.*100\\.00份"):
            deal = self.control("list item", re.compile(said), deals)
            print("record: %s" % name(deal))
        self.back("基金")
        self.lands_on("push button", "记录")

    def buy_gate(self):
        """Signed out and in again as a newcomer, a buy meets the gate's prompt: an alert said as it shows, named by its
        title and question, with the focus on the way on it proposes; 取消 closes it, the focus back on 购买."""
        self.back_to_the_tabs()
        self.press("page tab", "我的")
        self.press("list item", re.compile("^澄岚投资者"), self.arrive("我的"))
        self.press("list item", "退出登录", self.arrive("个人资料"))
        form = self.arrive("登录")
        self.type("text", re.compile("手机"), form, NEWCOMER)
        self.type(("password text", "text"), re.compile("密码"), form, PASSWORD)
        self.press("push button", "登录", form)
        self.arrive("我的")
        self.press("page tab", "首页")
        self.press("push button", "搜索基金名称/代码/达人", self.arrive("首页"))
        search = self.arrive("搜索")
        type_into(self.lands_on("text", "搜索基金名称/代码/达人", search), "960004")
        self.press("list item", re.compile("^澄岚新兴动力股票 960004"), search)
        page = self.arrive(re.compile("^澄岚新兴动力股票"))
        self.press("push button", re.compile("^购买"), page)
        self.press("push button", "实盘购买")
        question = "提示, 您还未实名认证,请先实名认证再购买"
        wait_for("the prompt's question to be said", lambda: question in self.alerts)
        print("heard: %s" % question)
        prompt = self.control("alert", question)
        self.lands_on("push button", "确认", prompt)
        self.press("push button", "取消", prompt)
        self.lands_on("push button", re.compile("^购买"), page)

    def bad_server(self):
        """A server setting the program cannot use: a window says what is wrong, without the password in it, and the
        program ends with a failure once the window is closed, saying so on its error output too."""
        secret = "reader-secret-7"
        program = subprocess.Popen([self.arguments.app, "--server", "http://walk:%s@127.0.0.1:1 nowhere" % secret],
                                   env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.processes.append(program)

        def refusal():
            if program.poll() is not None:
                raise WalkFailed("the program ended with %s before it said why" % program.returncode)
            for candidate in children(pyatspi.Registry.getDesktop(0)):
                try:
                    mine = candidate is not None and candidate.get_process_id() == program.pid
                except Exception:
                    mine = False
                if mine and find(candidate, "push button") is not None:
                    return candidate
            return None

        window = wait_for("the window that says the server setting is refused", refusal)
        window.set_cache_mask(0)
        heard_there = "\n".join(hear(window))
        print(heard_there)
        if secret in heard_there or "服务器" not in heard_there:
            raise WalkFailed("the refusal does not say the server is refused, or repeats its password")
        press(find(window, "push button"))
        try:
            _, errors = program.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            raise WalkFailed("the program did not end once its refusal was closed")
        print("refused: %s" % errors.strip())
        if program.returncode == 0 or secret in errors or "nowhere" not in errors:
            raise WalkFailed("the program ended with %s saying %r" % (program.returncode, errors))


if __name__ == "__main__":
    sys.exit(run(Walk, __doc__))

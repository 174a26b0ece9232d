#!/usr/bin/python3
"""What a keyboard and screen reader user meets as overlays open and names change, on a real display.

The program runs in a real window under Xvfb, read over AT-SPI with keys from the X server. Signed out, Return on a
fund's 购买 opens the sheet of ways to buy, Return on 实盘购买 the invitation to sign in, heard as an alert by its
heading; signed in there as a newcomer, the buy meets the real-name prompt. As each opens, the focus is on the
control it proposes and the screen's pixels show the ring round that control, above the dimmed layer. On the
real-name form a bank chosen with the keys changes the name of the bank's row, which reaches the bus as a name change.
On the personal page the 性别 sheet opens ringed too, and the risk questionnaire's first question names the group of
its answers, radio buttons, on one of which the focus lands. On a post's web page Tab goes link by link, the focused
link ringed by the site's style, the ring going on with the focus, and Return opens the link.

    python3 ringsandnames.py --app build/app/orbelune --server build/app/orbelune-devserver --shots DIR
writes each overlay's window as it opened, and the post's page with its ringed links, to a PNG in DIR.
"""

import os
import re
import sys
import time

import pyatspi

from realwindow import (RETURN, RealWindow, WalkFailed, announced, everything, find, focused, has, heard, key, name,
                        press, role, run, states, wait_for)

NEWCOMER = "13800138001"
PASSWORD = "abc12345"
TRADE_PASSWORD = "135790"
SMS_CODE = "246810"
DOWN = 0xff54
TAB = 0xff09
ESCAPE = 0xff1b
# An adviser the home tab shows, who has posted.
ADVISER = "岚山观澜"
# Two links every post's page has one after the other, named by their text and the arrow after it: to its further
# comments, and to an article of the site, whose page the second opens.
MORE_COMMENTS = re.compile("^查看更多评论")
ARTICLE = re.compile("^定投三年，我学到的五件事")
ARTICLE_PAGE = "投资笔记"
# More Tabs than the post's page and the screen round it have stops.
TABS_ON_A_PAGE = 60
# The ring's colour, and how far a pixel may stray from it where the ring's edge is smoothed.
RING = (0x1a, 0x73, 0xe8)
STRAY = 48


def near_ring(colour):
    return all(abs(a - b) <= STRAY for a, b in zip(colour, RING))


def is_link(node, named):
    return role(node) == "link" and named.match(name(node))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class RingsAndNames(RealWindow):
    def __init__(self, arguments):
        super().__init__(arguments)
        self.alerts = []
        self.renamed = []
        self.focuses = []

    @staticmethod
    def add_arguments(parser):
        parser.add_argument("--shots", required=True)

    def listen(self):
        pyatspi.Registry.registerEventListener(self.showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self.new_name, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(
            lambda event: self.focuses.append(event.source) if event.detail1 else None, "object:state-changed:focused")

    def showing(self, event):
        if event.detail1 and role(event.source) == "alert":
            self.alerts.append(name(event.source))

    def new_name(self, event):
        """A name change, as a reader that keeps the names it was told asks the name again on it."""
        self.renamed.append((role(event.source), name(event.source)))

    def run(self):
        self.start()
        self.window = extents(wait_for("the window's frame", lambda: find(self.app, "frame")))
        self.overlays_signed_out()
        self.bank_renames_its_row()
        self.question()
        self.sex_sheet()
        self.post_links()

    def focus_on(self, node):
        """Moves the focus to `node` as a reader does, without pressing it."""
        def on():
            if has(node, pyatspi.STATE_FOCUSED):
                return True
            node.queryComponent().grabFocus()
            return False

        wait_for("the focus on %s" % heard(node), on)

    def sides(self, node, reach):
        """The points `reach` pixels outside the middle of each side of `node` (inside where negative), within the
        window: left, right, top, bottom."""
        x, y, width, height = extents(node)
        left, top = self.window[0] + 1, self.window[1] + 1
        right, bottom = self.window[0] + self.window[2] - 2, self.window[1] + self.window[3] - 2
        middle_x, middle_y = min(max(x + width // 2, left), right), y + height // 2
        return [(max(x - reach, left), middle_y), (min(x + width - 1 + reach, right), middle_y),
                (middle_x, max(y - reach, top)), (middle_x, min(y + height - 1 + reach, bottom))]

    def ringed(self, node, shot, reach=2, left=None):
        """The ring shows round `node` on the screen: at its sides() `reach` pixels out, the ring's colour; where
        `left` is given, the same screen shows none at the top and bottom of that control. The window as it shows is
        written to the PNG `shot`."""
        sides = self.sides(node, reach)
        gone = self.sides(left, reach)[2:] if left is not None else []
        seen = []

        def drawn():
            seen[:] = [self.shot()]
            return all(near_ring(seen[0].colour(*side)) for side in sides) and not any(
                near_ring(seen[0].colour(*side)) for side in gone)

        try:
            wait_for("the ring round %s" % heard(node) + (" alone" if gone else ""), drawn)
        finally:
            if seen:
                os.makedirs(self.arguments.shots, exist_ok=True)
                seen[0].save(os.path.join(self.arguments.shots, shot + ".png"), self.window)
        print("ringed: %s" % heard(node))

    def opens_with_ring(self, overlay, proposed, shot):
        """Return on the focus opens an overlay, (role, name): the focus is on the control it proposes, ringed."""
        key(RETURN)
        where = self.control(*overlay)
        print("opened: %s" % heard(where))
        self.ringed(self.lands_on("push button", proposed, where), shot)

    def overlays_signed_out(self):
        self.press("push button", "搜索基金名称/代码/达人", self.arrive("首页"))
        search = self.arrive("搜索")
        self.type("text", "搜索基金名称/代码/达人", search, "960004")
        self.press("list item", re.compile("^澄岚新兴动力股票 960004"), search)
        page = self.arrive(re.compile("^澄岚新兴动力股票"))
        self.focus_on(self.control("push button", re.compile("^购买"), page))
        self.opens_with_ring(("dialog", "实盘购买, 模拟购买, 取消"), "实盘购买", "sheet-buy")
        self.opens_with_ring(("alert", "加入Orbelune"), re.compile("."), "invitation")
        if "加入Orbelune" not in self.alerts:
            raise WalkFailed("the invitation was not said as it showed: %s" % self.alerts)
        self.press("push button", "已有账号,立即登录")
        form = self.arrive("登录")
        self.type("text", re.compile("手机"), form, NEWCOMER)
        self.type(("password text", "text"), re.compile("密码"), form, PASSWORD)
        self.focus_on(self.control("push button", "登录", form))
        self.opens_with_ring(("alert", "提示, 您还未实名认证,请先实名认证再购买"), "确认", "alert-real-name")

    def bank_renames_its_row(self):
        """The bank's row is named by its caption and the bank chosen: choosing one sends its new name."""
        key(RETURN)
        row = self.control("push button", "开户银行 银行", self.arrive("实名认证"))
        self.focus_on(row)
        pressed = [0.0]

        def picker():
            # The picker opens once the banks have come: Return is pressed again until it does.
            node = focused(self.app)
            if node is not None and role(node) == "list":
                return node
            if time.monotonic() - pressed[0] > 2:
                pressed[0] = time.monotonic()
                key(RETURN)
            return None

        wait_for("the bank picker", picker)
        key(DOWN)
        key(TAB)
        # The list's row keeps a focus of its own within the list: the button is asked.
        done = self.control("push button", "完成")
        wait_for("the focus on 完成", lambda: has(done, pyatspi.STATE_FOCUSED))
        key(RETURN)
        chosen = wait_for("the bank's row's new name on the bus",
                          lambda: next((said for kind, said in self.renamed
                                        if kind == "push button" and re.match("^开户银行 (?!银行$)", said)), None))
        print("renamed: %s" % chosen)
        self.lands_on("push button", chosen)

    def question(self):
        """The rest of the real name and the trade password bring the risk test's prompt, ringed as it opens; the
        questionnaire's first question names the group of its answers, on one of which the focus lands."""
        form = self.arrive("实名认证")
        for field, typed in (("姓名", "林小岚"), ("身份证", "330106199202023456"), ("卡号", "6217000020002345678")):
            self.type("text", field, form, typed)
        self.press("push button", "下一步", form)
        password = self.arrive("设置交易密码")
        self.type(("text", "password text"), "手机验证码", password, SMS_CODE)
        for field in ("密码", "确认密码"):
            self.type(("text", "password text"), field, password, TRADE_PASSWORD)
        self.focus_on(self.control(("text", "password text"), "确认密码", password))
        self.opens_with_ring(("alert", re.compile("风险评测")), "评测", "alert-risk-test")
        key(RETURN)
        self.focus_on(self.control("push button", "开始测评", self.arrive("风险测评")))
        key(RETURN)
        answer = self.lands_on("radio button", re.compile("."))
        # Above the answer's row, the first that has a name.
        group = answer.parent
        while group is not None and states(group) is not None and (role(group) == "list item" or not name(group)):
            group = group.parent
        if name(group) != "您的年龄处于哪个区间?":
            raise WalkFailed("the first answer lies in no group named by its question: %s < %s"
                             % (heard(answer), heard(group)))
        print("question: %s < %s" % (heard(answer), heard(group)))
        self.press("push button", "取消")

    def to_the_tabs(self):
        """Back screen by screen until the tabs show: 返回, or 取消 on a search."""
        pressed = [0.0]

        def tabs():
            if find(self.app, "page tab", "我的") is not None:
                return True
            back = find(self.app, "push button", "取消" if announced(self.app) == "搜索" else "返回")
            if back is not None and time.monotonic() - pressed[0] > 0.5:
                pressed[0] = time.monotonic()
                press(back)
            return False

        wait_for("the tabs", tabs)

    def sex_sheet(self):
        self.to_the_tabs()
        self.press("page tab", "我的")
        self.press("list item", re.compile("^新手小岚"), self.arrive("我的"))
        self.focus_on(self.control("list item", re.compile("^性别"), self.arrive("个人资料")))
        self.opens_with_ring(("dialog", "男, 女, 取消"), "男", "sheet-sex")
        key(ESCAPE)

    def tab(self):
        """Tab: the control the focus moves to, as the bus names it."""
        heard_so_far = len(self.focuses)
        key(TAB)
        return wait_for("the focus to move on", lambda: self.focuses[heard_so_far:] and self.focuses[-1])

    def post_links(self):
        """A post of an adviser the home tab shows, a web page: Tab moves the focus link by link, each focus heard by
        the link's name. The focused link shows the site's ring inside its box, and the next Tab takes the ring on to
        the next link; Return opens the article the link names."""
        self.to_the_tabs()
        self.press("page tab", "首页")
        # An adviser's page from the home tab, and a post among theirs.
        self.press("list item", re.compile("^%s " % ADVISER), self.arrive("首页"))
        page = self.arrive(ADVISER)
        self.press("page tab", "动态", page)
        self.press("list item", re.compile("^%s .+, " % ADVISER), page)
        post = self.arrive_page("动态详情")
        self.on_page(post, "the link \"%s\" on the post's page" % ARTICLE.pattern,
                     lambda: any(is_link(node, ARTICLE) for node in everything(find(post, "document web", "动态详情"))))
        stops = []
        while not stops or not is_link(stops[-1], MORE_COMMENTS):
            if len(stops) == TABS_ON_A_PAGE:
                raise WalkFailed("Tab did not reach the link \"%s\": %s"
                                 % (MORE_COMMENTS.pattern, [heard(node) for node in stops]))
            stops.append(self.tab())
        print("tabbed: %s" % ", ".join(name(node) for node in stops))
        # The view and its document keep their focus above the link: the link is the one the event named.
        self.ringed(stops[-1], "post-link", reach=-1)
        article = self.tab()
        if not is_link(article, ARTICLE):
            raise WalkFailed("Tab went from %s to %s" % (heard(stops[-1]), heard(article)))
        self.ringed(article, "post-link-next", reach=-1, left=stops[-1])
        key(RETURN)
        self.arrive_page(ARTICLE_PAGE)


if __name__ == "__main__":
    sys.exit(run(RingsAndNames, __doc__))

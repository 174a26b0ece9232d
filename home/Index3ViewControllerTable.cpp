/*
 * Feeds the home table and acts on taps in it. Counts, heights and cells for programmes and funds
 * come from two typed lists, while feeds stay QVariantMap entries in dataArray(), which this code
 * also edits in place. A picture travels in a loop: cellForRow starts its load, imageDidLoad
 * writes its size into the feed, and a delayed reload lays the rows out with it. Taps inside cells
 * pass through didClickInView, and those on feeds go on to feedButton, which tells the buttons
 * apart by tag. Work that ends later finds its feed again by tag or fid, because rows can change
 * meanwhile.
 */
#include "home/Index3ViewController.h"

#include "core/net/ReplyCodes.h"
#include "core/screens/FundPageOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "funds/models/FundMoneyType.h"
#include "home/Index3TableViewCell0_x.h"
#include "home/Index3TableViewCell1_xs.h"
#include "home/Index3TableViewCellL0_x.h"
#include "home/IndexTableHeaderView.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/ImageView.h"
#include "platform/MarqueeLabel.h"
#include "platform/NavigationController.h"

#include <QLabel>

namespace {

// Height of the fund and feed headers; the programme header works out its own in heightForHeader.
constexpr int SectionHeaderHeight = 40;
// Delay between noting a picture's size and reloading the table.
constexpr int ReloadAfterPicture = 500;

// Reads one feed value as text. A missing key hands an invalid QVariant to getNotNilString, and
// callers test the result with isEmpty instead of looking for the key.
QString field(const QVariantMap &feed, const char *key) {
    return Utils::getNotNilString(feed.value(QLatin1String(key)));
}

} // namespace

// Stays at zero until the first header exists, because viewForHeader uses that header without a
// null check.
int Index3ViewController::numberOfSections(TableView *) {
    return m_tableHeaderView ? 3 : 0;
}

int Index3ViewController::numberOfRowsInSection(TableView *, int section) {
    switch (section) {
    case ProgrammeSection:
        return int(m_recommendProgrammeArray.size());
    case FundSection:
        return int(m_recommendFundArray.size());
    default:
        return int(dataArray().size());
    }
}

qreal Index3ViewController::heightForHeader(TableView *, int section) {
    // The first header carries the notice, the carousel and the title in one widget, so their
    // heights add up: a notice of 35 and a banner of 150 give 35 + 150 + 40 = 225. The header view
    // lays its title in the lowest 40.
    if (section == ProgrammeSection)
        return noticeHeight() + bannerHeight() + IndexTableHeaderView::TitleHeight;
    return SectionHeaderHeight;
}

qreal Index3ViewController::heightForFooter(TableView *, int) {
    // The smallest positive normal float: the footer takes no visible room, yet its height is not
    // zero.
    return std::numeric_limits<float>::min();
}

QWidget *Index3ViewController::viewForHeader(TableView *, int section) {
    if (section == ProgrammeSection) {
        m_tableHeaderView->titleLB->setText(QStringLiteral("推荐组合"));
        // The marquee is held by a QPointer, so it can be null here; when it exists it is started
        // each time the table asks for this header.
        if (m_mar)
            m_mar->start();
        return m_tableHeaderView;
    }
    // The two plain headers are kept as members and handed out again, so only their text and
    // alignment are set here.
    MoreFundHeadView *header = section == FundSection ? m_fundHeader : m_feedHeader;
    header->titleLB()->setText(section == FundSection ? QStringLiteral("推荐基金") : QStringLiteral("热门观点"));
    header->titleLB()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return header;
}

qreal Index3ViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    switch (indexPath.section) {
    case ProgrammeSection:
        return Index3TableViewCell0_x::Height;
    case FundSection:
        // Must use the same reasonHeight as cellForRow passes to setRecommHeight, or the text and
        // its row would disagree. value() gives an empty fund for a row out of range, where at()
        // would assert or read past the list.
        return Index3TableViewCell1_xs::heightForReasonHeight(
            Index3TableViewCell1_xs::reasonHeight(m_recommendFundArray.value(indexPath.row).whyRecommend));
    default:
        return Index3TableViewCellL0_x::heightForFeed(feedAt(indexPath.row));
    }
}

TableViewCell *Index3ViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const QPixmap placeholder = Image::named(QStringLiteral("缺省图片"));
    if (indexPath.section == ProgrammeSection) {
        // The cast is unchecked, so this identifier has to belong to this cell class alone. The
        // same holds for the two other kinds of cell below.
        auto *cell = static_cast<Index3TableViewCell0_x *>(
            tableView->dequeueReusableCell(QStringLiteral("Index3TableViewCell0_x")));
        if (!cell)
            cell = new Index3TableViewCell0_x;
        const RecommendProgrammeInfo &programme = m_recommendProgrammeArray.at(indexPath.row);
        cell->potraitImageView->setImageWithURL(QUrl(programme.headimgurl), placeholder);
        cell->setTag(programme.type);
        cell->titleLB->setText(programme.nickname);
        cell->totalProfitLB->setPercentText(programme.totalRise);
        cell->monthProfitLB->setPercentText(programme.monthRise);
        cell->fellowBuyNumLB->setText(programme.followNum);
        cell->timeLB->setText(Utils::formatTimeInterval(programme.createTime.toDouble(), QStringLiteral("yyyy-MM-dd")));
        return cell;
    }
    if (indexPath.section == FundSection) {
        auto *cell = static_cast<Index3TableViewCell1_xs *>(
            tableView->dequeueReusableCell(QStringLiteral("Index3TableViewCell1_xs")));
        if (!cell)
            cell = new Index3TableViewCell1_xs;
        cell->setDelegate(this);
        // Set on reused cells too: didClickInView picks the fund by this path, and a stale one
        // would open another row's fund.
        cell->setIndexPath(indexPath);
        const RecommendFund &fund = m_recommendFundArray.at(indexPath.row);
        cell->potraitImageView->setImageWithURL(QUrl(fund.headimgurl), placeholder);
        cell->fundNameLB->setText(fund.fundName);
        cell->hintLB->setText(fund.riseName);
        cell->rangeLB->setPercentText(fund.riseNum);
        cell->fundCodeLB->setText(fund.fundCode);
        cell->feeRateLB->setText(QStringLiteral("费率%1折").arg(fund.discount));
        // Visibility is set both ways on each pass, so a cell that last showed a Guaranteed fund
        // gets its rate label back for another kind.
        cell->feeRateLB->setVisible(FundMoneyType::kindOf(fund.fund_money_type) != FundMoneyType::Guaranteed);
        cell->recommendLB->setText(fund.whyRecommend);
        cell->recommUserLB->setText(OutsideText::join(QStringLiteral("%1推荐"), fund.nickname));
        cell->setRecommHeight(Index3TableViewCell1_xs::reasonHeight(fund.whyRecommend));
        return cell;
    }
    auto *cell = static_cast<Index3TableViewCellL0_x *>(
        tableView->dequeueReusableCell(QStringLiteral("Index3TableViewCellL0_x")));
    if (!cell) {
        cell = new Index3TableViewCellL0_x;
        // Connected only when the cell is made. Connecting on reuse as well would stack up
        // connections, and one tap on a link would open it several times.
        connect(cell, &Index3TableViewCellL0_x::linkTapped, this, &Index3ViewController::openFeedLink);
    }
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    const QVariantMap feed = feedAt(indexPath.row);
    cell->setFeed(feed, indexPath.row);
    const QString thumbnail = field(feed, "index_img_min");
    if (!thumbnail.isEmpty()) {
        Button *picture = cell->contentImageView;
        picture->setBackgroundImage(placeholder, Button::Normal);
        // Read after setFeed has received the row. The loader's callback compares it with the
        // button's tag at that later time, and imageDidLoad subtracts PictureTagBase from it to
        // get the row.
        const int tag = picture->tag();
        QPointer<Index3ViewController> guard(this);
        ImageLoader::shared()->load(QUrl(thumbnail), picture, {}, [guard, picture, tag](const QImage &image) {
            // A reused cell may show another feed by now.
            if (image.isNull() || picture->tag() != tag)
                return;
            picture->setBackgroundImage(QPixmap::fromImage(image), Button::Normal);
            // The screen may be destroyed before the picture arrives; the QPointer is then null
            // and only the button is updated.
            if (guard)
                guard->imageDidLoad(picture, image);
        });
    }
    return cell;
}

void Index3ViewController::imageDidLoad(Button *imageButton, const QImage &image) {
    // With a tag of PictureTagBase + 3 the row is 3. The range check covers a list that has become
    // shorter since the load began.
    const int row = imageButton->tag() - Index3TableViewCellL0_x::PictureTagBase;
    if (row < 0 || row >= dataArray().size())
        return;
    QVariantMap feed = dataArray().at(row).toMap();
    const QVariant relayed = feed.value(QStringLiteral("old"));
    // A feed may carry another one under "old". If that one is of type Pictures, the size belongs
    // in the inner map, otherwise in the feed itself.
    const bool onRelayed =
        relayed.typeId() == QMetaType::QVariantMap &&
        ReplyCodes::as<ReplyCodes::PostType>(field(relayed.toMap(), "type")) == ReplyCodes::PostType::Pictures;
    QVariantMap target = onRelayed ? relayed.toMap() : feed;
    // Sizes are stored as half the pixel count: a picture 300 wide and 200 high gives 150 and 100.
    const qreal halfWidth = image.width() / 2.0;
    // This ends the loop. The reload below makes cellForRow load the picture again, which leads
    // back here; the width then matches the stored one and no further reload is scheduled.
    if (target.value(QStringLiteral("iconWidth")).toReal() == halfWidth)
        return;
    target.insert(QStringLiteral("iconWidth"), halfWidth);
    target.insert(QStringLiteral("iconHeight"), image.height() / 2.0);
    // QVariantMap is a value type, so target is a copy. It has to go back into feed, and feed back
    // into the array, or the size would be lost.
    if (onRelayed)
        feed.insert(QStringLiteral("old"), target);
    else
        feed = target;
    dataArray()[row] = feed;
    // The rows are laid out again with the pictures' sizes.
    Clock::shared()->singleShot(ReloadAfterPicture, this, [this] { m_tableView->reloadData(); });
}

void Index3ViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // This is the signed-in user's id, used for the statistics events only. The page opened for a
    // programme takes the id from the programme itself.
    const QString userId = User::shareInstance()->userId;
    if (indexPath.section == ProgrammeSection) {
        const RecommendProgrammeInfo programme = m_recommendProgrammeArray.value(indexPath.row);
        openUserPage(programme.userId, programme.nickname,
                     {{QStringLiteral("segSelectIndex"), QStringLiteral("holdShare")},
                      {QStringLiteral("ori"), QStringLiteral("home")}});
        OrvexStatistician::event(QStringLiteral("clickGroupInIndex"), {{QStringLiteral("userID"), userId}});
    } else if (indexPath.section == FundSection) {
        const RecommendFund fund = m_recommendFundArray.value(indexPath.row);
        FundPageOpener::open(navigationController(), fund.fundCode, fund.fundName, fund.fund_money_type,
                             fund.changeDate);
        OrvexStatistician::event(QStringLiteral("clickFundInIndex"), {{QStringLiteral("userID"), userId}});
    } else {
        const QVariantMap feed = feedAt(indexPath.row);
        auto *web = new WebViewController;
        web->setReqUrlStr(WebAddress::feedPage(field(feed, "fid")));
        // The web page gets the whole feed along with its address, as a model built from the map.
        web->setPassDic({{QStringLiteral("dynameicModel"), HandOverModel::make(QStringLiteral("DynameicModel"), feed)},
                         {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
        push(web);
    }
}

// Fund buttons need a signed-in user, whichever button it is. Feed buttons are passed on, since
// only some of them need one; programme rows do nothing here.
void Index3ViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    const bool signedIn = MobileSession::shareInstance()->isLogin();
    if (indexPath.section == FundSection) {
        if (!signedIn) {
            showJoinInduceView();
            return;
        }
        const RecommendFund fund = m_recommendFundArray.value(indexPath.row);
        FullScreenViewController *critiques = createScreen(QStringLiteral("FundCriticleTableViewCellViewController"));
        // createScreen can return null, so the values are set only on a real screen. Both fundId
        // and objId carry fid, while fundCode goes separately.
        if (critiques)
            critiques->setPassDic({{QStringLiteral("fundId"), Utils::getNotNilString(fund.fid)},
                                   {QStringLiteral("fundName"), Utils::getNotNilString(fund.fundName)},
                                   {QStringLiteral("fundCode"), Utils::getNotNilString(fund.fundCode)},
                                   {QStringLiteral("objId"), Utils::getNotNilString(fund.fid)}});
        push(critiques);
        return;
    }
    if (indexPath.section == FeedSection)
        feedButton(btn->tag(), indexPath.row);
}

void Index3ViewController::feedButton(int tag, int row) {
    const bool signedIn = MobileSession::shareInstance()->isLogin();
    // Picture tags hold their row, so they form an open range from PictureTagBase upwards and the
    // fixed tags must stay below it. The picture's row comes from the tag, not from the row
    // argument. Pictures and authors open without signing in; praise and comment ask for it.
    if (tag >= Index3TableViewCellL0_x::PictureTagBase) {
        showFeedPicture(tag - Index3TableViewCellL0_x::PictureTagBase);
    } else if (tag == Index3TableViewCellL0_x::PraiseTag) {
        if (signedIn)
            praise(row);
        else
            showJoinInduceView();
    } else if (tag == Index3TableViewCellL0_x::CommentTag) {
        if (signedIn)
            comment(row);
        else
            showJoinInduceView();
    } else if (tag == Index3TableViewCellL0_x::AuthorTag) {
        const QVariantMap feed = feedAt(row);
        openUserPage(field(feed, "user_id"), field(feed, "nickname"), {});
    }
}

void Index3ViewController::comment(int row) {
    const QVariantMap feed = feedAt(row);
    const QString fid = field(feed, "fid");
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    // A comment needs a feed id to attach to. The editor has no owner yet at this point, so it is
    // deleted here; deleting a null pointer does nothing.
    if (!editor || fid.isEmpty()) {
        delete editor;
        return;
    }
    editor->setBuilder(QStringLiteral("dynameic"));
    editor->setPassDic({{QStringLiteral("level"), QStringLiteral("1")},
                        {QStringLiteral("userId"), field(feed, "user_id")},
                        {QStringLiteral("feedId"), fid}});
    QPointer<Index3ViewController> guard(this);
    // Runs when the editor closes, by which time this screen may be gone or the list reloaded. It
    // therefore keeps the fid instead of the row and looks the feed up again. A status other than
    // 0 leaves the count alone.
    editor->setDismissProcess([guard, fid](int status) {
        if (status != 0 || !guard)
            return;
        guard->showAlert(QStringLiteral("评论成功"));
        const int current = guard->feedRow(fid);
        if (current < 0)
            return;
        QVariantMap commented = guard->dataArray().at(current).toMap();
        // The count is kept as text: "4" becomes "5", and text that is not a number counts as 0
        // and becomes "1".
        commented.insert(QStringLiteral("comment_cnt"), QString::number(field(commented, "comment_cnt").toInt() + 1));
        guard->dataArray()[current] = commented;
        guard->m_tableView->reloadData();
    });
    presentViewController(new NavigationController(editor), true);
}

void Index3ViewController::showFeedPicture(int row) {
    const QVariantMap feed = feedAt(row);
    QString picture = field(feed, "index_img_big");
    // Falls back to the picture of the feed under "old". If that is missing too, toMap() yields an
    // empty map and the picture is looked up in that.
    if (picture.isEmpty())
        picture = field(feed.value(QStringLiteral("old")).toMap(), "index_img_big");
    if (!picture.isEmpty())
        SJAvatarBrowser::instance()->showWebImage(picture);
}

/*
 * Builds a feed row once and refills it for each item. The constructor makes the child widgets and
 * wires their signals; fill then places them from a FeedRowLayout measured beforehand, so no text
 * is measured for the row's height here. Buttons lie over the pictures and counts and report
 * through btnAction, told apart by their tag. Pictures load later and announce their size through
 * pictureLoaded, carrying the item's id because the row may hold another item by then. paintEvent
 * draws the background and lines from the footer rectangle that fill stored.
 */
#include "community/feeds/Index3TableViewCell1_x.h"

#include "community/feeds/FeedTextLabel.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QUrl>

const QString Index3TableViewCell1_x::Identifier = QStringLiteral("Index3TableViewCell1_x");

// Reads back the tag that clearButton wrote. The cast checks nothing, so it is meaningful only for
// buttons made that way.
Index3TableViewCell1_x::Action Index3TableViewCell1_x::actionOf(const Button *button) {
    return Action(button->tag());
}

namespace {

Button *clearButton(QWidget *parent, Index3TableViewCell1_x::Action action) {
    auto *button = new Button(parent);
    button->setTag(int(action));
    return button;
}

QLabel *boldLabel(QWidget *parent, int pixelSize) {
    auto *label = new Label(parent);
    label->setFont(Fonts::boldSystem(pixelSize));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0x333333));
    label->setPalette(colours);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Titles are shown literally; otherwise QLabel could take text that looks like markup for rich
    // text.
    label->setTextFormat(Qt::PlainText);
    // Lets a tap on the title reach the row under it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QRect rounded(const QRectF &rect) {
    // Rounds outwards so no fraction of a text line is cut: x 15.4 with width 100.2 ends at 115.6
    // and becomes 15 to 116, a width of 101.
    return rect.toAlignedRect();
}

} // namespace

// Members are initialised in the order the header declares them. m_backView must come before the
// quoted widgets that take it as parent, and each picture before its button, since later siblings
// lie on top and receive the tap.
Index3TableViewCell1_x::Index3TableViewCell1_x(QWidget *parent)
    : BaseCell(Identifier, parent)
    , m_userNameLB(new BlackLabel(this))
    , m_timeLB(new GrayLabel(this))
    , m_messageNumLB(new GrayLabel(this))
    , m_praiseNum(new GrayLabel(this))
    , m_potraitImageView(new ImageView(this))
    , m_praiseImageView(new ImageView(this))
    , m_MessageImageView(new ImageView(this))
    , m_zanButton(clearButton(this, Action::Praise))
    , m_bbsButton(clearButton(this, Action::Comment))
    , m_headButton(clearButton(this, Action::Avatar))
    , m_titleLabel(boldLabel(this, 16))
    , m_contentLabel(new FeedTextLabel(this))
    , m_backView(new QWidget(this))
    , m_oldtitleLabel(boldLabel(m_backView, 14))
    , m_oldContentLabel(new FeedTextLabel(m_backView))
    , m_thumbView(new ImageView(this))
    , m_ThumbImage(clearButton(this, Action::Picture))
    , m_oldThumbView(new ImageView(m_backView))
    , m_oldThumbImage(clearButton(m_backView, Action::Picture)) {
    setSeparatorVisible(false);
    m_userNameLB->setFont(Fonts::system(15));
    m_timeLB->setFont(Fonts::system(12));
    for (GrayLabel *count : {m_messageNumLB, m_praiseNum})
        count->setFont(Fonts::system(13));
    // Palettes, not style sheets: every row of a feed makes these, and a style sheet is parsed for each.
    m_backView->setAutoFillBackground(true);
    QPalette grey = m_backView->palette();
    grey.setColor(QPalette::Window, QColor(0xf5f5f5));
    m_backView->setPalette(grey);
    m_MessageImageView->setImage(Image::named(QStringLiteral("动态-评论"), QSize(16, 16)));
    for (ImageView *view : {m_thumbView, m_oldThumbView})
        view->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // All five share one handler, which gets the button itself; both pictures carry the same tag,
    // so they ask for the same action.
    for (Button *button : {m_zanButton, m_bbsButton, m_headButton, m_ThumbImage, m_oldThumbImage})
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    for (FeedTextLabel *label : {m_contentLabel, m_oldContentLabel})
        connect(label, &FeedTextLabel::linkTapped, this, &Index3TableViewCell1_x::linkTapped);
    // The avatar's place does not depend on the width or the item, so it is set once here and not
    // in fill.
    m_potraitImageView->setGeometry(15, 12, 36, 36);
    m_headButton->setGeometry(15, 12, 36, 36);
}

void Index3TableViewCell1_x::fill(const DynameicModel &item, const FeedRowLayout &layout) {
    // Must come before the showPicture calls, which copy this id for their callbacks.
    m_fid = item.fid;
    // A row that has no width yet falls back to the width its layout was made for.
    const int width = this->width() > 0 ? this->width() : int(layout.footerRect.width());
    m_potraitImageView->setImageWithURL(QUrl(item.headimgurl), Image::named(QStringLiteral("默认头像"), {36, 36}));
    m_userNameLB->setText(item.nickname);
    m_headButton->setAccessibleName(item.nickname + QStringLiteral("的头像"));
    // The name starts at 61, which is the margin 15, the avatar 36 and a gap of 10. In a row 375
    // wide it gets 299, leaving 15 at the right.
    m_userNameLB->setGeometry(61, 12, width - 61 - 15, 20);
    m_timeLB->setText(layout.timeLabel);
    m_timeLB->setGeometry(61, 33, width - 61 - 15, 16);

    m_titleLabel->setVisible(!layout.title.isEmpty());
    m_titleLabel->setText(layout.title);
    m_titleLabel->setGeometry(rounded(layout.titleRect));
    m_contentLabel->setVisible(!layout.contentRect.isNull());
    // The geometry goes first because FeedTextLabel::setText wraps at the label's current width.
    m_contentLabel->setGeometry(rounded(layout.contentRect));
    m_contentLabel->setText(layout.content.text, layout.content.links, layout.content.ranges);
    showPicture(m_ThumbImage, m_thumbView, layout.picture, layout.pictureRect, false);

    m_backView->setVisible(layout.hasQuote);
    // Without a quote the box is hidden with all its children, so their old contents can stay.
    if (layout.hasQuote) {
        m_backView->setGeometry(rounded(layout.quoteRect));
        // The layout's rectangles are in row coordinates, but the quoted widgets sit inside the
        // box. With the box at (15, 200), a title at (25, 210) moves to (10, 10).
        const QPointF origin = -layout.quoteRect.topLeft();
        m_oldtitleLabel->setVisible(!layout.quoteTitle.isEmpty());
        m_oldtitleLabel->setText(layout.quoteTitle);
        m_oldtitleLabel->setGeometry(rounded(layout.quoteTitleRect.translated(origin)));
        m_oldContentLabel->setVisible(!layout.quoteContentRect.isNull());
        m_oldContentLabel->setGeometry(rounded(layout.quoteContentRect.translated(origin)));
        m_oldContentLabel->setText(layout.quoteContent.text, layout.quoteContent.links, layout.quoteContent.ranges);
        showPicture(m_oldThumbImage, m_oldThumbView, layout.quotePicture, layout.quotePictureRect.translated(origin),
                    true);
    }

    m_footer = layout.footerRect;
    const int footerY = int(layout.footerRect.top());
    m_praiseNum->setText(layout.praiseLabel);
    // Sized to its text before it is moved, because the footer is placed from the right and x
    // depends on the width.
    m_praiseNum->adjustSize();
    const int praiseRight = width - 15;
    m_praiseNum->move(praiseRight - m_praiseNum->width(), footerY + (40 - m_praiseNum->height()) / 2);
    m_praiseImageView->setImage(Image::named(
        layout.praised ? QStringLiteral("动态详情下方点赞-2.png") : QStringLiteral("点赞-灰色.png"), {16, 16}));
    m_praiseImageView->setGeometry(m_praiseNum->x() - 22, footerY + 12, 16, 16);
    // The tap area reaches 10 past the icon and the text. In a row 375 wide with a count 20 wide,
    // the count starts at 340, the icon at 318, and the button runs from 308 to 370.
    m_zanButton->setGeometry(m_praiseImageView->x() - 10, footerY, praiseRight - m_praiseImageView->x() + 20, 40);
    m_zanButton->setTick(layout.praiseName);
    m_zanButton->setSelected(layout.praised);
    m_messageNumLB->setText(layout.commentLabel);
    m_messageNumLB->adjustSize();
    // The comment group hangs off the praise button, so a longer praise count pushes it left. In
    // the same example it ends at 288 and its button at 298, which keeps 10 between the two tap
    // areas.
    const int commentRight = m_zanButton->x() - 20;
    m_messageNumLB->move(commentRight - m_messageNumLB->width(), footerY + (40 - m_messageNumLB->height()) / 2);
    m_MessageImageView->setGeometry(m_messageNumLB->x() - 22, footerY + 12, 16, 16);
    m_bbsButton->setGeometry(m_MessageImageView->x() - 10, footerY, commentRight - m_MessageImageView->x() + 20, 40);
    m_bbsButton->setAccessibleName(layout.commentName);
    // The footer lines are painted by the row itself, so a changed m_footer needs a repaint of its
    // own.
    update();
}

void Index3TableViewCell1_x::showPicture(Button *button, ImageView *view, const QString &address, const QRectF &rect,
                                         bool quoted) {
    const bool shown = !address.isEmpty();
    button->setVisible(shown);
    view->setVisible(shown);
    // A refilled row may still hold the last item's picture; both widgets are hidden before
    // leaving.
    if (!shown)
        return;
    view->setGeometry(rounded(rect));
    button->setGeometry(rounded(rect));
    button->setAccessibleName(QStringLiteral("图片"));
    QPointer<Index3TableViewCell1_x> self(this);
    // Copied by value: m_fid may change before the picture arrives, and the signal must name the
    // item it was requested for. For a quoted picture this is still the row's own item.
    const QString fid = m_fid;
    view->setImageWithURL(QUrl(address), Image::named(QStringLiteral("缺省图片"), rect.size().toSize()), {},
                          [self, fid, quoted](const QImage &image) {
                              // A null image means nothing was loaded, and then no size is
                              // announced.
                              if (self && !image.isNull())
                                  Q_EMIT self->pictureLoaded(fid, quoted, image.size());
                          });
}

void Index3TableViewCell1_x::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRectF(0, m_footer.top(), width(), 0.5), QColor(0xeeeeee));
    // The grey strip below the footer separates this row from the next. With a footer from 160 to
    // 200 in a row 210 high it covers the last 10. Before the first fill the footer is empty at 0,
    // so the whole row is grey.
    painter.fillRect(QRectF(0, m_footer.bottom(), width(), height() - m_footer.bottom()), QColor(0xf0f0f0));
}

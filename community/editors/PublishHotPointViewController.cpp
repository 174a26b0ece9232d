/*
 * Runs the screen that composes a post and sends it. An edit in the text is put to
 * shouldChangeText() first and reported to textDidChange() afterwards, while funds and pictures
 * are written into the document through cursors. On sending, the document becomes marked text plus
 * a list of picture files; m_landing runs first, and the post's task is then held in m_sending.
 * Its reply, error or cut-off comes back through processTask(), processTaskError() or taskLetGo(),
 * which either close the screen or make the button usable again. viewDidLoad() has to run before
 * these handlers, since it creates the widgets they use.
 */
#include "community/editors/PublishHotPointViewController.h"

#include "community/FundLinkText.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/ImageAttachment.h"
#include "community/editors/PublishInfo.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "home/search/FundSearchViewController.h"
#include "platform/Button.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImagePicker.h"
#include "platform/Keyboard.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/NotificationCenter.h"
#include "platform/TabBarController.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>

#include <QLineEdit>
#include <QPainter>
#include <QTemporaryFile>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <algorithm>

namespace {

// The bar of the three tools above the keyboard, with a hairline along its top.
class ToolView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xf7f7f7));
        // Half a unit is one device pixel on a screen with two pixels to the point; an integer
        // rectangle could not hold the fraction.
        painter.fillRect(QRectF(0, 0, width(), 0.5), QColor(0xdedede));
    }
};

} // namespace

PublishHotPointViewController::PublishHotPointViewController() = default;

// The files are removed here as well, because the screen can be destroyed without leftAction() or
// complete() having run. After either of them the list is empty and there is nothing left to do.
PublishHotPointViewController::~PublishHotPointViewController() {
    // Deleting the focused text below moves the focus and hides the keyboard; neither may reach this screen then.
    disconnect(m_focusConnection);
    NotificationCenter::defaultCenter()->removeObserver(this);
    removePictureFiles();
}

void PublishHotPointViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("发布动态"));
    rightBtn()->setText(QStringLiteral("发布"));
    rightBtn()->setFixedSize(40, 20);
    rightBtn()->show();
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);

    // The layout needs the height the keyboard covers once it has settled, hence the end frame,
    // and 0 when it goes away.
    Keyboard::observe(
        this, [this](bool shown, const QRect &, const QRect &endFrame) { onKeyboard(shown ? endFrame.height() : 0); });

    m_titleTF = new QLineEdit(this);
    m_titleTF->setPlaceholderText(QStringLiteral("添加标题(非必填)"));
    m_titleTF->setFont(Fonts::system(16));
    m_titleTF->setFrame(false);
    m_titleTF->setTextMargins(15, 0, 15, 0);
    m_titleTF->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #333333; }"));
    if (!Utils::dynamicTitle().isNull())
        m_titleTF->setText(Utils::dynamicTitle());
    connect(m_titleTF, &QLineEdit::returnPressed, m_titleTF, [this] { m_titleTF->clearFocus(); });
    m_titleLine = new QWidget(this);
    FilledSurface::apply(m_titleLine, QColor(0xdedede));

    m_contentTV = new EditorTextView(this);
    m_contentTV->setAccessibleName(navigationItem()->title());
    m_contentTV->setFont(Fonts::system(16));
    m_contentTV->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: #333333; }"));
    m_hintLabel = new Label(QStringLiteral("在此输入你要发布的内容"), m_contentTV->viewport());
    m_hintLabel->setFont(Fonts::system(16));
    m_hintLabel->setStyleSheet(QStringLiteral("color: rgb(198, 198, 204);"));
    // The hint lies over the text's viewport, so a tap on it has to fall through for the text to
    // receive it.
    m_hintLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_contentTV->setShouldChangeText([this](int position, int length, const QString &replacement) {
        return shouldChangeText(position, length, replacement);
    });
    // This signal also reports changes made by code through a cursor, which is why textDidChange()
    // checks the length again.
    connect(m_contentTV, &QTextEdit::textChanged, this, &PublishHotPointViewController::textDidChange);

    m_toolView = new ToolView(this);
    const QStringList images{QStringLiteral("插入基金按钮"), QStringLiteral("插入图片按钮")};
    // The tag is both the slot and the action: 0 and 1 are the picture buttons at x 10 and 90, and
    // 2 is the text button at x 175 that ends editing. btnAction() depends on the same numbers.
    for (int tag = 0; tag < 3; ++tag) {
        auto *button = new Button(m_toolView);
        button->setTag(tag);
        // A click must not take the focus, or the text would lose it as soon as a tool is pressed.
        button->setFocusPolicy(Qt::TabFocus);
        if (tag < 2) {
            button->setImage(Image::named(images.at(tag), QSize(80, 30)));
            button->setAccessibleName(QString(images.at(tag)).remove(QStringLiteral("按钮")));
            button->setGeometry(10 + tag * 80, 7, 80, 30);
        } else {
            button->setText(QStringLiteral("收起"));
            button->setFont(Fonts::system(14));
            button->setTitleColor(QColor(0x53a3ed));
            button->setGeometry(175, 7, 50, 30);
        }
        connect(button, &QAbstractButton::clicked, this, [this, tag] { btnAction(tag); });
    }
    m_limitNumLB = new Label(m_toolView);
    m_limitNumLB->setFont(Fonts::system(13));
    m_limitNumLB->setStyleSheet(QStringLiteral("color: #999999;"));
    m_limitNumLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The title takes its own keyboard: the tools belong to the text.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == m_titleTF)
            m_toolView->hide();
    });
    connect(m_contentTV, &EditorTextView::didBeginEditing, this, [this] { m_toolView->show(); });

    m_landing = new LandingCheck(this);
    connect(m_landing, &LandingCheck::cutOff, this, &PublishHotPointViewController::stopSending);
    m_contentTV->setFocus(Qt::OtherFocusReason);
    // A fund handed in wins over the saved text, though the saved title above is restored either
    // way. This stands after m_limitNumLB is made because both branches can change the text, which
    // runs textDidChange() and writes to that label.
    if (passDic().contains(QStringLiteral("insertFundInfo"))) {
        insertFundInfoToTextView(passDic().value(QStringLiteral("insertFundInfo")).value<InsertFundInfo>());
    } else if (!Utils::dynamicContent().isNull()) {
        m_hintLabel->hide();
        m_contentTV->setPlainText(Utils::dynamicContent());
        resetTextStyle();
    }
    // With neither a fund nor a draft there has been no change signal yet, so the hint and the
    // counter get their first state here.
    textDidChange();
    // A resize that came before the tool bar existed was dropped by resizeEvent(), so the widgets
    // are placed now.
    resizeEvent(nullptr);
}

void PublishHotPointViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (tabBarController())
        tabBarController()->setBottomBarHidden(true);
}

void PublishHotPointViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad() has made the widgets; the tool bar stands for the
    // whole set.
    if (!m_toolView)
        return;
    const int w = width();
    m_titleTF->setGeometry(0, 0, w, 44);
    m_titleLine->setGeometry(15, 44, w - 30, 1);
    // Stacked from the bottom: keyboard, tools, text. At a height of 600 with a keyboard of 250,
    // the tools start at 600 - 250 - 44 = 306 and the text gets 306 - 50 = 256. The qMax() below
    // keeps that height from going negative when little room is left.
    const int toolTop = height() - m_bottomConstraint - ToolViewHeight;
    m_toolView->setGeometry(0, toolTop, w, ToolViewHeight);
    m_limitNumLB->setGeometry(w - 95, 7, 80, 30);
    m_contentTV->setGeometry(10, 50, w - 20, qMax(0, toolTop - 50));
    m_hintLabel->setGeometry(5, 7, m_contentTV->width(), 20);
}

// The widget's own size does not change with the keyboard, so no resize event would come by itself
// and the layout is asked for directly.
void PublishHotPointViewController::onKeyboard(int height) {
    m_bottomConstraint = height;
    resizeEvent(nullptr);
}

// Cuts the title to its first 30 UTF-16 units. A title within the limit is not written back,
// because setText() moves the caret to the end.
void PublishHotPointViewController::textFieldTextDidChange(QLineEdit *field) {
    if (field == m_titleTF && m_titleTF->text().size() > TitleLimit)
        m_titleTF->setText(m_titleTF->text().left(TitleLimit));
}

void PublishHotPointViewController::btnAction(int tag) {
    if (tag == 0) {
        finishAction();
    } else if (tag == 1) {
        showActionSheet();
    } else if (tag == 2) {
        m_contentTV->clearFocus();
        m_titleTF->clearFocus();
    }
}

// Opens the fund search and inserts the chosen fund when it reports status 0. The callback holds a
// guarded pointer, since it may be called after this screen is gone.
void PublishHotPointViewController::finishAction() {
    if (!navigationController())
        return;
    auto *picker = new FundSearchViewController;
    QPointer<PublishHotPointViewController> self(this);
    picker->setDismissProcess([self](int status, const SearchFundInfo &fund) {
        if (self && status == 0)
            self->insertFundInfoToTextView({fund.fund_name, fund.fund_money_type, fund.code});
    });
    navigationController()->pushViewController(picker, true);
}

// Funds are compared by name because the name is what the token in the text carries.
bool PublishHotPointViewController::hasFundOfString(const QString &name) const {
    return std::any_of(m_insertFunds.cbegin(), m_insertFunds.cend(),
                       [&name](const InsertFundInfo &fund) { return fund.fund_name == name; });
}

// Writes "$name$ " at the start of the selection without replacing the selected text. The fund is
// remembered once per name, for the codes sent with the post and for deleting its token as a
// whole. A null name is ignored.
void PublishHotPointViewController::insertFundInfoToTextView(const InsertFundInfo &fund) {
    if (fund.fund_name.isNull())
        return;
    m_hintLabel->hide();
    if (!hasFundOfString(fund.fund_name))
        m_insertFunds.append(fund);
    QTextCursor cursor = m_contentTV->textCursor();
    const int location = cursor.selectionStart();
    cursor.setPosition(location);
    cursor.insertText(QStringLiteral("$%1$ ").arg(fund.fund_name));
    resetTextStyle();
    m_contentTV->setFocus(Qt::OtherFocusReason);
    // The token adds two "$" and a space to the name: a name of 4 units inserted at 10 puts the
    // caret at 10 + 4 + 3 = 17.
    cursor.setPosition(location + int(fund.fund_name.size()) + 3);
    m_contentTV->setTextCursor(cursor);
}

// Decides on an edit before it is made. The length check covers typing and pasting alike, as it
// takes both the part removed and the part put in.
bool PublishHotPointViewController::shouldChangeText(int position, int length, const QString &replacement) {
    const QString text = m_contentTV->plainText();
    if (replacement.isEmpty() && length == 1 && !m_contentTV->textCursor().hasSelection()) {
        QStringList names;
        for (const InsertFundInfo &fund : std::as_const(m_insertFunds))
            names.append(fund.fund_name);
        // The search starts from the end of the deleted unit, so deleting the unit at 9 asks for a
        // token before 10. When there is one it is removed here as a whole, and the false keeps
        // the single deletion from being made on top of it.
        if (const auto token = FundLinkText::tokenBefore(text, position + 1, names)) {
            // Only the token's characters go: pictures and the text's style stay.
            QTextCursor cursor = m_contentTV->textCursor();
            cursor.setPosition(int(token->first));
            cursor.setPosition(int(token->first + token->second), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            m_contentTV->setTextCursor(cursor);
            return false;
        }
    }
    if (!FundLinkText::fitsLimit(text.size(), length, replacement.size())) {
        showAlert(QStringLiteral("超过字数限制"));
        return false;
    }
    return true;
}

// Keeps the hint, the counter and the limit in step with the text. Cutting the excess changes the
// text again, so this method runs once more inside itself; the outer run then sets `length` by
// hand, as its value dates from before the cut.
void PublishHotPointViewController::textDidChange() {
    qsizetype length = m_contentTV->plainText().size();
    if (length > FundLinkText::MaxLength) {
        QTextCursor cursor(m_contentTV->document());
        cursor.setPosition(FundLinkText::MaxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        showAlert(QStringLiteral("超过字数限制"));
        length = FundLinkText::MaxLength;
    }
    m_hintLabel->setVisible(length == 0);
    m_limitNumLB->setText(QString::number(FundLinkText::MaxLength - length));
}

// Merging touches just the font properties, so picture formats keep their name, size and path.
// Replacing the format with setCharFormat() would lose the pictures.
void PublishHotPointViewController::resetTextStyle() {
    QTextCursor cursor(m_contentTV->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFont(Fonts::system(16));
    cursor.mergeCharFormat(format);
}

// Counts the pictures still in the document. m_imagePaths would give too many, because it also
// holds the files of pictures deleted from the text.
int PublishHotPointViewController::pictureCount() const {
    QStringList paths;
    PublishInfo::pictureText(*m_contentTV->document(), &paths);
    return int(paths.size());
}

void PublishHotPointViewController::showActionSheet() {
    if (pictureCount() >= PictureLimit) {
        showAlert(QStringLiteral("最多添加五张"));
        return;
    }
    m_contentTV->clearFocus();
    auto *sheet = new ActionSheet(QString(), this, QStringLiteral("取消"),
                                  {QStringLiteral("拍照"), QStringLiteral("从相册中选取")});
    sheet->show();
}

// Index 0 is the camera and 1 the library, in the order of the titles given to the sheet. A higher
// index is dropped, as is a source that is not available.
void PublishHotPointViewController::clickedButtonAtIndex(ActionSheet *, int buttonIndex) {
    const ImagePicker::SourceType source =
        buttonIndex == 0 ? ImagePicker::SourceType::Camera : ImagePicker::SourceType::PhotoLibrary;
    if (buttonIndex > 1 || !ImagePicker::isSourceTypeAvailable(source))
        return;
    QPointer<PublishHotPointViewController> self(this);
    ImagePicker::present(this, source, [self](const QImage &image) {
        if (self)
            self->insertImage(image);
    });
}

// A null image adds nothing and just returns the focus to the text. Otherwise the JPEG bytes are
// written to a file for the upload and decoded again for display, so the writer sees the picture
// as it will be sent.
void PublishHotPointViewController::insertImage(const QImage &image) {
    if (!image.isNull()) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 100);
        // Full quality is kept while the data fits in 409600 bytes; larger data is replaced by
        // what compressImage() makes for that figure.
        if (data.size() > PictureBytes)
            data = Utils::compressImage(image, PictureBytes);
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/hotPoint_XXXXXX.jpg"));
        // The upload reads the file after this method has returned, so it must outlive the
        // QTemporaryFile. From then on m_imagePaths is the record by which removePictureFiles()
        // deletes it; a failed write has to be removed by hand below.
        file.setAutoRemove(false);
        if (!file.open() || file.write(data) != data.size()) {
            file.remove();
            showAlert(QStringLiteral("图片保存失败"));
            return;
        }
        file.close();
        m_imagePaths.append(file.fileName());

        const QImage stored = QImage::fromData(data);
        // As wide as the text, less the margins and the cursor.
        const qreal width = m_contentTV->viewport()->width() - 2 * m_contentTV->document()->documentMargin() - 4;
        ImageAttachment attachment;
        attachment.imagePath = file.fileName();
        // The height follows the picture's proportions: 800 by 600 shown 343 wide becomes 343 *
        // 600 / 800 = 257.25 high. The qMax() avoids a division by zero if the data could not be
        // decoded.
        attachment.imageSize = QSizeF(width, width * stored.height() / qMax(1, stored.width()));
        // Counted before the picture goes in, so the first one gets "<image0>". The numbers in the
        // sent text come from withMarkers() instead, which counts in text order.
        attachment.imageFlag = QStringLiteral("<image%1>").arg(pictureCount());
        // The document finds a picture by the name in its format, so the image is stored under
        // that same name before it is inserted.
        m_contentTV->document()->addResource(QTextDocument::ImageResource, QUrl(attachment.format().name()), stored);
        QTextCursor cursor = m_contentTV->textCursor();
        const int start = cursor.selectionStart();
        const int length = cursor.selectionEnd() - start;
        // A second cursor inserts the picture so that the user's selection is not replaced. The
        // picture takes one position, so a selection from 5 to 8 is set again from 6 to 9.
        QTextCursor insertion(m_contentTV->document());
        insertion.setPosition(start);
        insertion.insertImage(attachment.format());
        cursor.setPosition(start + 1);
        cursor.setPosition(start + 1 + length, QTextCursor::KeepAnchor);
        m_contentTV->setTextCursor(cursor);
        m_hintLabel->hide();
        resetTextStyle();
    }
    m_contentTV->setFocus(Qt::OtherFocusReason);
}

// Works on grapheme clusters, so an emoji made of several code points, such as one with a skin
// tone, is tested and removed as a whole. Offsets in plainText() are used as document positions,
// so the two must count alike.
void PublishHotPointViewController::removeEmoji() {
    const QString text = m_contentTV->plainText();
    QList<std::pair<qsizetype, qsizetype>> emoji;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        if (FundLinkText::isEmoji(QStringView(text).mid(start, end - start)))
            emoji.append({start, end - start});
        start = end;
    }
    // From the end, so the earlier positions stay valid; pictures are untouched.
    for (auto it = emoji.crbegin(); it != emoji.crend(); ++it) {
        QTextCursor cursor(m_contentTV->document());
        cursor.setPosition(int(it->first));
        cursor.setPosition(int(it->first + it->second), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

// The task exists just for the middle part of a sending: m_landing runs before it and again after
// a lost reply. m_landing is null until viewDidLoad() has made it.
bool PublishHotPointViewController::isSending() const {
    return !m_sending.isNull() || (m_landing && m_landing->isRunning());
}

void PublishHotPointViewController::rightAction() {
    if (isSending())
        return;
    sendDynaicContent();
}

void PublishHotPointViewController::sendDynaicContent() {
    // Emoji go before the empty check, so a text made of nothing else is refused too.
    removeEmoji();
    QStringList paths;
    // Text and paths come from one walk, so paths[n] is the file of the marker "<imageN>" with the
    // same number. Pictures stay U+FFFC until after the escaping further down, which keeps the
    // markers' own brackets unescaped.
    const QString text = PublishInfo::pictureText(*m_contentTV->document(), &paths);
    if (text.isEmpty()) {
        showAlert(QStringLiteral("请输入发表的内容"));
        return;
    }
    if (HUD())
        HUD()->show(true);
    QVariantList funds;
    QStringList codes;
    for (const InsertFundInfo &fund : std::as_const(m_insertFunds)) {
        funds.append(QVariant::fromValue(fund));
        codes.append(fund.code);
    }
    // With pictures the text is always escaped, so a "<image0>" the user typed never reads as a picture.
    const QString content = PublishInfo::withMarkers(FundLinkText::content(text, funds, !paths.isEmpty()));
    const CommunityApi::Text post =
        CommunityApi::publish(m_titleTF->text(), content, codes.join(u','), !paths.isEmpty());
    rightBtn()->setEnabled(false);
    // What shows of the writer's before the post goes tells a lost reply's post from an earlier one like it.
    m_landing->before(post, [this, request = post.request, paths] {
        NetTask *task = constructNetTask(request);
        // The files share one field name, so their order in the list is what ties them to the
        // markers.
        if (!paths.isEmpty()) {
            task->filepaths = paths;
            task->keyForFile = QStringLiteral("file[]");
        }
        // Set before the request starts, so that a result reported at once is already recognised
        // as the post's.
        m_sending = task;
        DataCenter::datacenter()->requestServer(task);
    });
}

void PublishHotPointViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Results of other requests arrive here too and must not close the screen.
    if (task != m_sending)
        return;
    m_sending = nullptr;
    complete(task->message);
}

// Reached from a normal reply and from landed(). The guarded pointer covers a screen deleted
// before the closing ends, and the picture files can go because the upload is over.
void PublishHotPointViewController::complete(const QString &message) {
    showAlert(message);
    rightBtn()->setEnabled(true);
    Utils::saveTitle(QString(""));
    Utils::saveContent(QString(""));
    QPointer<PublishHotPointViewController> self(this);
    dismissViewController(true, [self] {
        if (self && self->dismissProcess())
            self->dismissProcess()(0);
    });
    removePictureFiles();
}

void PublishHotPointViewController::processTaskError(NetTask *task) {
    // A post sent without an answer may have been made: it is looked for before "发布" works again.
    if (task == m_sending && task->isOutcomeUnknown()) {
        // The task is finished, but the button stays disabled until landed() or stopSending()
        // runs, so the same text cannot be sent twice meanwhile.
        m_sending = nullptr;
        m_landing->after(task, [this](LandingCheck::Outcome outcome) { landed(outcome); });
        return;
    }
    PagedTableViewController::processTaskError(task);
    if (task != m_sending)
        return;
    // The outcome is known here, so text and picture files stay as they are and the post can be
    // sent again at once.
    m_sending = nullptr;
    rightBtn()->setEnabled(true);
}

// processTaskError() returned before the base class handled the lost reply, so the spinner is
// ended here. Unless the post was found, text and pictures stay for another try.
void PublishHotPointViewController::landed(LandingCheck::Outcome outcome) {
    hideHUD();
    if (outcome == LandingCheck::Outcome::Landed) {
        complete(QStringLiteral("发布成功"));
        return;
    }
    showAlert(LandingCheck::wordFor(outcome), {}, LandingCheck::durationFor(outcome));
    rightBtn()->setEnabled(true);
}

// Letting go of a task other than the post's leaves the sending state alone.
void PublishHotPointViewController::taskLetGo(const NetTask *task) {
    PagedTableViewController::taskLetGo(task);
    if (task == m_sending.data())
        stopSending();
}

void PublishHotPointViewController::stopSending() {
    m_sending = nullptr;
    hideHUD();
    rightBtn()->setEnabled(true);
}

void PublishHotPointViewController::leftAction() {
    // The draft has to be read while the document still exists. The next viewDidLoad() takes title
    // and text back from Utils.
    m_landing->stop();
    Utils::saveTitle(m_titleTF->text());
    // The draft is text only: the pictures and their files do not outlive the screen.
    Utils::saveContent(
        PublishInfo::pictureText(*m_contentTV->document(), nullptr).remove(QChar::ObjectReplacementCharacter));
    removePictureFiles();
    dismissViewController(true);
}

// Also deletes the files of pictures the user took out of the text, since insertImage() listed
// them. Clearing the list makes a repeated call do nothing.
void PublishHotPointViewController::removePictureFiles() {
    for (const QString &path : std::as_const(m_imagePaths))
        QFile::remove(path);
    m_imagePaths.clear();
}

/*
 * Shows the signed-in user's profile as a table and carries out the changes made from it. Rows are
 * built from the shared User object, so a change becomes visible by updating User and reloading
 * the table. Requests leave through send(), and their replies come back to processTask or
 * processTaskError, which tell them apart by the task's ident. The avatar and sex requests each
 * have a flag that blocks a second one until the first is answered, so both reply paths must clear
 * it. Section and row numbers are repeated in the table methods and have to change together.
 */
#include "account/profile/UserInfoViewController.h"

#include "account/centre/UserInfoReply.h"
#include "account/profile/SignOut.h"
#include "account/profile/UserCenterOneStyleCell.h"
#include "account/profile/UserCenterTwoStyleCell.h"
#include "account/profile/UserInfoHeadCell.h"
#include "account/profile/UserSignTableViewCell.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "account/risk/RiskResultModel.h"
#include "account/risk/RiskTestResultStyleThreeCell.h"
#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/BuyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/RiskLevel.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImagePicker.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {
const QString DefaultAvatar = QStringLiteral("登录默认头像（ios）.png");
} // namespace

// Covers a screen closed while an upload is still waiting for its reply; the temporary file is not
// deleted by anything else in that case.
UserInfoViewController::~UserInfoViewController() {
    removeUploadFile();
}

void UserInfoViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("个人资料"));
    rightBtn()->setText(QStringLiteral("个人主页"));
    rightBtn()->setFont(Fonts::system(15));
    rightBtn()->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
    rightBtn()->setFixedSize(60, 20);
    rightBtn()->show();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    m_tableView->reloadData();
}

void UserInfoViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // The cast gives null when the screen is not inside this tab bar, and the bar is then left
    // alone. viewWillDisappear brings it back.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
    // Read before viewDidAppear sets it to true again, so a false value skips exactly one refresh.
    if (m_shouldRequest)
        requestUserInfo();
}

void UserInfoViewController::viewDidAppear(bool animated) {
    FullScreenViewController::viewDidAppear(animated);
    m_shouldRequest = true;
}

void UserInfoViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

// An upload takes its file from m_imageURL, so that path must be set before this is called.
void UserInfoViewController::send(const NetRequest &request) {
    NetTask *task = constructNetTask(request);
    if (request.path == AccountApi::UploadImagePath) {
        task->filepaths = {m_imageURL};
        task->keyForFile = QStringLiteral("file");
    }
    DataCenter::datacenter()->requestServer(task);
}

void UserInfoViewController::requestUserInfo() {
    if (HUD())
        HUD()->show(true);
    send(AccountApi::userInfo().posted());
}

// The flag drops further choices until the server has answered the first one, so two changes
// cannot overtake each other.
void UserInfoViewController::requestMofifySex(AccountApi::Sex sex) {
    if (m_changingSex)
        return;
    m_changingSex = true;
    if (HUD())
        HUD()->show(true);
    send(AccountApi::changeSex(sex));
}

// The reply is handled in processTask, which opens the result screen.
void UserInfoViewController::commitRisk() {
    send(AssetsApi::riskLevel().posted());
}

// Tries three steps, each only if the one before is over MaxAvatarBytes: JPEG at quality 100, then
// Utils::compressImage, then repeated shrinking at quality 70. A small picture thus keeps its full
// size and quality.
QByteArray UserInfoViewController::avatarData(const QImage &image) {
    QByteArray data = Utils::jpegData(image, 100);
    if (data.size() <= MaxAvatarBytes)
        return data;
    data = Utils::compressImage(image, MaxAvatarBytes);
    // Compression alone may stay above the limit; a smaller picture always gets under it.
    QImage smaller = image;
    // Each round keeps four fifths of the width, and so about 64 % of the pixels: 1000 becomes
    // 800, then 640, then 512. The width check ends the loop for tiny pictures, where 17 becomes
    // 13 and no further round follows.
    while (data.size() > MaxAvatarBytes && smaller.width() > 16) {
        smaller = smaller.scaledToWidth(smaller.width() * 4 / 5, Qt::SmoothTransformation);
        data = Utils::jpegData(smaller, 70);
    }
    return data;
}

// Writes the picture to a temporary file and sends that file. A null picture is ignored, and so is
// a second one while an upload is running, because m_imageURL holds a single path.
void UserInfoViewController::imageUpload(const QImage &image) {
    if (m_uploading || image.isNull())
        return;
    // A file of its own per upload, so no other program or upload can swap or read it; removed after the reply.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/headimg-XXXXXX.jpg"));
    // The task gets only the path, so the file has to outlive this local object. removeUploadFile
    // deletes it later.
    file.setAutoRemove(false);
    // Writes are buffered; flush() brings a full disk to light here, before anything is sent.
    if (!file.open() || file.write(avatarData(image)) < 0 || !file.flush()) {
        file.remove();
        showAlert(QStringLiteral("图片保存失败"));
        return;
    }
    // The name is final only after open(), which replaces the XXXXXX with a unique part.
    m_imageURL = file.fileName();
    file.close();
    m_uploading = true;
    if (HUD())
        HUD()->show(true);
    send(AccountApi::uploadImage());
}

// Clearing the path makes a second call harmless, which matters because the reply, the error and
// the destructor all call this.
void UserInfoViewController::removeUploadFile() {
    if (!m_imageURL.isEmpty())
        QFile::remove(m_imageURL);
    m_imageURL.clear();
}

// Runs for each successful reply. The base class handles it first, then the ident selects the
// branch.
void UserInfoViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    User *user = User::shareInstance();
    if (task->ident == AccountApi::UserInfoPath) {
        // User is filled before the session is saved and the table reloaded, since the rows read
        // their texts from User.
        UserInfoReply::copyIntoUser(ReplyModels::result(task->datas).toObject(), user);
        MobileSession::shareInstance()->save();
        m_tableView->reloadData();
    } else if (task->ident == AccountApi::UploadImagePath) {
        m_uploading = false;
        removeUploadFile();
        // The result of an upload is itself the new avatar address, so no further request for the
        // user is needed.
        user->headimg = Utils::getNotNilString(ReplyModels::result(task->datas).toVariant());
        MobileSession::shareInstance()->save();
        m_tableView->reloadData();
    } else if (task->ident == AccountApi::ChangeSexPath) {
        m_changingSex = false;
        // The new sex is not written to User here; it is fetched again with the whole profile.
        // Until that reply arrives the row keeps its old text.
        requestUserInfo();
    } else if (task->ident == AssetsApi::RiskLevelPath) {
        FullScreenViewController *result = createScreen(QStringLiteral("RiskTestResultViewController"));
        if (!result)
            return;
        // Hand over the result and its origin before presenting, so that the screen has both when
        // it loads.
        result->setPassValue(QVariant::fromValue(
            Utils::objectWithDictionary<RiskResultModel>(QVariant(ReplyModels::result(task->datas)))));
        result->setPassDic({{QStringLiteral("from"), QStringLiteral("userInfo")}});
        presentViewController(new NavigationController(result), true);
    }
}

// Only the upload and the sex change hold state that must be released. Without this a failed
// request would block that action for as long as the screen lives.
void UserInfoViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident == AccountApi::UploadImagePath) {
        m_uploading = false;
        removeUploadFile();
    } else if (task->ident == AccountApi::ChangeSexPath) {
        m_changingSex = false;
    }
}

// Opens the user's own page; "from" tells it that it was opened for oneself, and the map says
// whose page it is.
void UserInfoViewController::rightAction() {
    FullScreenViewController *page = createScreen(QStringLiteral("AttentionUserViewController"));
    if (!page)
        return;
    const User *user = User::shareInstance();
    page->setPassDic({{QStringLiteral("from"), QStringLiteral("self")}});
    page->setPassValue(
        QVariantMap{{QStringLiteral("user_id"), user->userId}, {QStringLiteral("nickname"), user->nickname}});
    push(page);
}

// Takes over the screen it is given: without a navigation controller nobody would own it, so it is
// deleted.
void UserInfoViewController::push(ViewController *screen) {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(screen, true);
    else
        screen->deleteLater();
}

void UserInfoViewController::showPhotoActionSheet() {
    m_photoSheet = new ActionSheet(QString(), this, QStringLiteral("取消"),
                                   {QStringLiteral("拍照"), QStringLiteral("从相册中选取")});
    // The tag is how clickedButtonAtIndex tells this sheet (1) from the sex sheet (0).
    m_photoSheet->setTag(1);
    m_photoSheet->show();
}

void UserInfoViewController::showActionSheet() {
    m_sexSheet = new ActionSheet(QString(), this, QStringLiteral("取消"), {QStringLiteral("男"), QStringLiteral("女")});
    m_sexSheet->setTag(0);
    m_sexSheet->show();
}

// Index 0 and 1 are the two choices in the order they were passed to the sheet: camera and album,
// or male and female. A higher index does nothing.
void UserInfoViewController::clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) {
    if (buttonIndex > 1)
        return;
    if (actionSheet->tag() == 1)
        pickImage(buttonIndex == 0);
    else
        requestMofifySex(buttonIndex == 0 ? AccountApi::Sex::Male : AccountApi::Sex::Female);
}

void UserInfoViewController::pickImage(bool camera) {
    // The picker covers this screen, and its closing should not start a refresh alongside the
    // upload. viewDidAppear sets the flag again.
    m_shouldRequest = false;
    const bool hasCamera = ImagePicker::isSourceTypeAvailable(ImagePicker::SourceType::Camera);
    if (camera && !hasCamera)
        return;
    // With a camera present, the choice decides between camera and photo library. Without one,
    // only the album choice gets this far, and it opens the saved photos.
    const ImagePicker::SourceType source =
        hasCamera ? (camera ? ImagePicker::SourceType::Camera : ImagePicker::SourceType::PhotoLibrary)
                  : ImagePicker::SourceType::SavedPhotosAlbum;
    // The picker may answer after this screen is gone; the guard is then null and the picture is
    // dropped.
    QPointer<UserInfoViewController> guard(this);
    ImagePicker::present(this, source, [guard](const QImage &image) {
        if (guard && !image.isNull())
            guard->imageUpload(image);
    });
}

void UserInfoViewController::showAvatar() {
    const QString headimg = User::shareInstance()->headimg;
    if (!headimg.isEmpty())
        SJAvatarBrowser::instance()->showWebImage(headimg);
}

// Only the avatar cell is given this screen as its delegate, so a click reported here needs no
// check of button or row.
void UserInfoViewController::didClickInView(Button *, QWidget *, const IndexPath &) {
    showAvatar();
}

int UserInfoViewController::numberOfSections(TableView *) {
    return 4;
}

int UserInfoViewController::numberOfRowsInSection(TableView *, int section) {
    // Avatar; nickname, sex, phone and motto; real name, risk test and passwords; sign-out. A row
    // added or moved here must also be changed in heightForRow, cellForRow and didSelectRow.
    static const int rows[] = {1, 4, 3, 1};
    return section >= 0 && section < 4 ? rows[section] : 0;
}

qreal UserInfoViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0 : section == 3 ? 35 : 20;
}

// Measures the motto against a single character at the same width, so that only the lines beyond
// the first count. If one line is 22 high and the motto 66, the extra is 44 and the row becomes
// 89. An empty motto keeps 45.
qreal UserInfoViewController::signRowHeight() const {
    const QString sign = User::shareInstance()->person_sign;
    if (sign.isEmpty())
        return 45;
    // The row is laid out for one line; each further line of motto grows it.
    const QFont font = Fonts::system(16);
    // Taken from the screen's current width, so the result is right only for the width at the time
    // of the call.
    const qreal width = this->width() - 110;
    const qreal extra =
        Utils::heightForText(sign, width, font) - Utils::heightForText(QStringLiteral("一"), width, font);
    return extra > 0 ? 45 + extra : 45;
}

qreal UserInfoViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return 89;
    if (indexPath.section == 1 && indexPath.row == 3)
        return signRowHeight();
    return 45;
}

// Creates a new cell on each call and fills it from User; nothing is kept between calls, which is
// why reloadData is enough to show a change. The checks run from special rows to general ones, and
// their order matters.
TableViewCell *UserInfoViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const User *user = User::shareInstance();
    const int section = indexPath.section;
    const int row = indexPath.row;
    if (section == 0) {
        auto *cell = new UserInfoHeadCell;
        const QPixmap placeholder = Image::named(DefaultAvatar, QSize(60, 60));
        if (user->headimg.isEmpty())
            cell->headImg()->setImage(placeholder);
        else
            cell->headImg()->setImageWithURL(QUrl(user->headimg), placeholder);
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
    if (section == 1 && row == 3) {
        auto *cell = new UserSignTableViewCell;
        cell->valueLabel()->setText(user->person_sign);
        return cell;
    }
    if (section == 1 || (section == 2 && row == 0)) {
        auto *cell = new MyRichCaseStyleThreeCell;
        cell->valueLabel()->setTextColor(Utils::getHexColor(QStringLiteral("999999")));
        // The phone row gets the wider gap of 30; the other rows of this kind get 15.
        cell->setTrailConstraints(section == 1 && row == 2 ? 30 : 15);
        QString title, value;
        if (section == 2) {
            title = QStringLiteral("实名认证");
            value = BuyGate::isRealNameAuthenticated(user) ? QStringLiteral("已认证") : QStringLiteral("未认证");
        } else if (row == 0) {
            title = QStringLiteral("昵称");
            // A user without a nickname sees the phone number in this row.
            value = user->nick.isEmpty() ? user->phone : user->nick;
        } else if (row == 1) {
            title = QStringLiteral("性别");
            // The stored value is compared with the form used in requests; a value that is neither
            // male nor female shows as not set.
            value = user->sex == AccountApi::wire(AccountApi::Sex::Male)     ? QStringLiteral("男")
                    : user->sex == AccountApi::wire(AccountApi::Sex::Female) ? QStringLiteral("女")
                                                                             : QStringLiteral("未设定");
        } else {
            title = QStringLiteral("手机号");
            value = user->phone.isEmpty() ? QStringLiteral("未绑定") : user->phone;
        }
        cell->titleLable()->setText(title);
        cell->valueLabel()->setText(value);
        return cell;
    }
    if (section == 2 && row == 2) {
        auto *cell = new RiskTestResultStyleThreeCell;
        cell->setDisclosure(true);
        cell->titleLabel()->setText(QStringLiteral("密码管理"));
        return cell;
    }
    // Rows 0 and 2 of this section have returned above, so this is the risk row.
    if (section == 2) {
        auto *cell = new UserCenterTwoStyleCell;
        cell->setDisclosure(true);
        cell->TitleLabel()->setText(QStringLiteral("风险评测"));
        // The tip appears only for a user who has not been tested; otherwise it stays empty.
        cell->TipLabel()->setText(RiskLevel::isTested(user->risk_level) ? QString() : QStringLiteral("未进行风险评测"));
        return cell;
    }
    if (section == 3)
        return new UserCenterOneStyleCell;
    return new TableViewCell;
}

// The phone row (section 1, row 2) has no branch, so tapping it does nothing. A tap on the avatar
// row outside the picture offers a new photo, while the picture itself opens full screen through
// didClickInView.
void UserInfoViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const int section = indexPath.section;
    const int row = indexPath.row;
    if (section == 0) {
        showPhotoActionSheet();
    } else if (section == 1 && (row == 0 || row == 3)) {
        FullScreenViewController *editor = createScreen(row == 0 ? QStringLiteral("ModifyUserInfoViewController")
                                                                 : QStringLiteral("UserSignInputViewController"));
        if (!editor)
            return;
        if (row == 0)
            editor->setBuilder(QStringLiteral("nick"));
        // The editor reports back through this delegate once its change has succeeded, so it is
        // set before the push.
        editor->setPassDelegate(this);
        push(editor);
    } else if (section == 1 && row == 1) {
        showActionSheet();
    } else if (section == 2 && row == 0) {
        openRealName();
    } else if (section == 2 && row == 1) {
        openRisk();
    } else if (section == 2 && row == 2) {
        push(ScreenRegistry::shared()->create(QStringLiteral("ModifyPwdsViewController")));
    } else if (section == 3) {
        signOut();
    }
}

// Shows the stored details when the user is already authenticated, otherwise starts the
// authentication as a modal flow.
void UserInfoViewController::openRealName() {
    if (BuyGate::isRealNameAuthenticated(User::shareInstance())) {
        push(ScreenRegistry::shared()->create(QStringLiteral("AuthorInfoViewController")));
        return;
    }
    FullScreenViewController *authMe = createScreen(QStringLiteral("AuthMeViewController"));
    if (!authMe)
        return;
    authMe->setProperty("authorStyle", QStringLiteral("step1"));
    QPointer<UserInfoViewController> guard(this);
    // Status 0 leads straight on to the details; any other status just returns here. The guard
    // covers this screen being destroyed while the flow is open.
    authMe->setDismissProcess([guard](int status) {
        if (guard && status == 0)
            guard->push(ScreenRegistry::shared()->create(QStringLiteral("AuthorInfoViewController")));
    });
    presentViewController(new NavigationController(authMe), true);
}

// The test result is checked first, so a user already tested sees the result whatever the
// real-name state. An untested user must be authenticated before the questionnaire opens.
void UserInfoViewController::openRisk() {
    const User *user = User::shareInstance();
    if (RiskLevel::isTested(user->risk_level)) {
        commitRisk();
    } else if (!BuyGate::isRealNameAuthenticated(user)) {
        showAlert(QStringLiteral("请您先实名认证再进行测评"));
    } else if (FullScreenViewController *test = createScreen(QStringLiteral("VentureTestViewController"))) {
        presentViewController(new NavigationController(test), true);
    }
}

// The session is cleared before the pop, so the screens returned to no longer find the old user.
void UserInfoViewController::signOut() {
    SignOut::run();
    if (NavigationController *nav = navigationController())
        nav->popToRootViewController(true);
}

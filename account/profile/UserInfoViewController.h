#pragma once

#include "core/api/AccountApi.h"
#include "core/screens/TableScreen.h"
#include "core/widgets/ActionInCellDelegate.h"
#include "platform/ActionSheet.h"

#include <QPointer>

// "个人资料": the signed-in user's avatar, nickname, sex, phone, motto, real-name and risk state, password
// management and sign-out. It refreshes the user from the server on every return except from the image picker.
class UserInfoViewController : public TableScreen, public ActionInCellDelegate, public ActionSheetDelegate {
    Q_OBJECT
public:
    static constexpr qsizetype MaxAvatarBytes = 409600;

    UserInfoViewController() = default;
    ~UserInfoViewController() override;

    TableView *tableView() const { return m_tableView; }
    bool shouldRequest() const { return m_shouldRequest; }

    void requestUserInfo();
    void imageUpload(const QImage &image);
    void requestMofifySex(AccountApi::Sex sex);
    void commitRisk();
    void showPhotoActionSheet();
    void showActionSheet();
    void showAvatar();
    // "个人主页".
    void rightAction() override;

    // The JPEG sent for a picture: full quality when it fits the limit, else compressed (and shrunk) until it does.
    static QByteArray avatarData(const QImage &image);

    using FullScreenViewController::clickedButtonAtIndex;
    void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) override;
    using FullScreenViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void send(const NetRequest &request);
    void pickImage(bool camera);
    void removeUploadFile();
    void openRealName();
    void openRisk();
    void signOut();
    void push(ViewController *screen);
    qreal signRowHeight() const;

    QString m_imageURL;
    bool m_shouldRequest = true;
    bool m_uploading = false;
    bool m_changingSex = false;
    QPointer<ActionSheet> m_photoSheet;
    QPointer<ActionSheet> m_sexSheet;
};

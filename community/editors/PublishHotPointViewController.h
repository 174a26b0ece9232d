#pragma once

#include "community/editors/LandingCheck.h"
#include "community/models/InsertFundInfo.h"
#include "core/screens/PagedTableViewController.h"
#include "platform/ActionSheet.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class EditorTextView;
class QImage;
class QLabel;
class QLineEdit;

// Publishes a post: an optional title, a text of up to 5000 units with fund links and up to five pictures inside
// it, sent in one multipart request. Title and text stay in memory as a draft when the screen is left; a sent post
// clears the draft. Picture files live in the temporary folder only while the screen is open.
class PublishHotPointViewController : public PagedTableViewController, public ActionSheetDelegate {
    Q_OBJECT
public:
    static constexpr int TitleLimit = 30;
    static constexpr int PictureLimit = 5;
    static constexpr qsizetype PictureBytes = 409600;
    static constexpr int ToolViewHeight = 44;

    PublishHotPointViewController();
    ~PublishHotPointViewController() override;

    QLineEdit *titleTF() const { return m_titleTF; }
    EditorTextView *contentTV() const { return m_contentTV; }
    QLabel *hintLabel() const { return m_hintLabel; }
    QLabel *limitNumLB() const { return m_limitNumLB; }
    QWidget *toolView() const { return m_toolView; }
    int bottomConstraint() const { return m_bottomConstraint; }
    const QList<InsertFundInfo> &insertFunds() const { return m_insertFunds; }
    const QStringList &imagePaths() const { return m_imagePaths; }
    // From the tap on "发布" until its reply, or until a lost reply has been looked for.
    bool isSending() const;

    void btnAction(int tag);
    void finishAction();
    void insertFundInfoToTextView(const InsertFundInfo &fund);
    bool hasFundOfString(const QString &name) const;
    void showActionSheet();
    void insertImage(const QImage &image);
    void resetTextStyle();
    void sendDynaicContent();

    void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) override;
    using PagedTableViewController::clickedButtonAtIndex;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void leftAction() override;
    void rightAction() override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void taskLetGo(const NetTask *task) override;

private:
    void onKeyboard(int height);
    bool shouldChangeText(int position, int length, const QString &replacement);
    void textDidChange();
    int pictureCount() const;
    void removeEmoji();
    void removePictureFiles();
    // Sent and taken by the server: the draft goes and the screen closes.
    void complete(const QString &message);
    void landed(LandingCheck::Outcome outcome);
    // A text, or the read before it, cut off with no answer, as at the session's end, is waited for no longer: the
    // spinner ends and the text may be sent again.
    void stopSending();

    QLineEdit *m_titleTF = nullptr;
    EditorTextView *m_contentTV = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_limitNumLB = nullptr;
    QWidget *m_toolView = nullptr;
    QWidget *m_titleLine = nullptr;
    int m_bottomConstraint = 0;
    QList<InsertFundInfo> m_insertFunds;
    QStringList m_imagePaths;
    QPointer<NetTask> m_sending;
    LandingCheck *m_landing = nullptr;
    QMetaObject::Connection m_focusConnection;
};

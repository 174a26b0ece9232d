#pragma once

#include "core/net/ChangeNotice.h"
#include "core/net/NetRequest.h"
#include "core/screens/LoadRetry.h"
#include "core/screens/PassValueDelegate.h"
#include "core/screens/ShownCopies.h"
#include "core/widgets/ActionInViewDelegate.h"
#include "platform/AlertView.h"
#include "platform/Button.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "platform/ViewController.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>

class Config;
class QAbstractButton;
class MobileSession;
class NetTask;
class QLineEdit;
class ReplyRoad;

// The base of every screen: the dark navigation bar with its back and right buttons, the progress HUD, toasts,
// the hand-over from the opener, the handling of replies to this screen's own requests (into processTask() or
// processTaskError(); ReplyRoad brings them, those that came while off screen once it shows again), the error view of
// a load that failed with its retry (LoadRetry), the reload after the user's own changes made elsewhere, the update
// check (VersionAlert) and the sign-in invitation panel.
class FullScreenViewController : public ViewController,
                                 public PassValueDelegate,
                                 public AlertViewDelegate,
                                 public ActionInViewDelegate {
    Q_OBJECT
public:
    static const QString OfflineMessage;
    static const QString HideKeyBoardNotification;

    explicit FullScreenViewController(QWidget *parent = nullptr);
    ~FullScreenViewController() override;

    // Hand-over from the opener.
    QVariantMap &passDic() { return m_passDic; }
    void setPassDic(const QVariantMap &passDic) { m_passDic = passDic; }
    QVariant passValue() const { return m_passValue; }
    void setPassValue(const QVariant &value) { m_passValue = value; }
    PassValueDelegate *passDelegate() const;
    void setPassDelegate(QObject *delegate) { m_passDelegate = delegate; }
    QString builder() const { return m_builder; }
    void setBuilder(const QString &builder) { m_builder = builder; }
    // Reports back to the opener: 0 finished, 2 cancelled.
    std::function<void(int status)> dismissProcess() const { return m_dismissProcess; }
    void setDismissProcess(std::function<void(int status)> process) { m_dismissProcess = std::move(process); }

    // The screen receives no replies while set; set before the screen loads, it also skips initInterface().
    bool isVolatile() const { return m_isVolatile; }
    void setIsVolatile(bool isVolatile) { m_isVolatile = isVolatile; }
    bool shouldRecordInSuperVC() const { return m_shouldRecordInSuperVC; }
    void setShouldRecordInSuperVC(bool record) { m_shouldRecordInSuperVC = record; }
    bool showNoData() const { return m_showNoData; }
    void setShowNoData(bool show) { m_showNoData = show; }
    QString clzname() const { return m_clzname; }

    MobileSession *mobileSession() const { return m_mobileSession; }
    Config *config() const { return m_config; }
    Button *leftbtn() const { return m_leftbtn; }
    Button *rightBtn() const { return m_rightBtn; }
    ProgressHUD *HUD() const { return m_HUD; }
    NetworkErrorView *networkErrorView() const { return m_load.errorView(); }
    void setNetworkErrorView(NetworkErrorView *view) { m_load.setErrorView(view); }
    QWidget *nodataView() const { return m_nodataView; }

    // A task owned by this screen; its reply comes back under this screen's class name.
    NetTask *constructNetTask(const NetRequest &request);

    // A toast centred over the navigation stack for `msec`, 1.0 s as usual; `completion` runs when it has gone.
    void showAlert(const QString &text, std::function<void()> completion = {}, int msec = Toast::DefaultDuration);
    void setNavTitle(const QString &title);
    void showNetworkError() { m_load.showErrorView(); }
    void hideNetworkError() { m_load.hideErrorView(); }
    // The requests that fill this screen. Until each of them has succeeded, its failure covers the screen with the
    // error view saying what went wrong (in place of a toast), which stays until every one that failed has come; a
    // tap on it runs `reload` under the spinner, which ends when the requests it asked again have answered (until
    // then a tap asks nothing). Once its content has come, a failure to load it again leaves it on show and says so
    // in a toast. Set again when the screen has let its content go, as for another segment.
    void setLoadRequests(const QStringList &idents, std::function<void()> reload) {
        m_load.setRequests(idents, std::move(reload));
    }
    const QStringList &loadRequests() const { return m_load.requests(); }
    // Covers the screen with the error view of setLoadRequests() saying `message`, for content that comes other
    // than by a request of the API, such as a web page.
    void showLoadFailure(const QString &message);
    // Whether the screen's own changes leave it showing them, or move it on to another page (an order's record, a
    // result) and leave it to read afresh when it shows again.
    enum class OwnChanges { Shown, ReadAfresh };
    // What of the user's this screen shows: a change of it made elsewhere, or a new session, runs `reload` at once
    // while the screen is on show, else when it next appears; a change of its own, with `ReadAfresh`, when it next
    // appears.
    void reloadOnChange(ChangeNotice::Kinds kinds, std::function<void()> reload, OwnChanges own = OwnChanges::Shown);
    // `screen`, opened by this one, reports back when it has made its change, and this screen reloads then by
    // itself: the notice of that change does not reload it a second time.
    void reloadsAfter(FullScreenViewController *screen);

    void checkVersion();

    void showJoinInduceView();
    void showJoinInduceViewWithProcess(std::function<void(Button *btn)> process);
    // Called after a sign-in that the invitation panel started.
    virtual void loginSucessProcess() {}

    // A reply posted under this screen's class name, as its reply road hears it (ReplyRoad).
    void receiveData(NetTask *task);

    void passValue(const QVariant &value) override { Q_UNUSED(value) }
    void backValue(const QVariant &value) override { Q_UNUSED(value) }
    // With its bar hidden, the keyboard's back is the screen's own left action; where its bar shows no back, the
    // button set with setKeyBackButton.
    void keyBack() override;
    // While a change this screen sent (NetRequest::once) has had no answer: the screen stays until it shows.
    bool awaitsOutcome() const override;
    // Makes Esc, Alt+Left and the Back key press `button`, this screen's way back where its bar shows none (完成 on
    // a result page, 取消 on a search).
    void setKeyBackButton(QAbstractButton *button) { m_keyBackButton = button; }
    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual void initInterface() {}
    virtual void initViewController() {}
    virtual void initNaviation();
    virtual void leftAction();
    virtual void rightAction() {}
    virtual void textFieldTextDidChange(QLineEdit *field) { Q_UNUSED(field) }
    // Answers the hide-keyboard notification while on screen: the focused field of this screen lets go.
    virtual void hideKeyBoardAction();
    // Overriders call the base first, then act on the task's ident.
    virtual void processTask(NetTask *task);
    virtual void processTaskError(NetTask *task);
    // Whether the screen shows content that the failed `task` was to bring again, which then stays: a request of
    // setLoadRequests() whose content has come, or another request once any of them has.
    virtual bool keepsShownContent(const NetTask &task) const;
    // Whether a fresh reply that says what the cached copy this screen has just handled said may pass by
    // unhandled; a screen that keeps more than the reply shows (a paged list's count of pages) answers no.
    virtual bool skipsRepeatedReply(const NetTask *) const { return true; }
    // A task of this screen's that the road let go with no answer, as when its session ended: no reply will come,
    // so nothing may show that the screen still waits for one. Overriders call the base, which ends the spinner.
    virtual void taskLetGo(const NetTask *task);

    void hideHUD();
    void resizeEvent(QResizeEvent *event) override;

private:
    void initProcessHubSimple();
    void styleNavigationBar();
    void popIfOnTop();
    void watchTextFields(bool watch);
    void handleReply(NetTask *task);
    void noteChange(ChangeNotice::Kinds kinds, const QObject *origin);
    void reloadIfStale();

    QVariantMap m_passDic;
    QVariant m_passValue;
    QPointer<QObject> m_passDelegate;
    QString m_builder;
    std::function<void(int)> m_dismissProcess;
    bool m_isVolatile = false;
    bool m_shouldRecordInSuperVC = false;
    bool m_showNoData = false;
    QString m_clzname;
    // Brings the screen its replies, those that came while it was off screen once it shows again.
    ReplyRoad *m_replies;
    MobileSession *m_mobileSession = nullptr;
    Config *m_config = nullptr;
    Button *m_leftbtn = nullptr;
    Button *m_rightBtn = nullptr;
    QPointer<QAbstractButton> m_keyBackButton;
    QPointer<ProgressHUD> m_HUD;
    QWidget *m_nodataView = nullptr;
    LoadRetry m_load;
    ShownCopies m_shownCopies;
    // Hears this screen's tasks go unanswered; it goes before the screen's children do, so no task reports to a
    // screen half gone.
    std::unique_ptr<QObject> m_taskWatch = std::make_unique<QObject>();
    ChangeNotice::Kinds m_changeKinds;
    std::function<void()> m_changeReload;
    OwnChanges m_ownChanges = OwnChanges::Shown;
    // The opener that reloads after this screen's changes.
    QPointer<FullScreenViewController> m_changeReloader;
    bool m_stale = false;
};

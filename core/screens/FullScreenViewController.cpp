#include "core/screens/FullScreenViewController.h"

#include "core/api/VersionApi.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/NetworkErrorView.h"
#include "core/screens/NoDataView.h"
#include "core/screens/ReplyRoad.h"
#include "core/screens/ScreenBar.h"
#include "core/screens/SignInOpener.h"
#include "core/screens/UpdateCheck.h"
#include "core/screens/VersionAlert.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/FirstFrame.h"
#include "platform/FocusLanding.h"
#include "platform/Keyboard.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/NotificationCenter.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "platform/ViewOwner.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

const QString FullScreenViewController::OfflineMessage = QStringLiteral("网络不给力,请稍后再试");
const QString FullScreenViewController::HideKeyBoardNotification = QStringLiteral("hideKeyBoardNotifcation");

FullScreenViewController::FullScreenViewController(QWidget *parent)
    : ViewController(parent)
    , m_replies(new ReplyRoad({this, [this] { return !m_isVolatile; }, [this](NetTask *task) { handleReply(task); },
                               [this] { hideHUD(); }}))
    , m_load({this, [this] {
                  if (m_HUD)
                      m_HUD->show(true);
              }}) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("f5f5f5")));
    setPalette(pal);
}

FullScreenViewController::~FullScreenViewController() = default;

PassValueDelegate *FullScreenViewController::passDelegate() const {
    return dynamic_cast<PassValueDelegate *>(m_passDelegate.data());
}

void FullScreenViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    m_config = Config::shareInstance();
    styleNavigationBar();
    m_clzname = QString::fromLatin1(metaObject()->className());
    m_mobileSession = MobileSession::shareInstance();
    if (!m_isVolatile)
        initInterface();
    initViewController();
    initNaviation();
    initProcessHubSimple();
    // Listened to for the screen's whole life: a reply that comes while it is off screen ends its spinner and waits.
    if (!m_isVolatile)
        m_replies->listen(m_clzname);

    m_nodataView = new NoDataView(this);
    m_nodataView->setGeometry(rect());
    m_nodataView->hide();

    // The check loads the network's TLS support: it waits until the first frame is out.
    if (!UpdateCheck::isDone()) {
        FirstFrame::after(this, this, [this] {
            if (!UpdateCheck::isDone())
                checkVersion();
        });
    }
    m_shouldRecordInSuperVC = true;
}

void FullScreenViewController::styleNavigationBar() {
    if (NavigationController *nav = navigationController())
        ScreenBar::style(nav->navigationBar());
}

void FullScreenViewController::initNaviation() {
    m_leftbtn = ScreenBar::backButton(this);
    connect(m_leftbtn, &Button::clicked, this, [this] {
        if (mayBeLeft())
            leftAction();
    });
    navigationItem()->setLeftItem(m_leftbtn);

    m_rightBtn = ScreenBar::rightButton(this);
    connect(m_rightBtn, &Button::clicked, this, [this] { rightAction(); });
    navigationItem()->setRightItem(m_rightBtn);
}

void FullScreenViewController::leftAction() {
    NavigationController *nav = navigationController();
    if (nav && nav->viewControllers().size() > 1)
        nav->popViewController(true);
    else
        dismissViewController(true);
}

void FullScreenViewController::keyBack() {
    NavigationController *nav = navigationController();
    if (m_keyBackButton && m_keyBackButton->isVisible())
        m_keyBackButton->click();
    else if (nav && nav->isNavigationBarHidden())
        leftAction();
    else
        ViewController::keyBack();
}

bool FullScreenViewController::awaitsOutcome() const {
    const QList<NetTask *> tasks = findChildren<NetTask *>(Qt::FindDirectChildrenOnly);
    // A change of an ended session has no outcome to wait for: it was cut off, and nothing of it will be told.
    return std::any_of(tasks.cbegin(), tasks.cend(), [](const NetTask *task) {
        return task->once && task->sent && !task->answered && task->generation == DataCenter::currentGeneration();
    });
}

void FullScreenViewController::initProcessHubSimple() {
    // The HUD covers the navigation stack's view, bar included, and goes with the screen.
    QWidget *host = navigationController() ? static_cast<QWidget *>(navigationController()) : this;
    m_HUD = new ProgressHUD(host);
    ViewOwner::tie(m_HUD, this);
    m_HUD->setOpacity(0.5);
    m_HUD->setUserInteractionEnabled(false);
}

void FullScreenViewController::hideHUD() {
    // A retry's spinner stays until the last load request it asked again has answered.
    if (m_HUD && !m_load.isRetrying())
        m_HUD->hide(true);
}

void FullScreenViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->removeObserver(this, HideKeyBoardNotification);
    center->addObserver(this, HideKeyBoardNotification, [this](const Notification &) { hideKeyBoardAction(); });
    watchTextFields(true);
    if (m_shouldRecordInSuperVC)
        OrvexStatistician::beginLogPageView(m_clzname);
    reloadIfStale();
}

// Replies kept while off screen are handled on the turn after, with the screen in place, where a handler may open
// another.
void FullScreenViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    m_replies->screenAppeared();
}

void FullScreenViewController::hideKeyBoardAction() {
    // Only typing gives the focus up; a control the keyboard is on keeps it.
    QWidget *focused = QApplication::focusWidget();
    if (focused && isAncestorOf(focused) && Keyboard::isTextInput(focused))
        focused->clearFocus();
}

void FullScreenViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    NotificationCenter *center = NotificationCenter::defaultCenter();
    center->removeObserver(this, HideKeyBoardNotification);
    watchTextFields(false);
    m_load.screenLeft();
    hideHUD();
    if (m_shouldRecordInSuperVC)
        OrvexStatistician::endLogPageView(m_clzname);
}

void FullScreenViewController::watchTextFields(bool watch) {
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        disconnect(field, &QLineEdit::textChanged, this, nullptr);
        if (watch)
            connect(field, &QLineEdit::textChanged, this, [this, field] { textFieldTextDidChange(field); });
    }
}

NetTask *FullScreenViewController::constructNetTask(const NetRequest &request) {
    NetTask *task = NetTask::construct(this, request);
    m_load.taskMade(task);
    // A task let go unanswered, as when its session ends, has done its work all the same: nothing of this screen
    // waits on it any longer.
    connect(task, &NetTask::unanswered, m_taskWatch.get(), [this, task] {
        m_load.letGo(*task);
        taskLetGo(task);
    });
    return task;
}

void FullScreenViewController::receiveData(NetTask *task) {
    m_replies->receive(task);
}

void FullScreenViewController::handleReply(NetTask *task) {
    const bool firstContent = m_load.answered(*task);
    if (!task->isSuccess()) {
        // Nobody asked for the version check, so its failure is not worth a word; the next screen asks again.
        if (task->ident != VersionApi::VersionPath)
            processTaskError(task);
        FocusLanding::contentArrived(this);
        return;
    }
    // The content is there: the spinner of a retry ends, whatever the screen does with the reply.
    if (firstContent)
        hideHUD();
    if (!m_shownCopies.repeats(*task, skipsRepeatedReply(task)))
        processTask(task);
    FocusLanding::contentArrived(this);
}

void FullScreenViewController::taskLetGo(const NetTask *) {
    hideHUD();
}

void FullScreenViewController::reloadOnChange(ChangeNotice::Kinds kinds, std::function<void()> reload, OwnChanges own) {
    m_changeKinds = kinds;
    m_changeReload = std::move(reload);
    m_ownChanges = own;
    connect(ChangeNotice::shared(), &ChangeNotice::changed, this, &FullScreenViewController::noteChange,
            Qt::UniqueConnection);
}

void FullScreenViewController::reloadsAfter(FullScreenViewController *screen) {
    screen->m_changeReloader = this;
}

void FullScreenViewController::noteChange(ChangeNotice::Kinds kinds, const QObject *origin) {
    // The screen that made the change has shown it, unless it moved on to another page to show it, and the opener it
    // reports back to reloads on that report.
    const auto *maker = qobject_cast<const FullScreenViewController *>(origin);
    const bool own = origin == this;
    if (!(kinds & m_changeKinds) || (own && m_ownChanges == OwnChanges::Shown) ||
        (maker && maker->m_changeReloader == this))
        return;
    m_stale = true;
    // Its own change is on its way to the next page, which its reply opens: it reads afresh when it shows again.
    if (isOnScreen() && !own)
        reloadIfStale();
}

void FullScreenViewController::reloadIfStale() {
    if (!m_stale || !m_changeReload)
        return;
    m_stale = false;
    m_changeReload();
}

void FullScreenViewController::processTask(NetTask *task) {
    if (!task->isNetWorkReachable) {
        showAlert(OfflineMessage);
    } else if (task->ident == VersionApi::VersionPath) {
        // The alert's "暂不" leaves the screen that showed it.
        VersionAlert::answerReply(task->datas, this, [this] { popIfOnTop(); });
        return;
    } else if (task->datas.contains(QStringLiteral("newCnt"))) {
        User::shareInstance()->msgCnt =
            Utils::getNotNilString(task->datas.value(QLatin1StringView("newCnt")).toVariant());
    }
    hideHUD();
}

void FullScreenViewController::processTaskError(NetTask *task) {
    hideHUD();
    // What the screen shows stays through a refresh that failed, and the toast says it failed; the error view is for
    // a screen with nothing of it to show.
    const bool kept = keepsShownContent(*task);
    if (!kept && m_load.failed(*task))
        return;
    if (!task->isNetWorkReachable)
        showAlert(OfflineMessage);
    else if (!task->isUnanswered() && !task->message.isEmpty())
        showAlert(task->message);
    else if (m_load.showsFailures() && !kept)
        m_load.showFailure(NetworkErrorView::messageFor(*task), NetworkErrorView::serverFor(*task));
    // Silence after the user's own action would read as done; a background request stays silent.
    else if (task->once || kept)
        showAlert(OfflineMessage);
}

bool FullScreenViewController::keepsShownContent(const NetTask &task) const {
    return m_load.requests().contains(task.ident) ? m_load.hasCome(task.ident) : m_load.hasContent();
}

void FullScreenViewController::showAlert(const QString &text, std::function<void()> completion, int msec) {
    QWidget *host = navigationController() ? static_cast<QWidget *>(navigationController()) : this;
    Toast::show(host, text, msec, std::move(completion));
}

void FullScreenViewController::setNavTitle(const QString &title) {
    navigationItem()->setTitle(title);
}

void FullScreenViewController::showLoadFailure(const QString &message) {
    if (!m_load.showsFailures())
        return;
    hideHUD();
    m_load.showFailure(message);
}

void FullScreenViewController::resizeEvent(QResizeEvent *event) {
    ViewController::resizeEvent(event);
    m_load.fitErrorView();
}

void FullScreenViewController::checkVersion() {
    NetTask *task = constructNetTask(VersionApi::version());
    DataCenter::datacenter()->requestServer(task);
}

void FullScreenViewController::clickedButtonAtIndex(AlertView *, int) {
    UpdateCheck::setDone();
    popIfOnTop();
}

void FullScreenViewController::popIfOnTop() {
    NavigationController *nav = navigationController();
    if (nav && nav->topViewController() == this)
        nav->popViewController(true);
}

void FullScreenViewController::showJoinInduceView() {
    if (JoinInduce *panel = JoinInduce::over(this))
        panel->setDelegate(this);
}

void FullScreenViewController::showJoinInduceViewWithProcess(std::function<void(Button *)> process) {
    if (JoinInduce *panel = JoinInduce::over(this))
        panel->setJoinIntroduceDismissProcess(std::move(process));
}

void FullScreenViewController::didClickInView(Button *btn, QWidget *) {
    const int tag = btn->tag();
    if (tag == JoinInduce::RegisterTag || tag == JoinInduce::LoginTag)
        SignInOpener::open(this, tag == JoinInduce::RegisterTag);
}

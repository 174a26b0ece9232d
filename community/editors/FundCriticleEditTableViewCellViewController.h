#pragma once

#include "community/editors/LandingCheck.h"
#include "core/screens/FullScreenViewController.h"

#include <QPointer>

class QLabel;
class QPlainTextEdit;

// "发表讨论": the plain compose screen. One text of at most 2000 units with a countdown, a "完成" bar above the
// keyboard, and "发送", which posts the text as a comment on a post ("dynameic"), on a fund ("fund", type "2") or
// of type "1" (any other mode). It closes on success and reports 0 to its opener.
class FundCriticleEditTableViewCellViewController : public FullScreenViewController {
    Q_OBJECT
public:
    static constexpr int MaxLength = 2000;

    QPlainTextEdit *textView() const { return m_textView; }
    QLabel *limitNumLB() const { return m_limitNumLB; }
    QLabel *hintLabel() const { return m_hintLabel; }
    QWidget *toolbar() const { return m_toolbar; }

    QWidget *createToolbar();
    void textFieldDone();
    void sendReqestData();
    void sendReqestDataFund();
    void sendReqestDataPro();
    void textViewDidChange();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void leftAction() override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void taskLetGo(const NetTask *task) override;

private:
    // A critique of the object "objId" names.
    void sendComment(CommunityApi::Critique of, bool allowEmpty);
    void send(const CommunityApi::Text &text);
    void close(bool sent);
    void landed(LandingCheck::Outcome outcome);
    // A text, or the read before it, cut off with no answer, as at the session's end, is waited for no longer: it
    // may be sent again.
    void stopSending();

    QPlainTextEdit *m_textView = nullptr;
    QLabel *m_limitNumLB = nullptr;
    QLabel *m_hintLabel = nullptr;
    QWidget *m_toolbar = nullptr;
    QWidget *m_doneButton = nullptr;
    // From the tap on "发送" until its reply, or until a lost reply has been looked for.
    bool m_sending = false;
    QPointer<NetTask> m_sent;
    LandingCheck *m_landing = nullptr;
};

#pragma once

#include "community/editors/LandingCheck.h"
#include "core/screens/FullScreenViewController.h"
#include "home/search/SearchFundInfo.h"
#include "platform/TableView.h"

#include <QList>
#include <QPointer>

class EditorTextCell;
class EditorTextView;
class QLabel;
class Quillbar;

// Writes a short text sent as a comment on a post ("dynameic"), a question or an answer ("question", with "qid"
// for an answer) or a reply among a fund's comments ("fund"). Funds go into the text through the keyboard
// toolbar's fund picker and leave as links. Presented modally; the completion block hears 0 after the server
// took the text, nothing on cancel.
class FundCriticleEditViewController : public FullScreenViewController,
                                       public TableViewDataSource,
                                       public TableViewDelegate {
    Q_OBJECT
public:
    // Shown when a send took emoji out of the text.
    static const QString EmojiRemovedMessage;

    FundCriticleEditViewController();

    EditorTextView *textView() const { return m_textView; }
    QLabel *hintLabel() const;
    Quillbar *myQuillbar() const { return m_myQuillbar; }
    const QList<SearchFundInfo> &insertFunds() const { return m_insertFunds; }
    TableView *tableView() const { return m_tableView; }
    // From the tap on "发送" until its reply, or until a lost reply has been looked for.
    bool isSending() const;

    void finishAction();
    void insertFundInfoToTextView(SearchFundInfo fund);
    bool hasFundOfString(const QString &name) const;
    void sendReqestData();
    void sendReqestDataQuestion();
    void sendReqestDataAnswer();
    void sendReqestDataFund();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void leftAction() override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void taskLetGo(const NetTask *task) override;

private:
    bool shouldChangeText(int position, int length, const QString &replacement);
    void textDidChange();
    // Emoji out of the text view's text; false (after the mode's toast) when nothing is left to send.
    bool filteredText(const QString &emptyToast, QString *text);
    QString content(const QString &text) const;
    void send(const CommunityApi::Text &text);
    // The server took the text: the screen closes and reports back.
    void complete();
    void landed(LandingCheck::Outcome outcome);
    // A text, or the read before it, cut off with no answer, as at the session's end, is waited for no longer: the
    // spinner ends and the text may be sent again.
    void stopSending();

    TableView *m_tableView = nullptr;
    QPointer<EditorTextCell> m_cell;
    EditorTextView *m_textView = nullptr;
    Quillbar *m_myQuillbar = nullptr;
    QList<SearchFundInfo> m_insertFunds;
    qreal m_keyboardHeight = 0;
    bool m_shouldDoIt = true;
    QPointer<NetTask> m_sending;
    LandingCheck *m_landing = nullptr;
};

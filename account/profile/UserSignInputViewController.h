/*
 * Declares a screen that pairs a plain-text editor with a commit button and overrides the hooks
 * for its lifecycle, resizing and network replies.
 */
#pragma once

#include "core/screens/FullScreenViewController.h"

class QPlainTextEdit;

// "投资理念": edits the investment motto (at most 35 characters); a typed line break submits.
class UserSignInputViewController : public FullScreenViewController {
    Q_OBJECT
public:
    static constexpr int MaxSign = 35;

    UserSignInputViewController() = default;

    QPlainTextEdit *textView() const { return m_textView; }
    Button *commitButton() const { return m_commitButton; }

    // "提交".
    void rightAction() override;
    void commitModify();
    void textViewDidChange();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    // Both view pointers start null, so textView() and commitButton() return null until the views
    // have been created.
    QPlainTextEdit *m_textView = nullptr;
    Button *m_commitButton = nullptr;
    bool m_sending = false;
};

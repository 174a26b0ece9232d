#pragma once

#include "core/screens/FullScreenViewController.h"

class AuthorInfoCell;
class MyRichCaseStyleThreeCell;

// "实名信息": what real-name authentication recorded for the signed-in user, with the identity-card and card
// numbers masked. It sends no request.
class AuthorInfoViewController : public FullScreenViewController {
    Q_OBJECT
public:
    AuthorInfoViewController();

    MyRichCaseStyleThreeCell *nameCell() const { return m_nameCell; }
    MyRichCaseStyleThreeCell *idCardCell() const { return m_idCardCell; }
    AuthorInfoCell *cardCell() const { return m_cardCell; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showUser();

    MyRichCaseStyleThreeCell *m_nameCell = nullptr;
    MyRichCaseStyleThreeCell *m_idCardCell = nullptr;
    AuthorInfoCell *m_cardCell = nullptr;
};

/*
 * Declares a form that is its own delegate for both the footer and the bank picker, so their taps
 * arrive as calls on this class. The bank list, the picker built from it and the model holding the
 * choice are kept as separate members, which lets a new list replace the first two without losing
 * the choice. The view pointers are null until viewDidLoad() has built the form.
 */
#pragma once

#include "account/realname/AuthorModel.h"
#include "core/screens/FullScreenViewController.h"
#include "core/widgets/FooterViewDelegate.h"
#include "platform/PickerView.h"

#include <QList>
#include <QPointer>

class AuthorFooterView;
class AuthorStyleTwoCell;
class QLineEdit;

// The real-name form ("实名认证"): name, identity card, bank, card number and the bank's phone, handed as one
// AuthorModel to the card-binding screen, which finishes the road and reports 0 to this form's block. Leaving
// the form reports 2.
class AuthMeViewController : public FullScreenViewController, public FooterViewDelegate, public PickerViewDelegate {
    Q_OBJECT
    Q_PROPERTY(QString authorStyle READ authorStyle WRITE setAuthorStyle)
public:
    AuthMeViewController();

    // An explicitly set style wins; while it is empty, the screen's builder() value is used. The
    // title depends on this, so a style must be set before viewDidLoad().
    QString authorStyle() const { return m_authorStyle.isEmpty() ? builder() : m_authorStyle; }
    void setAuthorStyle(const QString &style) { m_authorStyle = style; }

    QLineEdit *nameInput() const { return m_nameInput; }
    QLineEdit *idCardInput() const { return m_idCardInput; }
    QLineEdit *cardNoInput() const { return m_cardNoInput; }
    QLineEdit *phoneInput() const { return m_phoneInput; }
    AuthorStyleTwoCell *bankCell() const { return m_bankCell; }
    AuthorFooterView *footerView() const { return m_footer; }
    PickerView *pickview() const { return m_pickview; }
    const QList<BankModel> &banks() const { return m_banks; }
    const AuthorModel &authorModel() const { return m_authorModel; }

    void footerBtnDidClick(Button *btn) override;
    void toobarDonBtnHaveClick(PickerView *picker, const QString &result) override;
    void openBankPicker();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightAction() override;
    void leftAction() override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void buildForm();
    QLineEdit *addRow(const QString &title, const QString &placeholder);
    void requestBankList();
    void updateNextButton();
    void removePicker();
    void showPicker();

    QString m_authorStyle;
    // Holds the bank as soon as it is picked; the typed entries are copied in only by
    // rightAction().
    AuthorModel m_authorModel;
    QList<BankModel> m_banks;
    QStringList m_banknames;
    // A QPointer, so it turns null if the picker is destroyed elsewhere and the null checks stay
    // valid.
    QPointer<PickerView> m_pickview;
    QLineEdit *m_nameInput = nullptr;
    QLineEdit *m_idCardInput = nullptr;
    QLineEdit *m_cardNoInput = nullptr;
    QLineEdit *m_phoneInput = nullptr;
    AuthorStyleTwoCell *m_bankCell = nullptr;
    AuthorFooterView *m_footer = nullptr;
    QWidget *m_form = nullptr;
    // True once leftAction() has run; it blocks a second exit.
    bool m_left = false;
};

/*
 * Holds the profile as text fields and exposes them through the meta-object, which lets encode()
 * and decode() handle them in a loop. shareInstance() hands out the object that MobileSession
 * points to and archives. Numbers are kept as text too, and their readers convert them, as
 * RiskLevel::of() does with risk_level. A changed field stays in memory only until
 * MobileSession::save() is called.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The signed-in user's profile. Every field is text and never null; the session archive stores them by name.
class User {
    // A gadget has properties without being a QObject, so the class stays copyable, which clear()
    // needs to assign a fresh User. Each property's name is its key in the archive: after a
    // rename, decode() no longer finds the saved value and leaves the field empty. STORED false
    // keeps a property out of both encode() and decode().
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString nick MEMBER nick)
    Q_PROPERTY(QString sex MEMBER sex)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString headimg MEMBER headimg)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString bank_card MEMBER bank_card)
    Q_PROPERTY(QString bank_name MEMBER bank_name)
    Q_PROPERTY(QString acc_frofits MEMBER acc_frofits)
    Q_PROPERTY(QString accountb MEMBER accountb)
    Q_PROPERTY(QString accountuseable MEMBER accountuseable)
    Q_PROPERTY(QString profit MEMBER profit)
    Q_PROPERTY(QString passwd_flag MEMBER passwd_flag)
    Q_PROPERTY(QString email_verified MEMBER email_verified)
    Q_PROPERTY(QString id_card MEMBER id_card)
    Q_PROPERTY(QString before_login MEMBER before_login)
    Q_PROPERTY(QString is_free_pw MEMBER is_free_pw)
    Q_PROPERTY(QString bind_num MEMBER bind_num)
    Q_PROPERTY(QString reg_time MEMBER reg_time)
    Q_PROPERTY(QString custody_acc_balance MEMBER custody_acc_balance)
    Q_PROPERTY(QString custody_acc_status MEMBER custody_acc_status)
    Q_PROPERTY(QString income_acc_balance MEMBER income_acc_balance)
    Q_PROPERTY(QString income_acc_status MEMBER income_acc_status)
    Q_PROPERTY(QString get_acc MEMBER get_acc)
    Q_PROPERTY(QString passwod MEMBER passwod STORED false)
    Q_PROPERTY(QString telphone MEMBER telphone)
    Q_PROPERTY(QString um_account_name MEMBER um_account_name)
    Q_PROPERTY(QString userAuthStr MEMBER userAuthStr)
    Q_PROPERTY(QString openId MEMBER openId)
    Q_PROPERTY(QString assets MEMBER assets)
    Q_PROPERTY(QString bank_phone MEMBER bank_phone)
    Q_PROPERTY(QString msgCnt MEMBER msgCnt)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString haveBuy MEMBER haveBuy)
    Q_PROPERTY(QString device_token MEMBER device_token)
    Q_PROPERTY(QString followCnt MEMBER followCnt)
    Q_PROPERTY(QString fansCnt MEMBER fansCnt)
    Q_PROPERTY(QString publicCnt MEMBER publicCnt)
    Q_PROPERTY(QString person_sign MEMBER person_sign)
    Q_PROPERTY(QString risk_level MEMBER risk_level)
    Q_PROPERTY(QString card_no MEMBER card_no)
    Q_PROPERTY(QString user_mobile MEMBER user_mobile)
    Q_PROPERTY(QString is_follow MEMBER is_follow)
    Q_PROPERTY(QString optionalCnt MEMBER optionalCnt)
    Q_PROPERTY(QString headimgurl MEMBER headimgurl)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString is_first MEMBER is_first)

public:
    // Created on the first call and alive until the program ends; callers must not delete it.
    static User *shareInstance();

    // Empties the profile at sign-out; the phone number and the first-run marker stay.
    void clear();

    // Property name to value for every stored property; the login password is never part of it.
    QVariantMap encode() const;
    // Overwrites every stored property: one that is missing from the map becomes empty instead of
    // keeping its old text. The login password is left as it was.
    void decode(const QVariantMap &values);

    // Stores whether this user was reminded to set a gesture password; false when the store could not write it.
    bool setIstMindedSettingGesturePassword(bool minded) const;

    // A new field needs a Q_PROPERTY line above as well; without one it is not archived and is
    // empty after a restart.
    QString userId, nick, sex, phone, email, headimg, name, bank_card, bank_name, acc_frofits, accountb, accountuseable,
        profit, passwd_flag, email_verified, id_card, before_login, is_free_pw, bind_num, reg_time, custody_acc_balance,
        custody_acc_status, income_acc_balance, income_acc_status, get_acc, passwod, telphone, um_account_name,
        userAuthStr, openId, assets, bank_phone, msgCnt, score, haveBuy, device_token, followCnt, fansCnt, publicCnt,
        person_sign, risk_level, card_no, user_mobile, is_follow, optionalCnt, headimgurl, nickname, is_first;

private:
    // Private, so other classes get the profile from shareInstance(); clear() also uses it for the
    // starting values.
    User();
};

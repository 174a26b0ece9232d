#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

// The user's own changes, told to every screen alive so none keeps showing the state from before: a successful reply
// of a request that changes the server's state tells what its request says it changes (NetRequest::changes), and a
// session that begins or ends changes everything a screen holds of the user.
class ChangeNotice : public QObject {
    Q_OBJECT
public:
    enum Kind {
        // Posts, comments, praise, questions and answers.
        Feeds = 0x1,
        Follows = 0x2,
        WatchList = 0x4,
        // Orders, cancellations, redemptions, top-ups, withdrawals, programme orders and payments, follow-buys.
        Money = 0x8,
        Simulated = 0x10,
        // The profile, the real name and card, the risk level.
        Profile = 0x20,
        // Who is signed in: a screen that shows nothing else of the user, say an address with the credentials.
        Session = 0x40,
    };
    Q_DECLARE_FLAGS(Kinds, Kind)
    static constexpr Kinds Everything = Kinds(Feeds | Follows | WatchList | Money | Simulated | Profile | Session);

    static ChangeNotice *shared();

    // Tells every screen alive; `origin`, the object whose request made the change, has shown it already.
    void post(Kinds kinds, const QObject *origin = nullptr);
    // The user signed out, or someone else signs in: what the screens hold is the previous user's.
    void endSession();

Q_SIGNALS:
    void changed(ChangeNotice::Kinds kinds, const QObject *origin);
    void sessionEnded();

private:
    ChangeNotice() = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ChangeNotice::Kinds)

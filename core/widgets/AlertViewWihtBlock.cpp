/*
 * Alerts that need no separate delegate class, or no code beyond one call.
 */
#include "core/widgets/AlertViewWihtBlock.h"

AlertViewWihtBlock::AlertViewWihtBlock(const QString &title, const QString &message, const QString &cancelTitle,
                                       const QString &otherTitle)
    : AlertView(title, message, nullptr, cancelTitle, {otherTitle}) {
    // Set in the body because the delegate base is not yet constructed while AlertView's
    // constructor runs.
    setDelegate(this);
}

void AlertViewWihtBlock::clickedButtonAtIndex(AlertView *, int buttonIndex) {
    // Cancel at index 0 reports 2; without a block the answer is dropped.
    if (m_dismissProcess)
        m_dismissProcess(buttonIndex == 1 ? 0 : 2);
}

void AlertViewQuick::showWithTitle(const QString &title, const QString &message, QObject *delegate,
                                   const QString &cancelButtonTitle, const QStringList &otherButtonTitles) {
    // first() must not be called on an empty list.
    const QStringList first = otherButtonTitles.isEmpty() ? QStringList{} : QStringList{otherButtonTitles.first()};
    (new AlertView(title, message, delegate, cancelButtonTitle, first))->show();
}

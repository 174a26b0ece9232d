/*
 * Builds an unchanging row in its constructor, a badge with two lines of text beside it, and
 * leaves all positioning to nested layouts, so no resize handler is needed.
 */
#include "account/seed/VerifiedSeedUserTableViewCell0.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

VerifiedSeedUserTableViewCell0::VerifiedSeedUserTableViewCell0(QWidget *parent)
    : TableViewCell(QString(), parent) {
    setSeparatorVisible(false);
    auto *badge = new ImageView(this);
    badge->setFixedSize(40, 40);
    badge->setImage(Image::named(QStringLiteral("认证种子用户"), QSize(40, 40)));
    auto *title = new BlackLabel(this);
    title->setFont(Fonts::boldSystem(17));
    title->setText(QStringLiteral("恭喜您已成为种子用户"));
    auto *note = new GrayLabel(this);
    note->setFont(Fonts::system(13));
    note->setText(QStringLiteral("把您的邀请码分享给好友吧"));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    // This stretch and the one after the note share the spare height, which keeps the two lines
    // together and centred.
    texts->addStretch();
    texts->addWidget(title);
    texts->addWidget(note);
    texts->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(15);
    row->addWidget(badge);
    // The factor gives the texts all the width the fixed badge leaves: 290 of 375, after 30 for
    // margins, 40 for the badge and 15 for spacing.
    row->addLayout(texts, 1);
}

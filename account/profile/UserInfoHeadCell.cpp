/*
 * Builds the avatar row: title on the left, then a 60 by 60 button with the picture inside it,
 * then a chevron. A click on the picture goes through the button to btnAction of the base class,
 * while the rest of the row is left to the table's selection.
 */
#include "account/profile/UserInfoHeadCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>

UserInfoHeadCell::UserInfoHeadCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_headImg(new ImageView)
    , m_avatarButton(new Button(this)) {
    auto *title = new BlackLabel(this);
    title->setText(QStringLiteral("头像"));
    // The button shows only a picture, so a screen reader needs this name.
    m_avatarButton->setAccessibleName(title->text());
    title->setFont(Fonts::system(15));
    m_avatarButton->setFixedSize(60, 60);
    // The image view was created without a parent; from here the button owns and deletes it.
    m_headImg->setParent(m_avatarButton);
    m_headImg->setGeometry(0, 0, 60, 60);
    m_headImg->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    // The picture covers the whole button, so without this it would take the clicks meant for the
    // button.
    m_headImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_avatarButton, &Button::clicked, this, [this] { btnAction(m_avatarButton); });
    auto *chevron = new GrayLabel(this);
    chevron->setText(QStringLiteral("›"));
    chevron->setFont(Fonts::system(20));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(title);
    row->addStretch();
    row->addWidget(m_avatarButton);
    row->addSpacing(8);
    row->addWidget(chevron);
}

/*
 * Builds one question row, measuring it and filling it from the same pieces. heightFor and fill
 * both turn the question into attributed texts and measure them at the same widths, so a change to
 * a gap or inset in one has to be made in the other. fill places everything by the cell's current
 * width, which must therefore be set beforehand to the width heightFor was given. Button clicks go
 * to btnAction, while link taps in both texts leave through the one linkTapped signal.
 */
#include "community/userpage/QuestionsTableViewCell.h"

#include "community/feeds/FeedRowLayout.h"
#include "community/feeds/FeedTextLabel.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QPainter>
#include <QUrl>

#include <cmath>

const QString QuestionsTableViewCell::Identifier = QStringLiteral("QuestionsTableViewCell");

namespace {

// Where the question text starts: the portrait ends at 12 + 36 = 48, which leaves a gap of 10.
constexpr qreal Top = 58;
constexpr qreal Margin = 15;
constexpr qreal ButtonsHeight = 36;

struct Texts {
    AttributedString question;
    QStringList questionLinks;
    QList<TextRange> questionRanges;
    AttributedString answer;
    QStringList answerLinks;
    QList<TextRange> answerRanges;
};

// The answer parts stay empty without an answer, and the answer variant is unpacked only once
// hasAnswer() has confirmed it.
Texts texts(const AttQuestionModel &question) {
    Texts result;
    result.question = Utils::attributedString(&result.questionLinks, &result.questionRanges, question.question,
                                              Utils::getHexColor(QStringLiteral("333333")), Fonts::system(15), 5);
    if (question.hasAnswer())
        result.answer = Utils::attributedString(&result.answerLinks, &result.answerRanges,
                                                question.answer.value<AnswerModel>().answer,
                                                Utils::getHexColor(QStringLiteral("333333")), Fonts::system(14), 5);
    return result;
}

// An empty text takes no height. Rounding up keeps the later int() casts from cutting off a
// fraction of the last line.
qreal textHeight(const AttributedString &text, qreal width) {
    return text.text().isEmpty() ? 0 : std::ceil(Utils::caleTextSize(text, width).height());
}

} // namespace

QuestionsTableViewCell::QuestionsTableViewCell(QWidget *parent)
    : BaseCell(Identifier, parent)
    , m_potraitImageView(new ImageView(this))
    , m_userNameLB(new Label(this))
    , m_timeLB(new Label(this))
    , m_questionLabel(new FeedTextLabel(this))
    , m_answerView(new QWidget(this))
    , m_answerLabel(new FeedTextLabel(m_answerView))
    , m_deleteButton(new Button(QStringLiteral("删除"), this))
    , m_commentButton(new Button(QStringLiteral("回答"), this)) {
    setSeparatorVisible(false);
    m_userNameLB->setFont(Fonts::system(15));
    // QLabel guesses the format by default, so a nickname containing tags would otherwise be
    // rendered as markup.
    m_userNameLB->setTextFormat(Qt::PlainText);
    m_timeLB->setFont(Fonts::system(12));
    m_timeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    m_answerView->setAutoFillBackground(true);
    FilledSurface::apply(m_answerView, QColor(0xf5f5f5));
    m_deleteButton->setTag(DeleteTag);
    m_commentButton->setTag(AnswerTag);
    for (Button *button : {m_deleteButton, m_commentButton}) {
        button->setFont(Fonts::system(13));
        button->setTitleColor(QColor(0x4a91d3));
        connect(button, &QAbstractButton::clicked, this, [this, button] { btnAction(button); });
    }
    for (FeedTextLabel *label : {m_questionLabel, m_answerLabel})
        connect(label, &FeedTextLabel::linkTapped, this, &QuestionsTableViewCell::linkTapped);
}

// With a question 40 high and an answer 30 high this gives 58 + 40 + 10 = 108, then 30 + 20 + 10
// more for the answer box, then 36 + 10, so 214. The button band is counted even where fill hides
// the buttons, since the height doesn't depend on whose page it is.
qreal QuestionsTableViewCell::heightFor(const AttQuestionModel &question, qreal width) {
    const Texts t = texts(question);
    qreal height = Top + textHeight(t.question, width - 2 * Margin) + 10;
    if (question.hasAnswer())
        height += textHeight(t.answer, width - 80) + 20 + 10;
    return height + ButtonsHeight + 10;
}

void QuestionsTableViewCell::fill(const AttQuestionModel &question, bool ownPage) {
    const int w = width();
    m_potraitImageView->setGeometry(15, 12, 36, 36);
    m_potraitImageView->setImageWithURL(QUrl(question.headimgurl), Image::named(QStringLiteral("默认头像"), {36, 36}));
    m_userNameLB->setText(question.nickname);
    m_userNameLB->setGeometry(61, 12, w - 76, 20);
    m_timeLB->setText(FeedRowLayout::timeText(question.create_time));
    m_timeLB->setGeometry(61, 33, w - 76, 16);
    const Texts t = texts(question);
    const qreal questionHeight = textHeight(t.question, w - 2 * Margin);
    m_questionLabel->setGeometry(15, int(Top), w - 30, int(questionHeight));
    m_questionLabel->setText(t.question, t.questionLinks, t.questionRanges);
    qreal y = Top + questionHeight + 10;
    // Hiding the box hides the answer label too, as its child, so text left from an earlier fill
    // doesn't show.
    m_answerView->setVisible(question.hasAnswer());
    if (question.hasAnswer()) {
        const qreal answerHeight = textHeight(t.answer, w - 80);
        m_answerView->setGeometry(15, int(y), w - 30, int(answerHeight + 20));
        m_answerLabel->setGeometry(10, 10, w - 80, int(answerHeight));
        m_answerLabel->setText(t.answer, t.answerLinks, t.answerRanges);
        // The box's padding of 20 plus the gap of 10 below it, matching heightFor.
        y += answerHeight + 30;
    }
    m_deleteButton->setVisible(ownPage);
    m_commentButton->setVisible(ownPage);
    m_deleteButton->setGeometry(w - 130, int(y), 50, int(ButtonsHeight));
    m_commentButton->setGeometry(w - 70, int(y), 50, int(ButtonsHeight));
}

// The grey strip separates the rows and covers the last 10 that heightFor adds below the buttons.
void QuestionsTableViewCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRectF(0, height() - 10, width(), 10), QColor(0xf0f0f0));
}

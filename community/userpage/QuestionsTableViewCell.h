#pragma once

#include "community/models/AttQuestionModel.h"
#include "core/widgets/BaseCell.h"

class Button;
class FeedTextLabel;
class ImageView;
class QLabel;

// A question put to the page's user: who asked and when, the question, and the answer in a grey box. On one's
// own page it offers delete and answer, told apart by their tags.
class QuestionsTableViewCell : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int DeleteTag = 0;
    static constexpr int AnswerTag = 1;

    explicit QuestionsTableViewCell(QWidget *parent = nullptr);

    // The row's height for a question at a width; measured from the texts.
    static qreal heightFor(const AttQuestionModel &question, qreal width);
    void fill(const AttQuestionModel &question, bool ownPage);

    QLabel *userNameLB() const { return m_userNameLB; }
    QLabel *timeLB() const { return m_timeLB; }
    FeedTextLabel *questionLabel() const { return m_questionLabel; }
    FeedTextLabel *answerLabel() const { return m_answerLabel; }
    QWidget *answerView() const { return m_answerView; }
    Button *deleteButton() const { return m_deleteButton; }
    Button *commentButton() const { return m_commentButton; }

Q_SIGNALS:
    void linkTapped(const QString &address);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ImageView *m_potraitImageView;
    QLabel *m_userNameLB;
    QLabel *m_timeLB;
    FeedTextLabel *m_questionLabel;
    QWidget *m_answerView;
    FeedTextLabel *m_answerLabel;
    Button *m_deleteButton;
    Button *m_commentButton;
};

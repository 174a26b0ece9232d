#pragma once

#include "community/feeds/FeedListViewController.h"

class Button;
class FundDetailTitleView;

// The feeds written about one fund, under the fund's name and code, with a button that opens the post editor
// with the fund already in the text. Readable signed out; only publishing asks for sign-in.
class FundCriticleTableViewCellViewController : public FeedListViewController {
    Q_OBJECT
public:
    static constexpr int PublishBarHeight = 49;

    // The fund's name as the title shows it: 13 characters or more are cut to 12 and "...".
    static QString shortName(const QString &name);

    FundDetailTitleView *titleView() const { return m_titleView; }
    Button *publishButton() const { return m_publishButton; }

    void sendReqestData();
    void btnAction();
    void loginSucessProcess() override;

    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void leftAction() override;
    void processTask(NetTask *task) override;
    void requestPage() override;
    bool quotesWithNickname() const override { return false; }
    bool sizesPictures() const override { return false; }

private:
    // A hand-over value, or "unKnown" when it is missing or empty.
    QString handOver(const QString &key) const;
    void report(const QString &event);

    FundDetailTitleView *m_titleView = nullptr;
    Button *m_publishButton = nullptr;
    QWidget *m_header = nullptr;
};

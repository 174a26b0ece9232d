#pragma once

#include "core/widgets/BaseCell.h"

#include <QList>
#include <QRectF>

class Button;
class OrangeLabel;
class PercentLB;
class QLabel;
class RedLabel;
struct IndexFundInfo;

// A recommended fund. In the what-to-buy list a 60-point row: name, code, annual return, drawdown and the
// purchase-fee discount. In the subject list a 160-point row that adds the tags, the description and a button
// explaining the drawdown (reported to the delegate).
class IndexFundTableViewCell0_x : public BaseCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static const QString TallIdentifier;

    // Tags in one line from x 15 at y 11, 22 points apart; a tag that would end past the right margin, and every
    // tag after it, is left out.
    static QList<QRectF> tagFrames(const QStringList &tags, qreal screenWidth);

    explicit IndexFundTableViewCell0_x(bool tall, QWidget *parent = nullptr);

    QLabel *fundNameLB() const { return m_fundNameLB; }
    QLabel *fundCodeLB() const { return m_fundCodeLB; }
    PercentLB *yearProfitLB() const { return m_yearProfitLB; }
    RedLabel *maxWithDrawLB() const { return m_maxWithDrawLB; }
    QWidget *tagContainer() const { return m_tagContainer; }
    QLabel *descritionLB() const { return m_descritionLB; }
    QLabel *discountLabel() const { return m_discountLabel; }
    Button *maxWithDrawButton() const { return m_maxWithDrawButton; }
    QList<OrangeLabel *> tagLabels() const { return m_tags; }

    // The what-to-buy row.
    void setRecommendedFund(const IndexFundInfo &fund);
    // The subject row.
    void setSubjectFund(const IndexFundInfo &fund);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_tall;
    QLabel *m_fundNameLB;
    QLabel *m_fundCodeLB;
    PercentLB *m_yearProfitLB;
    RedLabel *m_maxWithDrawLB;
    QWidget *m_tagContainer;
    QLabel *m_descritionLB;
    QLabel *m_discountLabel;
    Button *m_maxWithDrawButton = nullptr;
    QList<OrangeLabel *> m_tags;
};

#pragma once

#include "platform/Button.h"
#include "platform/TableView.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// A small menu dropped from a point (as a rule just below a navigation-bar button): a light grey panel with an
// arrow at the point and one 44-point row per title. It hugs the right edge of the screen and sits on the key
// window inside a full-screen catcher; a tap outside closes it. The block receives 0 for a "report" menu and 1
// for any other, whichever row was tapped.
class Drapemenu : public QWidget, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal RowHeight = 44;

    explicit Drapemenu(QWidget *parent = nullptr);
    // `point` in window coordinates; images are names, used only when there is one per title.
    Drapemenu(const QPointF &point, const QStringList &titles, const QStringList &images);

    QPointF showPoint() const { return m_showPoint; }
    QStringList titleArray() const { return m_titleArray; }
    QStringList imageArray() const { return m_imageArray; }
    QString builder() const { return m_builder; }
    void setBuilder(const QString &builder) { m_builder = builder; }
    void setSelectRowAtIndex(std::function<void(int)> block) { m_selectRowAtIndex = std::move(block); }
    QColor borderColor() const { return m_borderColor; }
    TableView *tableView();
    Button *handerView() const { return m_handerView; }

    QRectF getViewFrame() const;
    bool hasIcons() const { return !m_imageArray.isEmpty() && m_imageArray.size() == m_titleArray.size(); }

    void show();
    void dismiss() { dismiss(true); }
    void dismiss(bool animated);

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The keyboard goes to the items as they show, not to the area around them.
    void showEvent(QShowEvent *event) override;

private:
    QPointF arrowPoint() const;
    void animateScale(qreal fromScale, qreal fromAlpha, qreal toScale, qreal toAlpha, int msec,
                      std::function<void()> done);

    QPointF m_showPoint;
    QStringList m_titleArray;
    QStringList m_imageArray;
    QString m_builder;
    std::function<void(int)> m_selectRowAtIndex;
    QColor m_borderColor;
    TableView *m_tableView = nullptr;
    QPointer<Button> m_handerView;
};

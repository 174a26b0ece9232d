#pragma once

#include <QLabel>
#include <QVariantMap>
#include <QWidget>

#include <functional>

// An alert panel of the app's own drawing over the whole window: a title with up to five title and value rows,
// or the reminder to set a gesture password. The block receives the tag of the button pressed.
class MyAlertView : public QWidget {
    Q_OBJECT
public:
    static constexpr int FourRowSpace = 7;
    static constexpr int FiveRowSpace = 36;

    // The panel of rows; the dictionary's keys are those of the ten labels.
    MyAlertView(const QString &title, const QVariantMap &dictionary, QWidget *parent = nullptr);
    // The gesture-password reminder, which notes for the signed-in user that it has been shown.
    static MyAlertView *initHintSetGesture();

    void configWihtDic(const QVariantMap &dictionary);
    void showWidSelectBlock(std::function<void(int)> block);
    void btnAction(int tag);

    QLabel *titleLB() const { return m_titleLB; }
    QWidget *contentView() const { return m_contentView; }
    QWidget *contentView2() const { return m_contentView2; }
    // Space between the last row and the buttons' line; smaller when the fifth row is empty.
    int separateLineVerticalSpace() const { return m_separateLineVerticalSpace; }
    QLabel *label(const QString &key) const { return m_labels.value(key); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit MyAlertView(QWidget *parent);
    void layoutRows();

    QLabel *m_titleLB = nullptr;
    QWidget *m_contentView = nullptr;
    QWidget *m_contentView2 = nullptr;
    QHash<QString, QLabel *> m_labels;
    QWidget *m_line = nullptr;
    QWidget *m_button = nullptr;
    int m_separateLineVerticalSpace = FiveRowSpace;
    std::function<void(int)> m_alertDidSelectAtIndex;
};

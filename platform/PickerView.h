#pragma once

#include <QStringList>
#include <QWidget>

class Button;
class PickerView;
class QListWidget;

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    // The done button was tapped with `result` chosen; empty when no row was.
    virtual void toobarDonBtnHaveClick(PickerView *picker, const QString &result) = 0;
};

// A list of titles with a done button, shown along the bottom of the key window over everything. No row is chosen
// until one is tapped or selected, so nothing looks chosen that is not. While it shows it holds the keyboard: the
// focus moves to its list as it opens, the arrows choose, Tab reaches "完成", Return is "完成" too, Esc or a tap beside
// it puts it away unchanged, and the focus goes back where it was.
class PickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelHeight = 260;

    explicit PickerView(const QStringList &titles, QWidget *parent = nullptr);

    void setDelegate(PickerViewDelegate *delegate) { m_delegate = delegate; }
    QStringList titles() const { return m_titles; }
    // What the list offers, as a screen reader names it.
    void setName(const QString &name);
    // Chooses the row; -1 chooses none.
    void selectRow(int row);
    // The chosen row, -1 when none is.
    int selectedRow() const;
    Button *doneButton() const { return m_done; }
    QListWidget *list() const { return m_list; }

    // Shows the picker on the key window; remove() takes it off again.
    void showOnKeyWindow();
    void remove();
    bool isShowing() const { return parentWidget() != nullptr && isVisible(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void done();

    QStringList m_titles;
    QWidget *m_panel;
    QListWidget *m_list;
    Button *m_done;
    PickerViewDelegate *m_delegate = nullptr;
};

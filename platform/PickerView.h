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

// A list of titles with a done button, shown at the bottom of the key window over everything. No row is chosen until
// one is tapped or selected, so nothing looks chosen that is not.
class PickerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelHeight = 260;

    explicit PickerView(const QStringList &titles, QWidget *parent = nullptr);

    void setDelegate(PickerViewDelegate *delegate) { m_delegate = delegate; }
    QStringList titles() const { return m_titles; }
    // Chooses the row; -1 chooses none.
    void selectRow(int row);
    // The chosen row, -1 when none is.
    int selectedRow() const;
    Button *doneButton() const { return m_done; }

    // Shows the picker on the key window; remove() takes it off again.
    void showOnKeyWindow();
    void remove();
    bool isShowing() const { return parentWidget() != nullptr && isVisible(); }

private:
    void done();

    QStringList m_titles;
    QListWidget *m_list;
    Button *m_done;
    PickerViewDelegate *m_delegate = nullptr;
};

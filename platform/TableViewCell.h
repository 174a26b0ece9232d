#pragma once

#include <QColor>
#include <QWidget>

// One row of a TableView. Cells with a reuse identifier are recycled for rows scrolled into view.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    // Called before a recycled cell is handed out again.
    virtual void prepareForReuse() {}

    void setSeparatorVisible(bool visible);
    void setSeparatorInset(int left) { m_separatorInset = left; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Return, Enter and Space choose the row, as a tap on it does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_reuseIdentifier;
    bool m_separatorVisible = true;
    int m_separatorInset = 15;
};

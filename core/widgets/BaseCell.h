#pragma once

#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <QPointer>

class Button;

// Base of the app's cells: a button's tap goes to btnAction(), which hands it to the delegate (an
// ActionInCellDelegate) with the cell and the index path the cell was last given.
class BaseCell : public TableViewCell {
    Q_OBJECT
public:
    explicit BaseCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    IndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(const IndexPath &indexPath) { m_indexPath = indexPath; }
    QObject *delegate() const { return m_delegate; }
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    virtual void btnAction(Button *btn);

private:
    IndexPath m_indexPath;
    QPointer<QObject> m_delegate;
};

#pragma once

#include <QWidget>

// The header view of an article page; it has nothing of its own.
class ArticleDetailHeader : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

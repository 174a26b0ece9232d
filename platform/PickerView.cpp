#include "platform/PickerView.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QListWidget>
#include <QVBoxLayout>

PickerView::PickerView(const QStringList &titles, QWidget *parent)
    : QWidget(parent)
    , m_titles(titles)
    , m_list(new QListWidget(this))
    , m_done(new Button(QStringLiteral("完成"), this)) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("PickerView { background: #f5f5f5; border-top: 1px solid #dedede; }"));
    m_done->setFont(Fonts::system(15));
    m_done->setTitleColor(QColor(0x53, 0xa3, 0xed));
    m_done->setFixedSize(60, 40);
    connect(m_done, &Button::clicked, this, [this] { done(); });

    m_list->addItems(titles);
    m_list->setFont(Fonts::system(17));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: #333333; }"
                                         "QListWidget::item { height: 36px; qproperty-textAlignment: AlignCenter; }"
                                         "QListWidget::item:selected { background: #e8f1fb; color: #333333; }"));
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setTextAlignment(Qt::AlignCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_done, 0, Qt::AlignRight);
    layout->addWidget(m_list);
}

void PickerView::selectRow(int row) {
    if (row < 0 || row >= m_list->count()) {
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentRow(row);
}

int PickerView::selectedRow() const {
    // The selected row, not the current one: focus alone makes a row current without showing it chosen.
    const QList<QListWidgetItem *> chosen = m_list->selectedItems();
    return chosen.isEmpty() ? -1 : m_list->row(chosen.first());
}

void PickerView::showOnKeyWindow() {
    Window *window = Window::keyWindow();
    if (!window)
        return;
    window->addOverlay(this, false);
    setGeometry(0, window->height() - PanelHeight, window->width(), PanelHeight);
    show();
    raise();
}

void PickerView::remove() {
    hide();
    setParent(nullptr);
}

void PickerView::done() {
    const int row = selectedRow();
    if (m_delegate)
        m_delegate->toobarDonBtnHaveClick(this, row >= 0 && row < m_titles.size() ? m_titles.at(row) : QString());
}

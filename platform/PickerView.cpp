/*
 * Shows a list of titles in a panel along its bottom edge and reports the chosen title to the
 * delegate. The button and the Return key both end in done(), which leaves the picker up; putting
 * it away then takes a call to remove(). A press beside the panel and the back handler call
 * remove() without a report. The choice is the list's selection, which can differ from its current
 * row.
 */
#include "platform/PickerView.h"

#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

PickerView::PickerView(const QStringList &titles, QWidget *parent)
    : QWidget(parent)
    , m_titles(titles)
    , m_panel(new QWidget(this))
    , m_list(new QListWidget(m_panel))
    , m_done(new Button(QStringLiteral("完成"), m_panel)) {
    m_panel->setObjectName(QStringLiteral("pickerPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(QStringLiteral("#pickerPanel { background: #f5f5f5; border-top: 1px solid #dedede; }"));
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
    // The list holds the focus, so Return has to be caught on its way there.
    m_list->installEventFilter(this);

    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_done, 0, Qt::AlignRight);
    layout->addWidget(m_list);

    FocusLanding::setLanding(this, m_list);
    DesktopKeys::setBackHandler(this, [this] { remove(); });
}

void PickerView::setName(const QString &name) {
    setAccessibleName(name);
    m_list->setAccessibleName(name);
}

void PickerView::selectRow(int row) {
    if (row < 0 || row >= m_list->count()) {
        // No row current either: the first arrow then chooses the first row, not the second.
        m_list->setCurrentIndex(QModelIndex());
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
    // Without a key window the call does nothing and the picker stays as it was.
    if (!window)
        return;
    window->addOverlay(this);
}

void PickerView::remove() {
    // Hidden while still in its window, because PanelFocus tells an overlay by its parent. Then it
    // is released, not deleted: it can be shown again, and its owner has to delete it.
    hide();
    setParent(nullptr);
}

bool PickerView::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // Return takes the row the keyboard is on, as a tap on it and "完成" would.
    if (!key->isAutoRepeat()) {
        // Setting the current row again also selects it. A row made current by focus alone would
        // otherwise leave selectedRow() at -1.
        if (m_list->currentRow() >= 0)
            m_list->setCurrentRow(m_list->currentRow());
        done();
    }
    // Repeats are swallowed too, so a key held down reports once and the list does not act on it.
    return true;
}

// Presses on the panel's bare background also arrive here, since a plain widget passes them to its
// parent; hence the test against the panel's geometry.
void PickerView::mousePressEvent(QMouseEvent *event) {
    // A tap beside the panel puts the picker away, nothing chosen.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        remove();
}

void PickerView::resizeEvent(QResizeEvent *) {
    m_panel->setGeometry(0, height() - PanelHeight, width(), PanelHeight);
}

void PickerView::done() {
    // The list was filled from m_titles in order, so a row is an index into both. With nothing
    // chosen the delegate still gets its call, with an empty string.
    const int row = selectedRow();
    if (m_delegate)
        m_delegate->toobarDonBtnHaveClick(this, row >= 0 && row < m_titles.size() ? m_titles.at(row) : QString());
}

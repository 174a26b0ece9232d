/*
 * Puts a bar of buttons over the keyboard for the text inputs of a view and keeps the focused
 * input in sight. setupQuillbarForView() takes or builds a scroll container, finds the inputs in
 * it and gives them the bar as keyboard accessory; the keyboard's coming and going then resizes
 * the container, and focus changes move it. The container's original frame and the inputs' rules
 * are kept as dynamic properties on the widgets themselves. Text rules work without a container:
 * watch() routes changes to checkInputField(), which rewrites text that breaks a limit or type.
 */
#include "community/editors/Quillbar.h"

#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Keyboard.h"
#include "platform/ScrollView.h"
#include "platform/ViewOwner.h"
#include "platform/Window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <utility>

namespace {

const char *const OriginalHeight = "kQuillbarRootViewOriginalOriginH";
const char *const OriginalY = "kQuillbarRootViewOriginalOriginY";
const char *const DismissTypeKey = "kQuillbarDismissType";
const char *const ValidationTypeKey = "kQuillbarValidationType";
const char *const LengthLimitKey = "kQuillbarTextLengthLimit";
const char *const TextLengthKey = "kQuillbarInputFiedlTextLength";
// The phone's application frame: the screen without its 20-point status bar.
constexpr int ApplicationFrameHeight = Window::Height - 20;

// The light bar the buttons stand on, with a hairline along its top.
class ToolBarView : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xf7f7f7));
        painter.fillRect(QRectF(0, 0, width(), 0.5), QColor(0xc8c7cc));
    }
};

// Phone needs a leading 1 followed by digits, so "138" passes and "238" does not. Types without a
// pattern get a null string; checkInputField() has dealt with them before it asks.
QString patternFor(Quillbar::ValidationType type) {
    switch (type) {
    case Quillbar::Digits:
        return QStringLiteral("^\\d*$");
    case Quillbar::Phone:
        return QStringLiteral("^1{1,}\\d*$");
    case Quillbar::Account:
        return QStringLiteral("^[0-9A-Za-z@_.\\-]+$");
    default:
        return {};
    }
}

} // namespace

Quillbar::Quillbar(const QStringList &titles, QObject *parent)
    : QObject(parent)
    , m_defaultToolBarFrame(0, 0, Window::Width, ToolBarHeight)
    , m_defaultMaskViewFrame(0, 0, Window::Width, Window::Height)
    , m_toolBarFrameInMaskView(0, Window::Height - ToolBarHeight, Window::Width, ToolBarHeight) {
    // Two bars are built because a widget has one parent: the first serves as the accessory
    // itself, the second sits at the bottom of the full-screen mask.
    m_toolBar = createQuillbarToolBar(titles);
    m_toolBarForCleanMaskView = createQuillbarToolBar(titles);
    m_toolBarForCleanMaskView->setGeometry(m_toolBarFrameInMaskView);
    m_cleanMaskView = new QWidget;
    m_cleanMaskView->setGeometry(m_defaultMaskViewFrame);
    m_toolBarForCleanMaskView->setParent(m_cleanMaskView);
    // Both wait off screen until an input shows one over the keyboard.
    ViewOwner::tie(m_toolBar, this);
    ViewOwner::tie(m_cleanMaskView, this);

    Keyboard::observe(this, [this](bool shown, const QRect &beginFrame, const QRect &) {
        if (shown)
            keyboardWillShow(beginFrame.height());
        else
            keyboardWillHide();
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *) { updateButtonEnabledStateForInputField(getFirstResponder()); });
}

// An input may have been given another accessory since, so it is cleared just where it is still
// one of this object's two.
Quillbar::~Quillbar() {
    for (const QPointer<QWidget> &input : std::as_const(m_inputs)) {
        if (input && Keyboard::shared()->inputAccessoryView(input) &&
            (Keyboard::shared()->inputAccessoryView(input) == m_toolBar ||
             Keyboard::shared()->inputAccessoryView(input) == m_cleanMaskView))
            Keyboard::shared()->setInputAccessoryView(input, nullptr);
    }
}

// Called twice with the same titles, so an index means the same action in both bars. The titles
// also name the images.
QWidget *Quillbar::createQuillbarToolBar(const QStringList &titles) {
    auto *bar = new ToolBarView;
    bar->setGeometry(m_defaultToolBarFrame);
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new Button(bar);
        button->setGeometry(10 + i * 80, 5, 80, 30);
        button->setImage(Image::named(titles.at(i), QSize(80, 30)));
        // The picture shows the action in words.
        button->setAccessibleName(QString(titles.at(i)).remove(QStringLiteral("按钮")));
        button->setTag(i);
        // A click leaves the focus in the input, which lets didClickButtonDone() find it and clear
        // it.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAbstractButton::clicked, this, [this, i] { didClickButtonDone(i); });
    }
    return bar;
}

// The order from top to bottom was set by the map in setupQuillbarForView(); inputs deleted since
// are left out.
QList<QWidget *> Quillbar::sortedInputs() const {
    QList<QWidget *> inputs;
    for (const QPointer<QWidget> &input : m_inputs) {
        if (input)
            inputs.append(input);
    }
    return inputs;
}

// Prepares a view for the bar. A ScrollView is used as it is; for another widget a scroll
// container of the same size is put inside it and takes over its children. Calling it again
// replaces the block and the list of inputs.
void Quillbar::setupQuillbarForView(QWidget *view, DismissType dismissType, DoneBlock doneBlock) {
    if (auto *scroll = qobject_cast<ScrollView *>(view)) {
        m_currentRootView = scroll;
    } else {
        auto *wrapper = new ScrollView(view);
        wrapper->setGeometry(view->rect());
        wrapper->setContentHeight(view->height());
        // Moving a child changes the view's own child list, so the loop runs over a copy.
        const QObjectList children = view->children();
        for (QObject *child : children) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && widget != wrapper && !widget->isWindow()) {
                const QRect frame = widget->geometry();
                // setParent() hides a widget and resets its position, so both are noted first and
                // put back afterwards.
                const bool hidden = widget->isHidden();
                widget->setParent(wrapper);
                widget->setGeometry(frame);
                widget->setHidden(hidden);
            }
        }
        wrapper->lower();
        wrapper->show();
        m_currentRootView = wrapper;
    }
    QWidget *root = m_currentRootView;
    root->setProperty(OriginalHeight, root->height());
    root->setProperty(DismissTypeKey, int(dismissType));
    m_doneBlock = std::move(doneBlock);
    m_inputs.clear();

    // The map sorts by key, which gives the inputs from top to bottom. An input at y 20 in a panel
    // at y 100, in a container at y 0, gets the key 120.
    QMap<qreal, QWidget *> found;
    // Inputs are keyed by their height in the container, so the latest of two at one height wins.
    std::function<void(QWidget *, qreal)> collect = [&](QWidget *parent, qreal originY) {
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget->isHidden())
                continue;
            if (Keyboard::isTextInput(widget))
                found.insert(widget->y() + originY, widget);
            else
                collect(widget, widget->y() + originY);
        }
    };
    collect(root, root->y());
    if (found.isEmpty())
        return;
    QWidget *accessory = dismissType == CleanMask ? m_cleanMaskView.data() : m_toolBar.data();
    if (dismissType == ToolBar)
        m_toolBar->setGeometry(m_defaultToolBarFrame);
    for (QWidget *input : std::as_const(found)) {
        m_inputs.append(input);
        Keyboard::shared()->setInputAccessoryView(input, accessory);
        watch(input);
    }
}

// Connects an input once, however often it is set up or given a rule; a second connection would
// run the check twice per change. A destroyed input is taken off the list, so a new widget at the
// same address is connected again.
void Quillbar::watch(QWidget *input) {
    if (m_watched.contains(input))
        return;
    m_watched.append(input);
    connect(input, &QObject::destroyed, this, [this, input] { m_watched.removeAll(input); });
    if (auto *line = qobject_cast<QLineEdit *>(input))
        connect(line, &QLineEdit::textChanged, this, [this, line] { checkInputField(line); });
    else if (auto *text = qobject_cast<QTextEdit *>(input))
        connect(text, &QTextEdit::textChanged, this, [this, text] { checkInputField(text); });
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(input))
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] { checkInputField(plain); });
}

void Quillbar::showQuillbar() {
    // Until the keyboard has placed it the bar belongs to no window, and showing it would open one.
    if (m_toolBar && m_toolBar->parentWidget())
        m_toolBar->show();
}

void Quillbar::dismissQuillbar() {
    if (m_toolBar)
        m_toolBar->setHidden(true);
}

// Shrinks the container to the room above keyboard and bar. With a window of 667, a saved y of 64,
// a keyboard of 216 and a bar of 40, that is 667 - 64 - 216 - 40 = 347.
void Quillbar::keyboardWillShow(int keyboardHeight) {
    QWidget *root = m_currentRootView;
    if (!root)
        return;
    const QVariant saved = root->property(OriginalY);
    // The first appearance computes with 0: the container's y is kept only after the height is set.
    const int savedY = saved.isValid() ? saved.toInt() : 0;
    root->resize(root->width(), Window::Height - savedY - keyboardHeight - ToolBarHeight);
    if (!saved.isValid())
        root->setProperty(OriginalY, root->y());
    updateButtonEnabledStateForInputField(getFirstResponder());
}

// Puts back the height alone; the container's y is restored by didClickButtonDone().
void Quillbar::keyboardWillHide() {
    QWidget *root = m_currentRootView;
    if (!root)
        return;
    const QVariant height = root->property(OriginalHeight);
    if (height.isValid())
        root->resize(root->width(), height.toInt());
    dismissQuillbar();
}

void Quillbar::updateButtonEnabledStateForInputField(QWidget *input) {
    if (input)
        animatedMoveRootViewForInputField(input);
}

// Moves the container by whole steps until the input lies between 74 and `limit` in window
// coordinates; in between it stays where it is. The step is a divisor and must be above zero.
void Quillbar::animatedMoveRootViewForInputField(QWidget *input) {
    QWidget *root = m_currentRootView;
    if (!root || !input->parentWidget())
        return;
    const qreal y = input->parentWidget()->mapTo(input->window(), input->pos()).y();
    const qreal limit = ApplicationFrameHeight - m_keyboardSize.height() - 80;
    const qreal step = m_perMoveDistanceForInputField;
    qreal newY = root->y();
    if (y < 74) {
        newY += step * (std::floor((74 - y) / step) + 1);
        // Moving down stops at 0, so that no gap opens above the container.
        if (newY > 0)
            newY = 0;
    } else if (y > limit) {
        // The extra step carries the input past the limit: 100 too low with a step of 50 gives
        // floor(2) + 1 = 3 steps, or 150 up.
        newY -= step * (std::floor((y - limit) / step) + 1);
    }
    moveRootViewTo(int(newY));
}

// Callers must have checked that the container exists, as it is used here at once. The animation
// holds a guarded pointer because the container may be destroyed while it runs; going from 0 to
// -150, a progress of 0.5 places it at -75.
void Quillbar::moveRootViewTo(int y) {
    QPointer<QWidget> root = m_currentRootView;
    const int from = root->y();
    if (from == y)
        return;
    Animation::run(root, 300, [root, from, y](qreal progress) {
        if (root)
            root->move(root->x(), int(std::lround(from + (y - from) * progress)));
    });
}

// Looks just at the inputs found by the last setup, so focus elsewhere gives null and moves
// nothing.
QWidget *Quillbar::getFirstResponder() const {
    for (const QPointer<QWidget> &input : m_inputs) {
        if (input && input->hasFocus())
            return input;
    }
    return nullptr;
}

// The focus is cleared first, so the focus handler finds no input and starts no move against the
// one back to the original y. That y exists once the keyboard has appeared.
void Quillbar::didClickButtonDone(int index) {
    if (QWidget *input = getFirstResponder())
        input->clearFocus();
    if (QWidget *root = m_currentRootView; root && root->property(OriginalY).isValid())
        moveRootViewTo(root->property(OriginalY).toInt());
    if (m_doneBlock)
        m_doneBlock(nullptr, index);
}

// The hints merely suggest a keyboard layout; pasted text can still hold other characters, so
// checkInputField() enforces the type. Phone also brings a limit of 11, which a later
// limitTextLength() replaces.
void Quillbar::setupValidationType(ValidationType type, QWidget *input) {
    input->setProperty(ValidationTypeKey, int(type));
    if (type == Phone)
        input->setProperty(LengthLimitKey, 11);
    const Qt::InputMethodHints hints = type == Digits  ? Qt::ImhDigitsOnly
                                       : type == Phone ? Qt::ImhDialableCharactersOnly
                                                       : Qt::ImhNone;
    input->setInputMethodHints(hints);
    watch(input);
}

// A length of 0 or less turns the limit off, because checkInputField() cuts just for a limit above
// 0.
void Quillbar::limitTextLength(int length, QWidget *input) {
    input->setProperty(LengthLimitKey, length);
    watch(input);
}

// Runs after each change of a watched input and first applies the length, then the type. Writing
// text back raises the change signal, so the method is entered again for the new text before
// setText() returns.
void Quillbar::checkInputField(QWidget *input) {
    const auto type = ValidationType(input->property(ValidationTypeKey).toInt());
    const int limit = input->property(LengthLimitKey).toInt();
    QString text = getTextForInputField(input);
    if (limit > 0 && text.size() > limit) {
        text = text.left(limit);
        setText(text, input);
    }
    if (text.isEmpty() || type < Trimmed || type > Account)
        return;
    if (type == Trimmed) {
        // Without this comparison, setPlainText() would signal a change for equal text as well and
        // the check would call itself without end.
        if (text.trimmed() != text)
            setText(text.trimmed(), input);
        return;
    }
    if (isTextAvailable(text, patternFor(type))) {
        input->setProperty(TextLengthKey, int(text.size()));
        return;
    }
    // Characters are dropped from the end. For Digits, "123" is accepted and recorded as 3, so
    // "123a" is cut to max(2, 3) = 3 units. "12ab" pasted into a fresh input becomes "12a" and
    // then, in the nested check, "12".
    const int last = input->property(TextLengthKey).toInt();
    setText(text.left(qMax(qMax(last - 1, 0), int(text.size()) - 1)), input);
}

// Another kind of widget gives a null string, which checkInputField() treats as nothing to check.
QString Quillbar::getTextForInputField(const QWidget *input) {
    if (auto *line = qobject_cast<const QLineEdit *>(input))
        return line->text();
    if (auto *text = qobject_cast<const QTextEdit *>(input))
        return text->toPlainText();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(input))
        return plain->toPlainText();
    return {};
}

void Quillbar::setText(const QString &text, QWidget *input) {
    if (auto *line = qobject_cast<QLineEdit *>(input))
        line->setText(text);
    else if (auto *edit = qobject_cast<QTextEdit *>(input))
        edit->setPlainText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(input))
        plain->setPlainText(text);
}

// The anchors make the pattern cover the whole text; "$" alone would also match before a final
// newline.
bool Quillbar::isTextAvailable(const QString &text, const QString &pattern) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    return whole.match(text).hasMatch();
}

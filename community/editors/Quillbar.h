#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class Button;
class QWidget;

// A toolbar of image buttons above the keyboard for every text input inside one container view. While the
// keyboard is up it shrinks the container above the keyboard and slides it so the focused input stays in view;
// when the keyboard goes it gives the container its height back. A tapped button ends editing and reports its
// index to the done block. Only the container handed to setupQuillbarForView() is ever resized or moved.
class Quillbar : public QObject {
    Q_OBJECT
public:
    enum DismissType { ToolBar = 0, CleanMask = 1, ToolBarWithTap = 2 };
    enum ValidationType { None = 0, Trimmed = 1, Digits = 2, Phone = 3, Account = 4 };
    using DoneBlock = std::function<void(QObject *object, int index)>;

    static constexpr int ToolBarHeight = 40;

    // One button per image name, in order; a button's tag is its index.
    explicit Quillbar(const QStringList &titles, QObject *parent = nullptr);
    ~Quillbar() override;

    QWidget *toolBar() const { return m_toolBar; }
    QWidget *cleanMaskView() const { return m_cleanMaskView; }
    QWidget *toolBarForCleanMaskView() const { return m_toolBarForCleanMaskView; }
    QSize keyboardSize() const { return m_keyboardSize; }
    qreal perMoveDistanceForInputField() const { return m_perMoveDistanceForInputField; }
    QRect defaultToolBarFrame() const { return m_defaultToolBarFrame; }
    QWidget *currentRootView() const { return m_currentRootView; }
    // The registered inputs, top to bottom.
    QList<QWidget *> sortedInputs() const;

    void setupQuillbarForView(QWidget *view, DismissType dismissType, DoneBlock doneBlock = {});
    void showQuillbar();
    void dismissQuillbar();

    void setupValidationType(ValidationType type, QWidget *input);
    void limitTextLength(int length, QWidget *input);

    static QString getTextForInputField(const QWidget *input);
    static void setText(const QString &text, QWidget *input);
    QWidget *getFirstResponder() const;
    static bool isTextAvailable(const QString &text, const QString &pattern);

    // The keyboard's and the inputs' events; public so the editors' tests can drive them.
    void keyboardWillShow(int keyboardHeight);
    void keyboardWillHide();
    void didClickButtonDone(int index);
    void checkInputField(QWidget *input);

private:
    QWidget *createQuillbarToolBar(const QStringList &titles);
    void checkInputFieldInView(QWidget *view, qreal originY);
    void updateButtonEnabledStateForInputField(QWidget *input);
    void animatedMoveRootViewForInputField(QWidget *input);
    void moveRootViewTo(int y);
    void watch(QWidget *input);

    QPointer<QWidget> m_toolBar;
    QPointer<QWidget> m_toolBarForCleanMaskView;
    QPointer<QWidget> m_cleanMaskView;
    QSize m_keyboardSize{320, 256};
    qreal m_perMoveDistanceForInputField = 40;
    QRect m_defaultToolBarFrame;
    QRect m_defaultMaskViewFrame;
    QRect m_toolBarFrameInMaskView;
    QPointer<QWidget> m_currentRootView;
    QList<QPointer<QWidget>> m_inputs;
    QList<QWidget *> m_watched;
    DoneBlock m_doneBlock;
};

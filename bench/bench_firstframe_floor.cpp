// The least Qt does to show the pixels of the later launch's first frame: one widget painting the home tab's bars
// (the same texts in the same fonts and sizes, its pictures as plain squares) in one paint event, with no widget
// tree and none of the app's code. bench/startup sets it against the one-label window, so the shell's own cost is
// told apart from what its frame costs to draw at all.
#include "bench/FloorWindow.h"

#include <QPainter>

namespace {

class BarsFrame : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xf5f5f5));
        painter.fillRect(0, 0, width(), 64, QColor(0x262b3a));
        painter.setPen(Qt::white);
        painter.setFont(Fonts::system(15));
        painter.drawText(QRect(14, 32, 40, 20), Qt::AlignCenter, QStringLiteral("反馈"));
        painter.drawText(QRect(315, 32, 52, 20), Qt::AlignCenter, QStringLiteral("买什么"));

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRect(60, 27, 255, 30), 5, 5);
        painter.fillRect(68, 35, 14, 14, QColor(0x999999));
        painter.setPen(QColor(0x999999));
        painter.setFont(Fonts::system(14));
        painter.drawText(QRect(92, 27, 220, 30), Qt::AlignVCenter, QStringLiteral("搜索基金名称/代码/达人"));

        painter.fillRect(0, height() - 49, width(), 49, Qt::white);
        painter.setFont(Fonts::system(10));
        const QString titles[] = {QStringLiteral("首页"), QStringLiteral("自选"), QStringLiteral("买什么"),
                                  QStringLiteral("动态"), QStringLiteral("我的")};
        for (int i = 0; i < 5; ++i) {
            painter.fillRect(i * 75 + 25, height() - 44, 25, 25, QColor(0x999999));
            painter.drawText(QRect(i * 75, height() - 18, 75, 14), Qt::AlignCenter, titles[i]);
        }
    }
};

} // namespace

int main(int argc, char **argv) {
    return runFloorWindow(argc, argv, [] { return new BarsFrame; });
}

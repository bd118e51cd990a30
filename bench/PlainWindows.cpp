// The program's title and game windows as a hand-written Qt program would show them: the same
// controls, fonts, pictures, palette pages and board in the same places, with no layer between
// the windows and Qt. It is the fair floor for what these windows cost to show; the bench checks
// that it draws exactly what the program draws.

#include "bench/PartJpegs.h"
#include "bench/PlainGameWindow.h"
#include "bench/PlainWidgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace {

class PlainTitleWindow : public QWidget {
public:
    PlainTitleWindow()
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::WindowMinimizeButtonHint)
    {
        setWindowTitle(QString::fromUtf8("図形記憶ゲーム「ピポ吉」"));
        setFixedSize(342, 230);
        QPalette look = palette();
        look.setColor(QPalette::Window, Qt::white);
        setPalette(look);
        setAutoFillBackground(true);
        setFont(PlainFont(12));
        setWindowIcon(QIcon(QPixmap(":/icons/mainicon.ico")));

        ModeButton("れんしゅう", 48);
        connect(ModeButton("ゲームスタート", 104), &QToolButton::clicked, this, &PlainTitleWindow::OpenGame);
        PictureLabel(this, QPixmap(":/title.bmp"), 192, 48);
        TextLabel(this, "© 2026 ピポ吉開発チーム", PlainFont(12, true), 16, 160);
        QPalette red = palette();
        red.setColor(QPalette::WindowText, Qt::red);
        TextLabel(this, "図形記憶ゲーム「ピポ吉」", PlainFont(21, true, true), 16, 8)->setPalette(red);
        quit_ = new QPushButton(QString::fromUtf8("終了"), this);
        quit_->setGeometry(112, 192, 113, 25);
        connect(quit_, &QPushButton::clicked, this, &QWidget::close);
    }

    void ShowCentred()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        move(screen.center() - rect().center());
        show();
        raise();
        activateWindow();
        quit_->setFocus(Qt::TabFocusReason);
    }

protected:
    // The game window's pictures are read while the child looks at the title window.
    void paintEvent(QPaintEvent*) override
    {
        if (std::exchange(firstPaint_, false))
            QTimer::singleShot(0, this, &PlainTitleWindow::ReadGamePictures);
    }

private:
    QToolButton* ModeButton(const char* caption, int top)
    {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(caption));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        button->setFont(PlainFont(21, true));
        button->setGeometry(8, top, 169, 41);
        return button;
    }

    void ReadGamePictures()
    {
        if (!pictures_.parts.empty())
            return;
        for (const RgbPicture& part : DecodePartJpegs())
            pictures_.parts.push_back(QPixmap::fromImage(ToImage(part)));
        pictures_.life = QPixmap(":/icons/life.ico");
        pictures_.lostLife = QPixmap(":/icons/lost-life.ico");
    }

    void OpenGame()
    {
        ReadGamePictures();
        PlainGameWindow game(this, pictures_);
        game.exec();
    }

    QPushButton* quit_ = nullptr;
    bool firstPaint_ = true;
    GamePictures pictures_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    PlainTitleWindow title;
    title.ShowCentred();
    return QApplication::exec();
}

// The toolkit's floor for the program's windows: a bare dialog of the title window's size with
// one label in the game's font; a click on it opens a bare dialog of the game window's size with
// one label, the first time after decoding the 32 part pictures as the game window needs them.

#include "bench/PartJpegs.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace {

void AddLabel(QDialog& dialog, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), &dialog);
    QFont font("IPAGothic");
    font.setPixelSize(21);
    label->setFont(font);
    label->move(16, 8);
}

class TitleFloor : public QDialog {
public:
    TitleFloor()
    {
        setWindowTitle("floor title");
        setFixedSize(342, 230);
        AddLabel(*this, "図形記憶ゲーム「ピポ吉」");
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (pictures_.empty())
            pictures_ = DecodePartJpegs();
        QDialog game(this);
        game.setWindowTitle("floor game");
        game.setFixedSize(702, 482);
        AddLabel(game, "ゲームスタート");
        game.exec();
    }

private:
    std::vector<RgbPicture> pictures_;  // kept for the whole run, as the game keeps its pictures
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    TitleFloor title;
    title.show();
    return QApplication::exec();
}

#pragma once
// The game window as a hand-written Qt program would build it: the same controls, fonts,
// pictures, palette pages and board in the same places, and nothing else.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <vector>

// What the game window shows, read once and kept for every visit in the screen's format.
struct GamePictures {
    QPixmap life;
    QPixmap lostLife;
    std::vector<QPixmap> parts;  // kind order (head, eye, nose, mouth), eight variants each
};

class PlainGameWindow : public QDialog {
public:
    PlainGameWindow(QWidget* parent, const GamePictures& pictures);

private:
    void AddPalette(const GamePictures& pictures);
    void AddBoard(const GamePictures& pictures);
};

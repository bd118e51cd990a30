#pragma once
// The game window as a hand-written Qt program would build it: the same controls, fonts,
// pictures, palette pages and board in the same places, and nothing else.

#include <QDialog>
#include <QImage>
#include <array>
#include <vector>

// What the game window shows, read once and kept for every visit.
struct GamePictures {
    QImage life;
    QImage lostLife;
    std::vector<QImage> parts;  // kind order (head, eye, nose, mouth), eight variants each
};

class PlainGameWindow : public QDialog {
public:
    PlainGameWindow(QWidget* parent, const GamePictures& pictures);

private:
    void AddPalette(const GamePictures& pictures);
    void AddBoard(const GamePictures& pictures);
};

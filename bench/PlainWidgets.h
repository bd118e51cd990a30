#pragma once
// The few pieces a hand-written Qt program needs to show the program's windows: its fonts, its
// bevelled panels, a picture on a label and a drawing surface that keeps what is drawn on it.

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QWidget>

// The program's proportional face, or its fixed-pitch one, at a height in pixels.
QFont PlainFont(int pixels, bool bold = false, bool fixedPitch = false);

// A label at a place, sized to its text.
QLabel* TextLabel(QWidget* parent, const char* text, const QFont& font, int left, int top);

// A label showing a picture at a place, sized to the picture.
QLabel* PictureLabel(QWidget* parent, const QPixmap& picture, int left, int top);

class BevelPanel : public QWidget {
public:
    struct Look {
        QColor color;
        bool singleBorder = false;
        bool innerBevel = false;
        int bevelWidth = 1;
    };
    BevelPanel(QWidget* parent, const QRect& place, const Look& look);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Look look_;
};

// Where a face is drawn: what is drawn stays in a picture of its own until it is wiped.
class KeptDrawing : public QWidget {
public:
    KeptDrawing(QWidget* parent, const QRect& place);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage drawing_;
};

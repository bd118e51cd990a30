/*
 * Builds the game window again from plain Qt widgets, at the places and sizes the bench expects of
 * the program's game window, so that the pixels of both can be compared. The constructor sets the
 * window's look, the lives, the problem panel, the number panel and the buttons; AddPalette fills
 * one tab page per kind with its eight pictures, and AddBoard adds an empty slot per kind. Only
 * "おしまい" reacts, by accepting the dialog; the other controls are there to be drawn.
 */
#include "bench/PlainGameWindow.h"

#include "bench/PlainWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int kKinds = 4;
constexpr int kVariants = 8;
// Tab captions in kind order, the same order as the part pictures.
constexpr std::array<const char*, kKinds> kPageCaptions{"かお", "め", "はな", "くち"};

// Top-left corner of a palette picture on its page; kPalettePlaces has one for each kind and
// digit, in two columns at left 8 and 224.
struct Point {
    int left;
    int top;
};
// clang-format off
constexpr std::array<std::array<Point, kVariants>, kKinds> kPalettePlaces{{
    {{{8, 8}, {224, 8}, {8, 104}, {224, 104}, {8, 200}, {224, 200}, {8, 296}, {224, 296}}},
    {{{8, 32}, {224, 31}, {8, 127}, {224, 127}, {8, 223}, {224, 223}, {8, 319}, {224, 319}}},
    {{{8, 40}, {224, 39}, {8, 135}, {224, 135}, {8, 223}, {224, 223}, {8, 311}, {224, 311}}},
    {{{8, 24}, {224, 23}, {8, 119}, {224, 119}, {8, 215}, {224, 215}, {8, 311}, {224, 311}}},
}};
// clang-format on

// The board's slots, one for each kind, each as wide as its kind's pictures.
struct Rows {
    int top;
    int height;
};
// Top and height of each kind's slot on the board; the head slot runs from 1 to 88.
constexpr std::array<Rows, kKinds> kSlotRows{{{1, 87}, {86, 46}, {130, 36}, {163, 55}}};

QPushButton* Button(QWidget* parent, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    // Buttons in a QDialog are autoDefault unless told otherwise, which lets Enter press the
    // focused one and can draw it as the default.
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

}  // namespace

PlainGameWindow::PlainGameWindow(QWidget* parent, const GamePictures& pictures)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(QString::fromUtf8("「ピポ吉」ゲーム中・・・"));
    setFixedSize(702, 482);
    // The dialog is filled with the application's button colour rather than its window colour;
    // setAutoFillBackground makes it paint that.
    QPalette look = palette();
    look.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(look);
    setAutoFillBackground(true);
    setFont(PlainFont(12));
    setWindowIcon(parent->windowIcon());

    // Three lives across the top, 48 apart; the two pictures at row 424 are built and then hidden.
    for (const int left : {448, 496, 544})
        PictureLabel(this, pictures.life, left, 8);
    PictureLabel(this, pictures.life, 192, 424)->hide();
    PictureLabel(this, pictures.lostLife, 8, 424)->hide();
    AddPalette(pictures);

    const QColor face = QApplication::palette().color(QPalette::Button);
    // Problem panel at 48,48, 137 square; the 89-pixel kept drawing inside it lands at 72,80 on
    // the window.
    auto* problemBox = new BevelPanel(this, {48, 48, 137, 137}, {.color = face});
    auto* captionLine = new QLabel(QString::fromUtf8("もんだい"), problemBox);
    captionLine->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    captionLine->setFont(PlainFont(16, true));
    captionLine->setGeometry(24, 12, 87, 16);
    new KeptDrawing(problemBox, {24, 32, 89, 89});

    AddBoard(pictures);
    // This button starts disabled and "ゲームスタート" has no connection.
    Button(this, "できた", {64, 440, 113, 33})->setEnabled(false);
    connect(Button(this, "おしまい", {600, 8, 89, 33}), &QPushButton::clicked, this, &QDialog::accept);
    Button(this, "ゲームスタート", {32, 8, 169, 33});
    auto* number = new BevelPanel(this, {240, 8, 137, 33},
                                  {.color = face, .singleBorder = true, .innerBevel = true, .bevelWidth = 2});
    number->setFont(PlainFont(19));
}

void PlainGameWindow::AddPalette(const GamePictures& pictures)
{
    auto* palette = new QTabWidget(this);
    palette->setGeometry(240, 56, 449, 417);
    palette->setFocusPolicy(Qt::TabFocus);
    for (int kind = 0; kind < kKinds; ++kind) {
        // Pages are made without a parent; addTab reparents each to the tab widget, which then
        // owns it.
        auto* page = new QWidget;
        for (int digit = 0; digit < kVariants; ++digit) {
            const Point at = kPalettePlaces[kind][digit];
            PictureLabel(page, pictures.parts[static_cast<std::size_t>(kind * kVariants + digit)], at.left,
                         at.top);
        }
        palette->addTab(page, QString::fromUtf8(kPageCaptions[kind]));
    }
    palette->setFocus(Qt::TabFocusReason);  // the palette's tab row is first in the window's tab order
}

void PlainGameWindow::AddBoard(const GamePictures& pictures)
{
    // White board at 12,200; its slot labels stand at left 1 within it.
    auto* board = new BevelPanel(this, {12, 200, 211, 219}, {.color = Qt::white});
    for (int kind = 0; kind < kKinds; ++kind) {
        // The digit-0 picture stands for its kind: the slot takes that picture's width and its
        // row's height, and the label stays empty.
        const int width = pictures.parts[static_cast<std::size_t>(kind * kVariants)].width();
        (new QLabel(board))->setGeometry(1, kSlotRows[kind].top, width, kSlotRows[kind].height);
    }
}

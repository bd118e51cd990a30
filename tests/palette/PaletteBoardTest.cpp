// The part palette and the face board under real mouse and touch input, in the practice window
// and in the game window (its names, a page control that accepts drops, digits recorded per kind).

#include <QtTest>

#include <QPainter>
#include <QPointer>
#include <QPointingDevice>

#include "game/Unit3.h"
#include "parts/PaletteBoard.h"
#include "platform/Application.h"
#include "platform/internal/Native.h"
#include "practice/Unit2.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"
#include "tests/support/Pixels.h"

namespace {

QString DigitsOf(const TForm3& game)
{
    QString digits;
    for (const std::string* digit : {&game.HeadNo, &game.EyeNo, &game.NoseNo, &game.MouseNo})
        digits += digit->empty() ? QChar('-') : QChar(digit->front());
    return digits;
}

// An open window with a palette and a board, and the digit recorded per kind: by the game window
// in its own fields, by the practice window's board only as it reports each placed part.
struct Window {
    std::unique_ptr<TForm> form;
    PaletteBoard* palette = nullptr;
    QString reported = "----";
    std::function<QString()> digits;
};

std::unique_ptr<Window> Open(const QString& variant)
{
    auto window = std::make_unique<Window>();
    if (variant == "practice") {
        auto form = NewForm<TForm2>(nullptr);
        window->palette = &form->Palette;
        window->palette->OnPartPlaced = [reported = &window->reported](PartKind kind, char digit) {
            (*reported)[static_cast<int>(IndexOf(kind))] = QChar(digit);
        };
        window->digits = [reported = &window->reported] { return *reported; };
        window->form = std::move(form);
    } else {
        auto form = NewForm<TForm3>(nullptr);
        window->palette = &form->Palette;
        window->digits = [game = form.get()] { return DigitsOf(*game); };
        window->form = std::move(form);
    }
    window->form->Show();
    return window;
}

TControl& Control(const Window& window, const QString& name)
{
    return *window.form->Find<TControl>(name.toStdString());
}

// Palette pictures show only while their page is in front.
void ShowPageOf(const TControl& picture)
{
    auto* page = dynamic_cast<TTabSheet*>(ControlOf(WidgetOf(picture)->parentWidget()));
    page->PageControl().SetActivePage(page);
}

void ClickPicture(const Window& window, const QString& name)
{
    TControl& picture = Control(window, name);
    ShowPageOf(picture);
    Drag::Click(picture);
}

// The name of the palette picture whose picture a slot shows; empty for an empty slot. No two
// part pictures are alike, so the picture tells the part.
QString Shown(const Window& window, PartKind kind)
{
    const TPicture& shown = window.palette->Slot(kind)->Picture();
    if (shown.Empty())
        return {};
    for (const PartKind paletteKind : kAllKinds)
        for (int digit = 0; digit < kVariantCount; ++digit) {
            const TImage* picture = window.palette->PalettePicture(paletteKind, digit);
            if (ImageOf(picture->Picture()) == ImageOf(shown))
                return QString::fromStdString(picture->Name());
        }
    return "a picture of no part";
}

QStringList Board(const Window& window)
{
    QStringList shown;
    for (const PartKind kind : kAllKinds)
        shown << Shown(window, kind);
    return shown;
}

// "imgeye3": the middle of that control; "Panel1@0,0": a point of that control; "@100,320": a
// point of the window's background. Gives the point in window coordinates and the control there.
std::pair<QPoint, TControl*> Spot(const Window& window, const QString& spot)
{
    const QStringList parts = spot.split('@');
    TControl* control = parts[0].isEmpty() ? nullptr : &Control(window, parts[0]);
    if (parts.size() == 1)
        return {Drag::CentreOf(*control), control};
    const QStringList xy = parts[1].split(',');
    const QPoint local(xy[0].toInt(), xy[1].toInt());
    return {control ? Drag::At(*control, local) : local, control};
}

// The board as it must look: white inside a raised one-pixel edge, each part drawn at the top left
// of its slot, cut at the slot's edges, the lower slots over the upper ones.
QImage ExpectedBoard(const std::array<QImage, kKindCount>& parts)
{
    const std::array<QRect, kKindCount> slotRects{QRect(1, 1, 209, 87), QRect(1, 86, 209, 46),
                                                  QRect(1, 130, 209, 36), QRect(1, 163, 209, 55)};
    QImage board = Pixels::Filled({211, 219}, Qt::white);
    QPainter painter(&board);
    painter.setPen(QApplication::palette().color(QPalette::Light));
    painter.drawLine(0, 0, 210, 0);
    painter.drawLine(0, 0, 0, 218);
    painter.setPen(QApplication::palette().color(QPalette::Dark));
    painter.drawLine(0, 218, 210, 218);
    painter.drawLine(210, 0, 210, 218);
    for (std::size_t i = 0; i < kKindCount; ++i) {
        if (parts[i].isNull())
            continue;
        painter.setClipRect(slotRects[i]);
        painter.drawImage(slotRects[i].topLeft(), parts[i]);
    }
    return board;
}

bool RowsDiffer(const QImage& a, int aTop, const QImage& b, int bTop, int rows)
{
    return a.copy(0, aTop, a.width(), rows) != b.copy(0, bTop, b.width(), rows);
}

const QStringList kEmptyBoard{"", "", "", ""};

}  // namespace

class PaletteBoardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drop_data();
    void drop();
    void tapPlacesPart();
    void windowClosedMidDragEndsTheDrag();
    void boardPixels_data();
    void boardPixels();
    void clearBoardRepaintsEachSlotAtOnce();

private:
    std::unique_ptr<TApplication> app_;
};

void PaletteBoardTest::initTestCase() { app_ = StartApplication(); }

// Each row: a part placed beforehand by a click (if any), then a drag from the source, with the
// page in front switched to another one meanwhile (if not 0), released over the target; the
// pointer shape over the target, then the part each slot shows and the digit recorded per kind.
void PaletteBoardTest::drop_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("pageDuringDrag");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::CursorShape>("pointer");
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("digits");

    const auto accepted = Qt::DragMoveCursor;
    const auto refused = Qt::ForbiddenCursor;
    const auto row = [](const char* name, const char* variant, const char* before, const char* source,
                        int page, const char* target, Qt::CursorShape pointer, const QStringList& board,
                        const char* digits) {
        QTest::newRow(name) << variant << before << source << page << target << pointer << board << digits;
    };

    row("practice: click places the part", "practice", "", "imgHead3", 0, "imgHead3", accepted,
        {"imgHead3", "", "", ""}, "3---");
    row("practice: head on the eye slot fills the head slot", "practice", "", "imgHead5", 0, "Image2",
        accepted, {"imgHead5", "", "", ""}, "5---");
    row("practice: mouth on the head slot", "practice", "", "imgmouse7", 0, "Image1", accepted,
        {"", "", "", "imgmouse7"}, "---7");
    row("practice: eye on another eye places the dragged one", "practice", "", "imgeye2", 0, "imgeye6",
        accepted, {"", "imgeye2", "", ""}, "-2--");
    row("practice: second nose replaces the first", "practice", "imgnose1", "imgnose4", 0, "Image3", accepted,
        {"", "", "imgnose4", ""}, "--4-");
    row("practice: picture of another page decides by its page", "practice", "", "imgeye1", 4, "imgmouse6",
        accepted, {"", "", "", "imgeye1"}, "---1");
    row("practice: slot after a page switch decides by name", "practice", "", "imgeye1", 3, "Image4",
        accepted, {"", "imgeye1", "", ""}, "-1--");
    row("practice: on a tab", "practice", "", "imgHead2", 0, "PageControl1@20,8", refused, kEmptyBoard,
        "----");
    row("practice: on the strip right of the tabs", "practice", "", "imgHead2", 0, "PageControl1@400,8",
        refused, kEmptyBoard, "----");
    row("practice: on the page between pictures", "practice", "", "imgHead2", 0, "TabSheet1@220,50", refused,
        kEmptyBoard, "----");
    row("practice: on the board's top left edge", "practice", "", "imgnose0", 0, "Panel1@0,0", refused,
        kEmptyBoard, "----");
    row("practice: on the board's bottom right edge", "practice", "", "imgnose0", 0, "Panel1@210,218",
        refused, kEmptyBoard, "----");
    row("practice: on the button", "practice", "", "imgeye0", 0, "btnQuit", refused, kEmptyBoard, "----");
    row("practice: on the window's background", "practice", "", "imgeye0", 0, "@100,320", refused,
        kEmptyBoard, "----");

    row("game: click records the digit", "game", "", "imghead3", 0, "imghead3", accepted,
        {"imghead3", "", "", ""}, "3---");
    row("game: mouth on the head slot", "game", "", "imgMouse5", 0, "Image1", accepted,
        {"", "", "", "imgMouse5"}, "---5");
    row("game: last eye placed counts", "game", "imgeye0", "imgeye7", 0, "Image3", accepted,
        {"", "imgeye7", "", ""}, "-7--");
    row("game: picture of another page records for its page", "game", "", "imgnose2", 1, "imghead7", accepted,
        {"imgnose2", "", "", ""}, "2---");
    row("game: on a tab, accepted and ignored", "game", "", "imghead2", 0, "PageControl1@20,8", accepted,
        kEmptyBoard, "----");
    row("game: on the page between pictures", "game", "", "imghead2", 0, "TabSheet1@220,50", refused,
        kEmptyBoard, "----");
    row("game: on the board's edge", "game", "", "imgnose0", 0, "Panel2@0,0", refused, kEmptyBoard, "----");
}

void PaletteBoardTest::drop()
{
    QFETCH(QString, variant);
    QFETCH(QString, before);
    QFETCH(QString, source);
    QFETCH(int, pageDuringDrag);
    QFETCH(QString, target);
    QFETCH(Qt::CursorShape, pointer);
    QFETCH(QStringList, board);
    QFETCH(QString, digits);

    const auto window = Open(variant);
    const TForm& form = *window->form;
    if (!before.isEmpty())
        ClickPicture(*window, before);

    TControl& dragged = Control(*window, source);
    ShowPageOf(dragged);
    Drag::Press(form, Drag::CentreOf(dragged));
    QCOMPARE(Drag::Pointer(), Qt::DragMoveCursor);  // the drag starts with the press
    if (pageDuringDrag > 0)
        window->palette->PageControl()->SetActivePage(window->palette->Page(kAllKinds[pageDuringDrag - 1]));

    const auto [at, control] = Spot(*window, target);
    QCOMPARE(Drag::ControlAt(form, at), control);  // the point really lies on the control named
    Drag::MoveTo(form, at);
    QCOMPARE(Drag::Pointer(), pointer);
    Drag::Release(form, at);
    QCOMPARE(Drag::Pointer(), Qt::ArrowCursor);

    QCOMPARE(Board(*window), board);
    QCOMPARE(window->digits(), digits);
}

void PaletteBoardTest::tapPlacesPart()
{
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    const auto window = Open("practice");
    TControl& picture = Control(*window, "imgnose6");
    ShowPageOf(picture);
    QWindow* screenWindow = Drag::WindowOf(*window->form);
    const QPoint at = Drag::CentreOf(picture);

    QTest::touchEvent(screenWindow, touchScreen).press(0, at, screenWindow);
    QTest::touchEvent(screenWindow, touchScreen).release(0, at, screenWindow);

    QCOMPARE(Board(*window), (QStringList{"", "", "imgnose6", ""}));
    QCOMPARE(Drag::Pointer(), Qt::ArrowCursor);
}

void PaletteBoardTest::windowClosedMidDragEndsTheDrag()
{
    auto closed = Open("practice");
    Drag::Press(*closed->form, Drag::CentreOf(Control(*closed, "imgHead1")));
    closed.reset();
    QCOMPARE(Drag::Pointer(), Qt::ArrowCursor);

    const auto window = Open("practice");
    ClickPicture(*window, "imgHead4");
    QCOMPARE(Board(*window), (QStringList{"imgHead4", "", "", ""}));
}

void PaletteBoardTest::boardPixels_data()
{
    QTest::addColumn<QStringList>("parts");
    // The overlapping rows of these parts differ, so a wrong stacking would show.
    QTest::newRow("whole face") << QStringList{"imgHead3", "imgeye5", "imgnose1", "imgmouse6"};
    // Nothing covers the head's lowest rows, so the two that the slot cuts off would show.
    QTest::newRow("head alone") << QStringList{"imgHead3", "", "", ""};
    QTest::newRow("empty board") << QStringList{"", "", "", ""};
}

void PaletteBoardTest::boardPixels()
{
    QFETCH(QStringList, parts);
    const auto window = Open("practice");
    std::array<QImage, kKindCount> pictures;
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (!parts[static_cast<int>(i)].isEmpty()) {
            ClickPicture(*window, parts[static_cast<int>(i)]);
            pictures[i] =
                ImageOf(dynamic_cast<TImage&>(Control(*window, parts[static_cast<int>(i)])).Picture());
        }
    if (!pictures[0].isNull())
        QVERIFY(!Pixels::FirstNotOf(pictures[0], Qt::white, QRect(0, 87, pictures[0].width(), 2)).isEmpty());
    if (!pictures[1].isNull()) {
        QVERIFY(RowsDiffer(pictures[0], 85, pictures[1], 0, 2));
        QVERIFY(RowsDiffer(pictures[1], 44, pictures[2], 0, 2));
        QVERIFY(RowsDiffer(pictures[2], 33, pictures[3], 0, 3));
    }

    QCOMPARE(Pixels::FirstDifference(Pixels::Grab(*window->palette->Board()), ExpectedBoard(pictures)),
             QString());
}

void PaletteBoardTest::clearBoardRepaintsEachSlotAtOnce()
{
    const auto window = Open("game");
    for (const char* part : {"imghead1", "imgeye2", "imgnose3", "imgMouse4"})
        ClickPicture(*window, part);
    QCOMPARE(Board(*window), (QStringList{"imghead1", "imgeye2", "imgnose3", "imgMouse4"}));
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(*window->form)));

    // Counts the paints a slot gets while the board is cleared, before any event is handled.
    class PaintCounter : public QObject {
    public:
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    };
    std::array<PaintCounter, kKindCount> counters;
    for (const PartKind kind : kAllKinds)
        WidgetOf(*window->palette->Slot(kind))->installEventFilter(&counters[IndexOf(kind)]);

    window->palette->ClearBoard();

    for (const PartKind kind : kAllKinds) {
        WidgetOf(*window->palette->Slot(kind))->removeEventFilter(&counters[IndexOf(kind)]);
        QVERIFY2(counters[IndexOf(kind)].paints > 0, "a slot was not repainted at once");
    }
    QCOMPARE(Board(*window), kEmptyBoard);
    QCOMPARE(Pixels::FirstDifference(Pixels::Grab(*window->palette->Board()), ExpectedBoard({})), QString());
}

QTEST_MAIN(PaletteBoardTest)
#include "PaletteBoardTest.moc"

// The caption bar the program draws on a compositor that leaves it to the program: only the boxes
// the window has, each doing what its sign says when pressed and released on it, the caption in
// the middle of the window and never under a box.

#include <QtTest>

#include <QWidget>
#include <memory>

#include "platform/internal/DrawnCaptionBar.h"
#include "tests/support/Application.h"
#include "tests/support/Pixels.h"

namespace {

constexpr int kBarHeight = 30;
constexpr int kBox = 22;
constexpr int kGap = 4;
const QColor kBar(0xDC, 0xDC, 0xDC);

constexpr Qt::WindowFlags kBase = Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kClose = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The place of the box counted from the right: 0 the close box's, 1 the minimise box's.
QRect BoxPlace(const QWidget& window, int fromRight)
{
    return {window.width() - (fromRight + 1) * (kBox + kGap), (kBarHeight - kBox) / 2, kBox, kBox};
}

bool HasMark(const QImage& image, const QRect& area)
{
    return Pixels::Find(image.copy(area),
                        [](const QColor& c, QPoint) { return Pixels::Distance(c, kBar) > 40; })
        .has_value();
}

// The columns of the bar with dark ink in them, first and last; the caption's where no box is.
std::pair<int, int> InkColumns(const QImage& image, int left, int right)
{
    int first = -1;
    int last = -1;
    for (int x = left; x < right; ++x)
        for (int y = 4; y < kBarHeight - 4; ++y)
            if (image.pixelColor(x, y).lightness() < 100) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

class Window {
public:
    Window(Qt::WindowFlags flags, const QString& caption) : widget_(std::make_unique<QWidget>(nullptr, flags))
    {
        widget_->setWindowTitle(caption);
        widget_->setFixedSize(300, 120);
        DrawnCaptionBar::Add(*widget_);
        widget_->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget_.get()));
    }

    QWidget& operator*() const { return *widget_; }
    QWidget* operator->() const { return widget_.get(); }

    QWidget& Bar() const { return *widget_->findChild<QWidget*>(QStringLiteral("pipo-caption-bar")); }

    void Click(QPoint pressAt, QPoint releaseAt) const
    {
        QTest::mousePress(&Bar(), Qt::LeftButton, {}, pressAt);
        QTest::mouseRelease(&Bar(), Qt::LeftButton, {}, releaseAt);
    }

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace

class CaptionBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app_ = StartApplication(); }
    void cleanupTestCase() { app_.reset(); }

    void onlyTheBoxesTheWindowHas_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<int>("boxes");
        QTest::newRow("close and minimise") << (kBase | kClose | Qt::WindowMinimizeButtonHint) << 2;
        QTest::newRow("close alone") << (kBase | kClose) << 1;
        QTest::newRow("no box") << kBase << 0;
        QTest::newRow("maximise asked for") << (kBase | kClose | Qt::WindowMaximizeButtonHint) << 1;
    }

    void onlyTheBoxesTheWindowHas()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(int, boxes);
        const Window window(flags, "まど");
        const QImage shown = Pixels::Grab(*window);
        for (int place = 0; place < 3; ++place)
            QCOMPARE(HasMark(shown, BoxPlace(*window, place)), place < boxes);
        // the edge around the window and below the bar
        QCOMPARE(shown.pixelColor(0, 60), shown.pixelColor(window->width() - 1, 60));
        QVERIFY(Pixels::Distance(shown.pixelColor(0, 60), window->palette().color(QPalette::Window)) > 20);
    }

    void boxesActOnReleaseOverThemselves()
    {
        const Window window(kBase | kClose | Qt::WindowMinimizeButtonHint, "まど");
        const QPoint close = BoxPlace(*window, 0).center();
        const QPoint minimise = BoxPlace(*window, 1).center();
        window.Click(close, QPoint(40, 15));  // slid off the box before letting go
        window.Click(minimise, close);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        window.Click(minimise, minimise);
        QVERIFY(window->isMinimized());
        window->showNormal();
        window.Click(close, close);
        QVERIFY(!window->isVisible());
    }

    void captionInTheMiddleAndClearOfTheBoxes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "ピポ吉" << true;
        QTest::newRow("too long for the bar") << QString("図形記憶ゲーム「ピポ吉」").repeated(3) << false;
    }

    void captionInTheMiddleAndClearOfTheBoxes()
    {
        QFETCH(QString, caption);
        QFETCH(bool, whole);
        const Window window(kBase | kClose | Qt::WindowMinimizeButtonHint, caption);
        const QImage shown = Pixels::Grab(*window);
        const int boxesLeft = BoxPlace(*window, 1).left();
        const auto [first, last] = InkColumns(shown, kGap, boxesLeft);
        QVERIFY(first >= kGap);
        QVERIFY2(last < boxesLeft - kGap / 2, qPrintable(QString("ink to column %1").arg(last)));
        if (whole)
            QVERIFY(std::abs((first + last) / 2 - window->width() / 2) <= 2);
    }

private:
    std::unique_ptr<TApplication> app_;
};

QTEST_APPLESS_MAIN(CaptionBarTest)
#include "CaptionBarTest.moc"

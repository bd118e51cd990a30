// The title window as the child uses it: About visits by double-click, the title window blocked
// while a modal window is open, the focus on the one button, and the ways the program ends.

#include <QtTest>

#include <QScreen>

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Modal.h"

namespace {

QWidget& TitleWindow() { return *WidgetOf(*Form1); }
QWidget& AboutWindow() { return *WidgetOf(*Form4); }

// The whole window, frame and all, as the child sees it.
bool CentredOnScreen(const QWidget& window)
{
    const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
    return offset.manhattanLength() <= 1;
}

// What a modal window looked like while it was up.
struct Visit {
    QWidget* window = nullptr;
    bool centred = false;
    QWidget* focus = nullptr;
};

Visit Look(QWidget& modal) { return {&modal, CentredOnScreen(modal), QApplication::focusWidget()}; }

// Counts the paints a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// Ends the message loop with an error after ten seconds, so a loop that never ends fails, not hangs.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        timer_.start(10000);
    }
    bool stuck = false;

private:
    QTimer timer_;
};

enum class Way { Enter, Space, Click, CloseBox };

// Ends a window's visit the way the child would; the focus decides where a key goes.
void End(QWidget& window, TButton& button, Way way)
{
    switch (way) {
        case Way::Enter:
            return PressKey(window, Qt::Key_Return);
        case Way::Space:
            return PressKey(window, Qt::Key_Space);
        case Way::Click:
            return ClickOn(*WidgetOf(button));
        case Way::CloseBox:
            window.close();
            return;
    }
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class TitleWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void titleWindowOpensCentredWithFocusOnQuit();
    void singleClickOnPictureOpensNothing();
    void everyDoubleClickShowsTheSameAboutWindow();
    void titleWindowIgnoresInputDuringAboutVisit();
    void programEnds_data();
    void programEnds();
    void workAfterShownWaitsForTheFirstPaint();

private:
    std::unique_ptr<TApplication> app_;
};

void TitleWindowTest::initTestCase()
{
    app_ = StartApplication();
    app_->CreateForm(Form1);  // as the program starts: the About window is built on its first visit
}

void TitleWindowTest::init()
{
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(&TitleWindow()));
}

void TitleWindowTest::cleanupTestCase() { app_.reset(); }

void TitleWindowTest::titleWindowOpensCentredWithFocusOnQuit()
{
    QVERIFY(CentredOnScreen(TitleWindow()));
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*Form1->btnQuit));
}

void TitleWindowTest::singleClickOnPictureOpensNothing()
{
    NextModal unexpected([](QWidget& modal) { modal.close(); });
    ClickOn(*WidgetOf(*Form1->Image1));
    QVERIFY(!unexpected.Seen());
    QCOMPARE(Form4, nullptr);
}

// Each visit ends a different way; the title window has the keyboard again afterwards. The window
// built on the first visit is the one every later visit shows.
void TitleWindowTest::everyDoubleClickShowsTheSameAboutWindow()
{
    QWidget* firstShown = nullptr;
    for (Way way : {Way::Enter, Way::Space, Way::Click}) {
        if (firstShown)
            firstShown->move(0, 0);  // each visit must centre it anew
        Visit seen;
        NextModal visit([&](QWidget& modal) {
            seen = Look(modal);
            End(modal, *Form4->btnOk, way);
        });
        DoubleClickOn(*WidgetOf(*Form1->Image1));
        QVERIFY(visit.Seen());
        QCOMPARE(seen.window, &AboutWindow());
        if (!firstShown)
            firstShown = seen.window;
        QCOMPARE(seen.window, firstShown);
        QVERIFY(seen.centred);
        QCOMPARE(seen.focus, WidgetOf(*Form4->btnOk));
        QVERIFY(!AboutWindow().isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&TitleWindow()));  // the keyboard is back with the title window
        QCOMPARE(QApplication::focusWidget(), WidgetOf(*Form1->btnQuit));
    }
}

// Every kind of input that would act on the title window: end the program, open another visit.
void TitleWindowTest::titleWindowIgnoresInputDuringAboutVisit()
{
    int secondVisits = 0;
    bool titleStayed = false;
    NextModal visit([&](QWidget& modal) {
        NextModal second([&](QWidget& other) {
            ++secondVisits;
            other.close();
        });
        DoubleClickOn(*WidgetOf(*Form1->Image1));
        ClickOn(*WidgetOf(*Form1->btnQuit));
        PressKey(TitleWindow(), Qt::Key_Return);
        titleStayed = TitleWindow().isVisible();
        PressKey(modal, Qt::Key_Return);
    });
    DoubleClickOn(*WidgetOf(*Form1->Image1));
    QVERIFY(visit.Seen());
    QCOMPARE(secondVisits, 0);
    QVERIFY(titleStayed);
    QVERIFY(TitleWindow().isVisible());
    QVERIFY(!AboutWindow().isVisible());
}

void TitleWindowTest::programEnds_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Enter") << Way::Enter;
    QTest::newRow("space bar") << Way::Space;
    QTest::newRow("click on 終了") << Way::Click;
    QTest::newRow("close box") << Way::CloseBox;
}

// The message loop runs for real and must return; a loop that never ends fails, not hangs.
void TitleWindowTest::programEnds()
{
    QFETCH(Way, way);
    const Watchdog watchdog;
    QTimer::singleShot(0, [&] { End(TitleWindow(), *Form1->btnQuit, way); });
    Application->Run();
    QVERIFY2(!watchdog.stuck, "the message loop did not end");
    QVERIFY(!TitleWindow().isVisible());
}

// Work handed over for after the start runs once the main window has been drawn, never before,
// piece by piece in the order given, each in a turn of the loop of its own so that whatever
// came meanwhile (here, a call queued by the first piece) goes between; and once only however
// often the loop runs.
void TitleWindowTest::workAfterShownWaitsForTheFirstPaint()
{
    TitleWindow().hide();
    const PaintCount paints(TitleWindow());
    std::vector<std::string> done;
    Application->AfterMainFormShown([&] {
        done.push_back("first after " + std::to_string(paints.count) + " paint");
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { done.push_back("meanwhile"); }, Qt::QueuedConnection);
    });
    Application->AfterMainFormShown([&] { done.push_back("second"); });
    Application->AfterMainFormShown([&] {
        done.push_back("third");
        Form1->Close();
    });
    const Watchdog watchdog;
    Application->Run();
    QVERIFY2(!watchdog.stuck, "the work never ran to its end");
    const std::vector<std::string> expected{"first after 1 paint", "meanwhile", "second", "third"};
    QCOMPARE(done, expected);

    QTimer::singleShot(0, [] { Form1->Close(); });
    Application->Run();
    QCOMPARE(done.size(), expected.size());
}

QTEST_MAIN(TitleWindowTest)
#include "TitleWindowTest.moc"

// The practice window: its frame and every control as built, checked against the layout written
// out here, and visited from the title window the way the child does it, by mouse and keyboard.

#include <QtTest>

#include <QFontInfo>
#include <QPointer>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "app/Unit1.h"
#include "parts/PartPicture.h"
#include "platform/internal/Native.h"
#include "practice/Unit2.h"
#include "tests/support/Application.h"
#include "tests/support/Controls.h"
#include "tests/support/Drag.h"
#include "tests/support/Modal.h"
#include "tests/support/Pixels.h"

namespace {

// One row of the expected layout, fed to controls(). A null rect skips the geometry check and 0
// font pixels skips the font checks, but tabOrder is always compared: a control left at -1 must
// report -1 from TabOrder().
struct ExpectedControl {
    ControlKind kind = ControlKind::Image;
    QString parent;  // empty: the window
    QRect bounds;    // null: placed by its page control
    QString caption;
    int fontPixels = 0;  // 0: not looked at
    int tabOrder = -1;
};

// Returns the name of the control the layout treats as the parent. For most controls this is the
// control behind the widget's Qt parent, but a tab sheet is reported under its page control
// instead. The result is an empty string when ControlOf finds no control, which is what the rows
// use for controls placed directly on the window.
QString ParentOf(TControl& control)
{
    const TControl* parent = ControlOf(WidgetOf(control)->parentWidget());
    if (auto* page = dynamic_cast<const TTabSheet*>(&control))
        parent = &page->PageControl();
    return parent ? QString::fromStdString(parent->Name()) : QString();
}

// Where the palette pictures stand on their pages, as digit rows of (head, eye, nose, mouth).
constexpr int kPicturePlaces[kVariantCount][kKindCount][2] = {
    {{8, 8}, {8, 32}, {8, 40}, {8, 24}},               // 0
    {{232, 8}, {232, 32}, {232, 40}, {232, 24}},       // 1
    {{8, 104}, {8, 128}, {8, 136}, {8, 120}},          // 2
    {{232, 104}, {232, 128}, {232, 136}, {232, 120}},  // 3
    {{8, 200}, {8, 224}, {8, 224}, {8, 216}},          // 4
    {{232, 200}, {232, 224}, {232, 224}, {232, 216}},  // 5
    {{8, 296}, {8, 320}, {8, 312}, {8, 312}},          // 6
    {{232, 296}, {232, 320}, {232, 312}, {232, 312}},  // 7
};
// Name stems in kind order; controls_data appends the digit, so kind 2 with digit 5 becomes
// imgnose5.
constexpr const char* kPictureStems[kKindCount] = {"imgHead", "imgeye", "imgnose", "imgmouse"};

// Finds the form through the first QTabWidget in the modal window. The reference dynamic_cast
// throws std::bad_cast, rather than giving null, if that form is not a TForm2.
TForm2& PracticeWindowOf(QWidget& modal)
{
    return dynamic_cast<TForm2&>(ControlOf(modal.findChild<QTabWidget*>())->Form());
}

// Page captions in page order, so that one QCOMPARE checks both the texts and their order.
QStringList TabCaptions(const TForm2& form)
{
    QStringList captions;
    for (int i = 0; i < form.PageControl1->PageCount(); ++i)
        captions << QString::fromStdString(form.PageControl1->Pages(i)->Caption());
    return captions;
}

// The board is empty only if all four slots hold no picture and a grab of Panel1 shows nothing but
// white. The rect inset by one pixel on each side leaves the panel's outermost pixel ring out of
// that check.
bool BoardEmpty(const TForm2& form)
{
    for (const TImage* slot : {form.Image1, form.Image2, form.Image3, form.Image4})
        if (!slot->Picture().Empty())
            return false;
    const QImage board = Pixels::Grab(*form.Panel1);
    return Pixels::FirstNotOf(board, Qt::white, board.rect().adjusted(1, 1, -1, -1)).isEmpty();
}

// What every opening shows, whatever an earlier visit built.
void CheckOpening(TForm2& form)
{
    QCOMPARE(TabCaptions(form), (QStringList{"かお", "め", "はな", "くち"}));
    // The first page must be active again even when the previous visit's BuildFace left the fourth
    // page showing.
    QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet1);
    QVERIFY(BoardEmpty(form));
}

void ClickTab(const TForm2& form, int index)
{
    // tabRect is in tab-bar coordinates, so its centre is mapped into the form's widget before the
    // click is sent to the window.
    const QTabBar* tabs = WidgetOf(*form.PageControl1)->findChild<QTabBar*>();
    QTest::mouseClick(Drag::WindowOf(form), Qt::LeftButton, {},
                      tabs->mapTo(WidgetOf(form), tabs->tabRect(index).center()));
}

// The child switches pages with the tabs and clicks parts.
void BuildFace(TForm2& form)
{
    // Tab 1 is the eye page and tab 3 the mouth page. The clicked pictures must land in Image2 and
    // Image4, and the next visit's CheckOpening must find both cleared again.
    ClickTab(form, 1);
    QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet2);
    Drag::Click(*form.Find<TImage>("imgeye3"));
    ClickTab(form, 3);
    QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet4);
    Drag::Click(*form.Find<TImage>("imgmouse1"));
    QVERIFY(!form.Image2->Picture().Empty());
    QVERIFY(!form.Image4->Picture().Empty());
}

// The two ways visitEnds closes the practice window: the おわり button, or a close of the window
// itself.
enum class Way { Quit, CloseBox };

}  // namespace

// Both types travel through QTest data columns, which need them declared as metatypes.
Q_DECLARE_METATYPE(ExpectedControl)
Q_DECLARE_METATYPE(Way)

class PracticeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frame();
    void controls_data();
    void controls();
    void everyVisitStartsFresh();
    void everyVisitOpensCentred();
    void visitEnds_data();
    void visitEnds();
    void keyboardOnOpening();

private:
    // Opens the practice window from the title window and runs the action on it while it is shown.
    // Returns whether the action ended the visit and the window is gone afterwards.
    bool Visit(const std::function<void(TForm2&)>& action);

    std::unique_ptr<TApplication> app_;
    std::unique_ptr<TForm2> built_;
};

// Starts the application with the title window shown and builds one practice window of the test's
// own, for frame() and controls() to inspect. Each visit opens its own window from the title
// window.
void PracticeWindowTest::initTestCase()
{
    app_ = StartApplication();
    app_->CreateForm(Form1);
    Form1->Show();
    built_ = NewForm<TForm2>(nullptr);
    built_->Show();
}

void PracticeWindowTest::cleanupTestCase()
{
    // The form is released first, while the application it was built under still exists.
    built_.reset();
    app_.reset();
}

void PracticeWindowTest::frame()
{
    QWidget& window = *WidgetOf(*built_);
    QCOMPARE(window.windowTitle(), QString("れんしゅうモード"));
    QCOMPARE(window.size(), QSize(697, 443));
    // Equal minimum and maximum sizes pin the window at 697 by 443, so it cannot be resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    // (100, 320) lies on bare window background: left of the page control at x 232, below the
    // board, which ends at y 258, and above おわり at y 392.
    QCOMPARE(Pixels::Grab(window).pixelColor(100, 320), QApplication::palette().color(QPalette::Button));
    QCOMPARE(QFontInfo(window.font()).family(), QString("IPAPGothic"));
    QCOMPARE(QFontInfo(window.font()).pixelSize(), 12);

    QStringList windowLevel;
    // Only controls whose widget sits directly on the window are collected, in Controls() order,
    // so the comparison fixes their order too.
    for (const auto& control : built_->Controls())
        if (WidgetOf(*control)->parentWidget() == &window)
            windowLevel << QString::fromStdString(control->Name());
    QCOMPARE(windowLevel, (QStringList{"PageControl1", "Panel1", "btnQuit"}));
}

// Each row is tagged with the control's name, which controls() uses to look the control up. Tab
// sheets get a null rect because their page control places them, and the images leave caption,
// font and tab order at the defaults.
void PracticeWindowTest::controls_data()
{
    QTest::addColumn<ExpectedControl>("expected");
    const auto row = [](const QString& name, const ExpectedControl& expected) {
        QTest::newRow(name.toUtf8()) << expected;
    };
    row("PageControl1", {ControlKind::PageControl, "", {232, 16, 457, 417}, "", 12, 0});
    const QStringList captions{"かお", "め", "はな", "くち"};
    for (int page = 0; page < 4; ++page)
        row(QString("TabSheet%1").arg(page + 1), {ControlKind::TabSheet, "PageControl1", {}, captions[page]});
    row("Panel1", {ControlKind::Panel, "", {8, 40, 211, 219}, "", 0, 1});
    row("Image1", {ControlKind::Image, "Panel1", {1, 1, 209, 87}});
    row("Image2", {ControlKind::Image, "Panel1", {1, 86, 209, 46}});
    row("Image3", {ControlKind::Image, "Panel1", {1, 130, 209, 36}});
    row("Image4", {ControlKind::Image, "Panel1", {1, 163, 209, 55}});
    row("btnQuit", {ControlKind::Button, "", {48, 392, 121, 33}, "おわり", 16, 2});
    for (int kind = 0; kind < 4; ++kind)
        for (int digit = 0; digit < kVariantCount; ++digit) {
            // For kind 1 and digit 3 this gives the row imgeye3 on TabSheet2 at (232, 128), sized
            // by kPartPictureSizes[1].
            const auto [left, top] = kPicturePlaces[digit][kind];
            const PictureSize size = kPartPictureSizes[static_cast<std::size_t>(kind)];
            row(kPictureStems[kind] + QString::number(digit), {ControlKind::Image,
                                                               QString("TabSheet%1").arg(kind + 1),
                                                               {left, top, size.width, size.height}});
        }
}

void PracticeWindowTest::controls()
{
    QFETCH(ExpectedControl, expected);
    // The data tag doubles as the control name, so a misspelt tag fails here rather than at a
    // later comparison.
    TControl* control = built_->FindControl(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(KindOf(*control), expected.kind);
    QCOMPARE(ParentOf(*control), expected.parent);
    if (!expected.bounds.isNull())
        QCOMPARE(WidgetOf(*control)->geometry(), expected.bounds);
    QCOMPARE(CaptionOf(*control), expected.caption);
    if (expected.fontPixels > 0) {
        QCOMPARE(QFontInfo(WidgetOf(*control)->font()).family(), QString("IPAPGothic"));
        QCOMPARE(QFontInfo(WidgetOf(*control)->font()).pixelSize(), expected.fontPixels);
        QVERIFY(!QFontInfo(WidgetOf(*control)->font()).bold());
    }
    QCOMPARE(control->TabOrder(), expected.tabOrder);
}

bool PracticeWindowTest::Visit(const std::function<void(TForm2&)>& action)
{
    QPointer<QWidget> shown;
    bool endedByAction = false;
    NextModal visit([&](QWidget& modal) {
        shown = &modal;
        TForm2& form = PracticeWindowOf(modal);
        action(form);
        // A ModalResult other than mrNone shows that the action itself ended the modal visit.
        endedByAction = form.ModalResult() != mrNone;
        if (!endedByAction)
            form.Close();  // a failed check must not leave the test waiting on an open window
    });
    ClickOn(*WidgetOf(*Form1->SpeedButton1));
    // shown is also null if no modal window ever appeared, since it starts null. Seen() and
    // endedByAction are needed to rule that case out, so only a window that opened, was ended by
    // the action and was then destroyed counts.
    return visit.Seen() && endedByAction && shown.isNull();
}

void PracticeWindowTest::everyVisitStartsFresh()
{
    // Two visits in a row: the second visit's CheckOpening sees whatever the first visit built, so
    // a reused window or an uncleared board fails it.
    for (int visit = 1; visit <= 2; ++visit) {
        const bool gone = Visit([](TForm2& form) {
            CheckOpening(form);
            BuildFace(form);
            ClickOn(*WidgetOf(*form.btnQuit));
        });
        QVERIFY2(gone, "the visit did not open and end a window of its own");
    }
}

// A new window for each visit, so each one is shown for the first time.
void PracticeWindowTest::everyVisitOpensCentred()
{
    for (int visit = 1; visit <= 2; ++visit) {
        QPoint offCentre;
        const bool gone = Visit([&](TForm2& form) {
            const QWidget& window = *WidgetOf(form);
            // Offset of the frame's centre from the screen's centre. A Manhattan length of at most
            // 1 lets (1, 0) pass but fails (1, 1).
            offCentre = window.frameGeometry().center() - window.screen()->geometry().center();
            ClickOn(*WidgetOf(*form.btnQuit));
        });
        QVERIFY(gone);
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QString("%1, %2 pixels off the centre").arg(offCentre.x()).arg(offCentre.y())));
    }
}

void PracticeWindowTest::visitEnds_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("おわり") << Way::Quit;
    QTest::newRow("close box") << Way::CloseBox;
}

void PracticeWindowTest::visitEnds()
{
    QFETCH(Way, way);
    const bool gone = Visit([way](TForm2& form) {
        if (way == Way::Quit)
            ClickOn(*WidgetOf(*form.btnQuit));
        else
            WidgetOf(form)->close();
    });
    QVERIFY(gone);
    // Whichever way the visit ends, the title window must still be visible afterwards.
    QVERIFY(WidgetOf(*Form1)->isVisible());
}

// The focus starts on the tab row: the arrow keys switch pages and Enter does nothing; only
// once the focus has moved onto "おわり" does Enter end the visit.
void PracticeWindowTest::keyboardOnOpening()
{
    const bool gone = Visit([](TForm2& form) {
        QWidget& window = *WidgetOf(form);
        QCOMPARE(ControlOf(QApplication::focusWidget()), form.PageControl1);
        PressKey(window, Qt::Key_Right);
        QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet2);
        PressKey(window, Qt::Key_Return);
        // Return on the tab row must leave the window modal, keep the page and place no part, as
        // the next two checks confirm.
        QVERIFY(form.IsModal());
        QCOMPARE(form.PageControl1->ActivePage(), form.TabSheet2);
        QVERIFY(form.Image1->Picture().Empty() && form.Image2->Picture().Empty());
        PressKey(window, Qt::Key_Tab);
        QCOMPARE(ControlOf(QApplication::focusWidget()), form.btnQuit);
        PressKey(window, Qt::Key_Return);
    });
    QVERIFY(gone);
}

QTEST_MAIN(PracticeWindowTest)
#include "PracticeWindowTest.moc"

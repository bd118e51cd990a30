// The title and About windows as built, checked against the layout written out here: frame, then
// every control.

#include <QtTest>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

#include "app/Credits.h"
#include "app/Unit1.h"
#include "app/Unit4.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Controls.h"
#include "tests/support/Pixels.h"

namespace {

// Expected at pixel (2, 2) of each grabbed window. No control in either window starts that close
// to the corner, so the pixel shows the background.
const QColor kWhite(255, 255, 255);
// Text colour for fonts whose red flag is set.
const QColor kRed(255, 0, 0);
// QFontInfo reports the family actually matched, so these families must be installed for the font
// comparisons to pass.
const QString kProportional = "IPAPGothic";
const QString kFixedPitch = "IPAGothic";

struct ExpectedFrame {
    // Read from Form1 or Form4 in frame_data, so it only holds a form once initTestCase has
    // created them.
    TForm* form = nullptr;
    QString caption;
    QSize clientSize;
    bool closeAndMinimize = false;  // otherwise no system menu at all, so no caption-bar buttons
    bool icon = false;
    QStringList controls;  // in creation order
};

// Data rows build this positionally, in the order family, pixel size, bold, red.
struct ExpectedFont {
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool red = false;  // otherwise the desktop's text colour
};

// A width or height of 0 means "fitted to the content": the text of a label, the picture of an image.
struct ExpectedControl {
    // Rows fill these fields positionally in declaration order, so reordering the fields shifts
    // the meaning of every row below.
    ControlKind kind = ControlKind::Label;
    QRect bounds;
    QString caption;
    // An empty family, as in the image rows, skips the font and colour checks.
    ExpectedFont font;
    // A value of -1 means the control must not take tab focus. A value of 0 or more is its
    // TabOrder and also requires Qt::TabFocus.
    int tabOrder = -1;
    // Compared only for TSpeedButton controls.
    bool flat = false;
    // Compared only for TButton controls.
    TModalResult modalResult = mrNone;
};

// The plain 12-pixel font expected on btnQuit, btnOk, Label4 and Label5.
const ExpectedFont kWindowFont{kProportional, 12, false};

void CheckFont(QWidget& widget, const ExpectedFont& expected, QPalette::ColorRole textRole)
{
    // QFontInfo describes the font that was actually resolved, not the one requested, so a
    // substituted family fails here.
    const QFontInfo info(widget.font());
    QCOMPARE(info.family(), expected.family);
    QCOMPARE(info.pixelSize(), expected.pixelSize);
    QCOMPARE(info.bold(), expected.bold);
    // The caller picks the role: WindowText for labels, ButtonText for buttons. When red is not
    // set, the expectation is the application palette's colour for that role.
    const QColor color = expected.red ? kRed : QApplication::palette().color(textRole);
    QCOMPARE(widget.palette().color(textRole), color);
    // Antialiased text holds some pixels close to its colour.
    QVERIFY2(Pixels::AnyNear(Pixels::Grab(widget), color, 20), "the text is not drawn in its colour");
}

void CheckBounds(TControl& control, const ExpectedControl& expected)
{
    QWidget& widget = *WidgetOf(control);
    QCOMPARE(widget.pos(), expected.bounds.topLeft());
    // An image is checked against its loaded picture and against the row. This ties the title
    // row's 139x121 to the picture file's own size.
    if (auto* image = dynamic_cast<TImage*>(&control)) {
        QVERIFY(!image->Picture().Empty());
        QCOMPARE(widget.size(), QSize(image->Picture().Width(), image->Picture().Height()));
        QCOMPARE(widget.size(), expected.bounds.size());
    } else if (expected.bounds.width() == 0) {  // a label sized to its text: none of it cut off
        const QFontMetrics metrics(widget.font());
        // Measured in the widget's own font. A label may be wider than its caption but never
        // narrower.
        QVERIFY2(widget.width() >= metrics.horizontalAdvance(expected.caption),
                 "label narrower than its text");
        // The height is only bounded from below, by the font's pixel size.
        QVERIFY2(widget.height() >= expected.font.pixelSize, "label lower than its font");
    } else {
        QCOMPARE(widget.size(), expected.bounds.size());
    }
}

void CheckControl(const TForm& form, const QString& name, const ExpectedControl& expected)
{
    // QVERIFY2 returns from this function on failure, so the dereference below never sees a null
    // control.
    TControl* control = form.FindControl(name.toStdString());
    QVERIFY2(control, "no such control");
    QWidget& widget = *WidgetOf(*control);
    QCOMPARE(KindOf(*control), expected.kind);
    CheckBounds(*control, expected);
    // A QCOMPARE failing inside CheckBounds only returns from that helper. This check stops the
    // remaining comparisons on a control that has already failed.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(CaptionOf(*control), expected.caption);
    if (!expected.font.family.isEmpty()) {
        const bool label = expected.kind == ControlKind::Label;
        // Labels draw their text with WindowText, buttons with ButtonText.
        CheckFont(widget, expected.font, label ? QPalette::WindowText : QPalette::ButtonText);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(control->TabOrder(), expected.tabOrder);
    // Tab focus must be present exactly when a tab order of 0 or more is expected.
    QCOMPARE(bool(widget.focusPolicy() & Qt::TabFocus), expected.tabOrder >= 0);
    if (auto* speedButton = dynamic_cast<TSpeedButton*>(control))
        QCOMPARE(speedButton->Flat(), expected.flat);
    if (auto* button = dynamic_cast<TButton*>(control))
        QCOMPARE(button->ModalResult(), expected.modalResult);
}

}  // namespace

// Both structs travel through QTest data columns, which requires registering them as metatypes.
Q_DECLARE_METATYPE(ExpectedFrame)
Q_DECLARE_METATYPE(ExpectedControl)

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void frame_data();
    void frame();
    void titleWindowControls_data();
    void titleWindowControls();
    void aboutWindowControls_data();
    void aboutWindowControls();

private:
    std::unique_ptr<TApplication> app_;
};

// QtTest calls each _data function after initTestCase, and those functions read Form1 and Form4.
// Creating and showing both forms here means every row sees visible windows with their geometry,
// flags and pixels in place.
void WindowLayoutTest::initTestCase()
{
    app_ = StartApplication();
    app_->CreateForm(Form1);
    app_->CreateForm(Form4);
    Form1->Show();
    Form4->Show();
}

void WindowLayoutTest::cleanupTestCase() { app_.reset(); }

void WindowLayoutTest::frame_data()
{
    QTest::addColumn<ExpectedFrame>("expected");
    // Title window: fixed at 342x230, close and minimize buttons, an icon, and six controls.
    QTest::newRow("title") << ExpectedFrame{
        .form = Form1,
        .caption = "図形記憶ゲーム「ピポ吉」",
        .clientSize = {342, 230},
        .closeAndMinimize = true,
        .icon = true,
        .controls = {"SpeedButton1", "SpeedButton2", "Image1", "Label1", "Label2", "btnQuit"},
    };
    // About window: 265x213, no system menu and no icon, and seven controls with Image1 first.
    QTest::newRow("about") << ExpectedFrame{
        .form = Form4,
        .caption = "「ピポ吉」について",
        .clientSize = {265, 213},
        .closeAndMinimize = false,
        .icon = false,
        .controls = {"Image1", "Label1", "Label2", "Label3", "Label4", "Label5", "btnOk"},
    };
}

void WindowLayoutTest::frame()
{
    QFETCH(ExpectedFrame, expected);
    QWidget& window = *WidgetOf(*expected.form);
    QCOMPARE(QString::fromStdString(expected.form->Caption()), expected.caption);
    QCOMPARE(window.windowTitle(), expected.caption);
    // Size, minimum and maximum all equal the client size, so the window cannot be resized.
    QCOMPARE(window.size(), expected.clientSize);
    QCOMPARE(window.minimumSize(), expected.clientSize);
    QCOMPARE(window.maximumSize(), expected.clientSize);
    QCOMPARE(Pixels::Grab(window).pixelColor(2, 2), kWhite);

    const Qt::WindowFlags flags = window.windowFlags();
    // All three flags follow the same field. Neither window may offer a maximize button.
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), expected.closeAndMinimize);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), expected.closeAndMinimize);
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.closeAndMinimize);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(!window.windowIcon().isNull(), expected.icon);

    QStringList names;
    // Compared as a list, so both the names and their creation order must match.
    for (const auto& control : expected.form->Controls())
        names << QString::fromStdString(control->Name());
    QCOMPARE(names, expected.controls);
}

void WindowLayoutTest::titleWindowControls_data()
{
    // Both speed buttons use 21-pixel bold type, are flat, and stay out of the tab chain (tabOrder
    // -1).
    const ExpectedFont modeButton{kProportional, 21, true};
    QTest::addColumn<ExpectedControl>("expected");
    // The row tag is the control's name, which titleWindowControls uses to look the control up.
    QTest::newRow("SpeedButton1") << ExpectedControl{
        ControlKind::SpeedButton, {8, 48, 169, 41}, "れんしゅう", modeButton, -1, true};
    QTest::newRow("SpeedButton2") << ExpectedControl{
        ControlKind::SpeedButton, {8, 104, 169, 41}, "ゲームスタート", modeButton, -1, true};
    // Image rows give only kind and bounds. The empty caption and font family skip the text
    // checks.
    QTest::newRow("Image1") << ExpectedControl{ControlKind::Image, {192, 48, 139, 121}};
    // Width and height 0 mean the label is fitted to its text, so it is only checked not to cut
    // the text off.
    QTest::newRow("Label1") << ExpectedControl{
        ControlKind::Label, {16, 160, 0, 0}, kCreditLine, {kProportional, 12, true}};
    QTest::newRow("Label2") << ExpectedControl{
        ControlKind::Label, {16, 8, 0, 0}, "図形記憶ゲーム「ピポ吉」", {kFixedPitch, 21, true, true}};
    // Only btnQuit is in the title window's tab chain, at order 0.
    QTest::newRow("btnQuit") << ExpectedControl{
        ControlKind::Button, {112, 192, 113, 25}, "終了", kWindowFont, 0};
}

void WindowLayoutTest::titleWindowControls()
{
    QFETCH(ExpectedControl, expected);
    // currentDataTag is the row name, which equals the control's Name in the form.
    CheckControl(*Form1, QTest::currentDataTag(), expected);
}

void WindowLayoutTest::aboutWindowControls_data()
{
    // Label1 and Label2 share this 19-pixel regular type.
    const ExpectedFont name{kProportional, 19, false};
    QTest::addColumn<ExpectedControl>("expected");
    QTest::newRow("Image1") << ExpectedControl{ControlKind::Image, {16, 16, 32, 32}};
    QTest::newRow("Label1") << ExpectedControl{ControlKind::Label, {88, 16, 0, 0}, "図形記憶ゲーム", name};
    QTest::newRow("Label2") << ExpectedControl{ControlKind::Label, {120, 40, 0, 0}, "「ピポ吉」", name};
    QTest::newRow("Label3") << ExpectedControl{
        ControlKind::Label, {56, 72, 0, 0}, kCreditLine, {kProportional, 12, true}};
    QTest::newRow("Label4") << ExpectedControl{ControlKind::Label, {16, 112, 0, 0}, kWebLine, kWindowFont};
    QTest::newRow("Label5") << ExpectedControl{ControlKind::Label, {72, 96, 0, 0}, kMailLine, kWindowFont};
    // The only row with a modal result other than mrNone. btnQuit keeps mrNone.
    QTest::newRow("btnOk") << ExpectedControl{
        ControlKind::Button, {88, 176, 81, 25}, "O K", kWindowFont, 0, false, mrOk};
}

void WindowLayoutTest::aboutWindowControls()
{
    QFETCH(ExpectedControl, expected);
    // Looked up by the row tag, as in the title window.
    CheckControl(*Form4, QTest::currentDataTag(), expected);
}

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"

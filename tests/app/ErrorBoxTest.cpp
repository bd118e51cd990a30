// An exception escaping an event handler is shown in the error box, and the program goes on:
// the window stays open and its controls still answer. The message boxes are laid out for what
// they hold: a box without an icon has its text and its OK button in the middle, the error box
// its icon; each is wide enough for a caption bar to show the caption, and answers Enter and Space.

#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Modal.h"
#include "tests/support/Pixels.h"

namespace {

const FormDescription kWindow{
    .Caption = "handlers that fail",
    .ClientWidth = 200,
    .ClientHeight = 120,
    .Color = clWhite,
    .Controls =
        {
            {.Name = "Button1",
             .Kind = ControlKind::Button,
             .Left = 8,
             .Top = 8,
             .Width = 80,
             .Height = 25,
             .Caption = "Button",
             .TabOrder = 0},
            {.Name = "SpeedButton1",
             .Kind = ControlKind::SpeedButton,
             .Left = 8,
             .Top = 48,
             .Width = 80,
             .Height = 25,
             .Caption = "Speed"},
            {.Name = "Image1", .Kind = ControlKind::Image, .Left = 120, .Top = 8, .Width = 64, .Height = 64},
        },
};

struct ErrorBox {
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QMessageBox::StandardButtons buttons;
};

// Notes what the box shows, then answers it with Enter, as the child would.
ErrorBox Read(QWidget& modal)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (!box) {
        modal.close();
        return {};
    }
    ErrorBox seen{box->windowTitle(), box->icon(), box->text(), box->standardButtons()};
    PressKey(modal, Qt::Key_Return);
    return seen;
}

// What a shown box looks like, in the box's own pixels.
struct BoxLayout {
    int width = 0;
    int inkLeft = -1, inkRight = -1;  // the text's (and the icon's) ink above the button
    int buttonCentre = -1;
    bool iconShown = false;
    QString caption;
};

BoxLayout Measure(QMessageBox& box)
{
    BoxLayout seen{.width = box.width(), .caption = box.windowTitle()};
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    seen.buttonCentre = ok->mapTo(&box, QPoint(0, 0)).x() + ok->width() / 2;
    seen.iconShown = !box.iconPixmap().isNull();
    const QImage pixels = Pixels::Grab(box);
    const QColor background = box.palette().color(QPalette::Window);
    const int aboveButton = ok->mapTo(&box, QPoint(0, 0)).y();
    for (int y = 0; y < aboveButton; ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (Pixels::Distance(pixels.pixelColor(x, y), background) > 60) {
                seen.inkLeft = seen.inkLeft < 0 ? x : std::min(seen.inkLeft, x);
                seen.inkRight = std::max(seen.inkRight, x);
            }
    return seen;
}

// A caption bar draws its caption beside the window's icon and up to three boxes, each about as
// wide as the bar is high; one that centres the caption keeps the boxes' room on either side.
int CaptionBarWidth(const QWidget& box, const QString& caption)
{
    QFont bold = box.font();
    bold.setBold(true);
    const int controls = 2 * 3 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(bold).horizontalAdvance(caption) + controls;
}

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failingHandlerShowsErrorBox_data();
    void failingHandlerShowsErrorBox();
    void boxIsLaidOutForItsContents_data();
    void boxIsLaidOutForItsContents();

private:
    std::unique_ptr<TApplication> app_;
};

void ErrorBoxTest::initTestCase() { app_ = StartApplication(); }

void ErrorBoxTest::cleanupTestCase() { app_.reset(); }

void ErrorBoxTest::failingHandlerShowsErrorBox_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("message");
    QTest::newRow("button click") << "Button1" << false << "boom";
    QTest::newRow("speed button click") << "SpeedButton1" << false << "ボタンが壊れました";
    QTest::newRow("picture double-click") << "Image1" << true << "絵が読めません";
}

void ErrorBoxTest::failingHandlerShowsErrorBox()
{
    QFETCH(QString, control);
    QFETCH(bool, doubleClick);
    QFETCH(QString, message);
    TForm window(nullptr, kWindow);
    TControl& target = *window.FindControl(control.toStdString());
    TNotifyEvent& event = doubleClick ? target.OnDblClick : target.OnClick;
    const auto act = [&] { doubleClick ? DoubleClickOn(*WidgetOf(target)) : ClickOn(*WidgetOf(target)); };
    event = [&](TObject*) { throw Exception(message.toStdString()); };
    window.Show();
    QVERIFY(QTest::qWaitForWindowActive(WidgetOf(window)));

    ErrorBox shown;
    NextModal box([&](QWidget& modal) { shown = Read(modal); });
    act();
    QVERIFY(box.Seen());
    QCOMPARE(shown.caption, QString("ピポ吉"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    int handled = 0;
    event = [&](TObject*) { ++handled; };
    act();
    QVERIFY(WidgetOf(window)->isVisible());
    QCOMPARE(handled, 1);
}

void ErrorBoxTest::boxIsLaidOutForItsContents_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::newRow("message, Enter") << false << "ゲームオーバー" << int(Qt::Key_Return);
    QTest::newRow("message, Space") << false << "ゲームオーバー" << int(Qt::Key_Space);
    QTest::newRow("short message") << false << "OK?" << int(Qt::Key_Return);
    QTest::newRow("error, Enter") << true << "絵が読めません" << int(Qt::Key_Return);
    QTest::newRow("error, Space") << true << "boom" << int(Qt::Key_Space);
}

void ErrorBoxTest::boxIsLaidOutForItsContents()
{
    QFETCH(bool, error);
    QFETCH(QString, text);
    QFETCH(int, key);
    BoxLayout seen;
    int needed = 0;
    NextModal box([&](QWidget& modal) {
        auto& messageBox = dynamic_cast<QMessageBox&>(modal);
        seen = Measure(messageBox);
        needed = CaptionBarWidth(modal, seen.caption);
        PressKey(modal, Qt::Key(key));  // the box must close, or NextModal fails
    });
    if (error)
        app_->ShowException(Exception(text.toStdString()));
    else
        app_->MessageBox(text.toStdString(), "ピポ吉");
    QVERIFY(box.Seen());

    QCOMPARE(seen.caption, QString("ピポ吉"));
    QVERIFY2(seen.width >= needed,
             qPrintable(QString("box %1 px wide, its caption needs %2").arg(seen.width).arg(needed)));
    QVERIFY(seen.inkLeft >= 0);
    QCOMPARE(seen.iconShown, error);
    if (error) {
        QVERIFY2(seen.inkLeft < seen.width / 4, "the error box's icon no longer stands at its left");
        return;
    }
    const auto offCentre = [&](int twiceTheCentre, const char* what) {
        return QString("%1 off the centre of a box %2 px wide by %3 px")
            .arg(what)
            .arg(seen.width)
            .arg((twiceTheCentre - seen.width) / 2.0)
            .toUtf8();
    };
    const int ink = seen.inkLeft + seen.inkRight + 1;  // twice the ink's centre
    QVERIFY2(std::abs(ink - seen.width) <= 4, offCentre(ink, "the text").constData());
    QVERIFY2(std::abs(2 * seen.buttonCentre - seen.width) <= 4,
             offCentre(2 * seen.buttonCentre, "OK").constData());
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"

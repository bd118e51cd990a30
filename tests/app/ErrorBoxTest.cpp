// An exception escaping an event handler is shown in the error box, and the program goes on:
// the window stays open and its controls still answer.

#include <QtTest>

#include <QMessageBox>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Modal.h"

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

}  // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failingHandlerShowsErrorBox_data();
    void failingHandlerShowsErrorBox();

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

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"

// A control disabled or hidden while it has the keyboard focus: a key pressed afterwards (held in
// the queue through a pause, say) presses no other button. The focus goes back to the first
// control in the tab order, as when the window opened, or, when that is a button, stays with the
// window, where keys do nothing.

#include <QtTest>

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Modal.h"

namespace {

ControlDescription Button(const std::string& name, int left, int tabOrder)
{
    return {.Name = name,
            .Kind = ControlKind::Button,
            .Left = left,
            .Top = 40,
            .Width = 60,
            .Height = 25,
            .Caption = name,
            .TabOrder = tabOrder};
}

// Three buttons in a row, "leaving" in the middle of the tab order; optionally a page control
// first in the tab order, as the practice and game windows have.
FormDescription Window(bool tabRowFirst)
{
    FormDescription window{.Caption = "フォーカス", .ClientWidth = 300, .ClientHeight = 200};
    if (tabRowFirst) {
        window.Controls.push_back({.Name = "PageControl1",
                                   .Kind = ControlKind::PageControl,
                                   .Left = 0,
                                   .Top = 80,
                                   .Width = 300,
                                   .Height = 120,
                                   .TabOrder = 0});
        window.Controls.push_back({.Name = "TabSheet1",
                                   .Kind = ControlKind::TabSheet,
                                   .Parent = "PageControl1",
                                   .Caption = "かお"});
    }
    window.Controls.push_back(Button("first", 10, 1));
    window.Controls.push_back(Button("leaving", 110, 2));
    window.Controls.push_back(Button("next", 210, 3));
    return window;
}

enum class Leave { Disabled, Hidden };

}  // namespace

Q_DECLARE_METATYPE(Leave)

class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app_ = StartApplication(); }
    void cleanupTestCase() { app_.reset(); }

    void keyAfterTheFocusedControlLeavesPressesNothing_data()
    {
        QTest::addColumn<bool>("tabRowFirst");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("focusAfter");  // the control, or empty for the window itself
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
            const char* keyName = key == Qt::Key_Return ? "enter" : "space";
            QTest::addRow("disabled, tab row first, %s", keyName)
                << true << Leave::Disabled << key << "PageControl1";
            QTest::addRow("hidden, tab row first, %s", keyName)
                << true << Leave::Hidden << key << "PageControl1";
            QTest::addRow("disabled, a button first, %s", keyName) << false << Leave::Disabled << key << "";
            QTest::addRow("hidden, a button first, %s", keyName) << false << Leave::Hidden << key << "";
        }
    }

    void keyAfterTheFocusedControlLeavesPressesNothing()
    {
        QFETCH(bool, tabRowFirst);
        QFETCH(Leave, leave);
        QFETCH(Qt::Key, key);
        QFETCH(QString, focusAfter);

        TForm form(nullptr, Window(tabRowFirst));
        std::vector<std::string> pressed;
        for (const char* name : {"first", "leaving", "next"})
            form.Find<TButton>(name)->OnClick = [&pressed, name](TObject*) { pressed.emplace_back(name); };
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(WidgetOf(form)));
        auto* leaving = form.Find<TButton>("leaving");
        ClickOn(*WidgetOf(*leaving));
        QCOMPARE(pressed, std::vector<std::string>{"leaving"});
        QCOMPARE(QApplication::focusWidget(), WidgetOf(*leaving));

        if (leave == Leave::Disabled)
            leaving->SetEnabled(false);
        else
            leaving->SetVisible(false);
        PressKey(*WidgetOf(form), key);

        QCOMPARE(pressed, std::vector<std::string>{"leaving"});
        QCOMPARE(ControlOf(QApplication::focusWidget()),
                 focusAfter.isEmpty() ? nullptr : form.FindControl(focusAfter.toStdString()));
    }

private:
    std::unique_ptr<TApplication> app_;
};

QTEST_MAIN(FocusTest)
#include "FocusTest.moc"

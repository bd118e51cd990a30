// A window whose description or control lookups do not fit together fails at construction, with
// a message naming the window and the control, instead of crashing later on a null control.

#include <QtTest>

#include <functional>
#include <stdexcept>

#include "platform/Form.h"
#include "platform/PageControl.h"
#include "tests/support/Application.h"

namespace {

// Shared descriptions that rows copy or change. Neither sets a Parent, so both sit directly on the
// window unless a row changes that.
const ControlDescription kButton{.Name = "btnOk", .Kind = ControlKind::Button, .Width = 80, .Height = 25};
const ControlDescription kPanel{.Name = "Panel1", .Kind = ControlKind::Panel, .Width = 100, .Height = 100};

// Builds a 200x120 window description around the given controls. Its caption opens every expected
// message, inside the corner brackets the messages show.
FormDescription Window(std::vector<ControlDescription> controls)
{
    return {.Caption = "壊れた窓", .ClientWidth = 200, .ClientHeight = 120, .Controls = std::move(controls)};
}

// The message of the std::logic_error the step throws, or "no error".
QString FailureOf(const std::function<void()>& step)
{
    // Only std::logic_error is turned into its message, and other exception types are not caught
    // here. A step that returns normally yields the "no error" sentinel, which cannot match a real
    // message because every real message starts with the caption.
    try {
        step();
    } catch (const std::logic_error& error) {
        return QString::fromUtf8(error.what());
    }
    return "no error";
}

}  // namespace

// Registering the type lets std::function<void()> be a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

class WindowFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // An application must exist before any row constructs a TForm.
    void initTestCase() { app_ = StartApplication(); }
    void cleanupTestCase() { app_.reset(); }

    void faults_data()
    {
        QTest::addColumn<std::function<void()>>("step");
        QTest::addColumn<QString>("message");

        // Panel9 appears nowhere in the description, so the button's parent lookup fails while the
        // window is being built.
        QTest::newRow("unknown parent") << std::function<void()>([] {
            ControlDescription orphan = kButton;
            orphan.Parent = "Panel9";
            TForm form(nullptr, Window({kPanel, orphan}));
        }) << "「壊れた窓」: control btnOk names an unknown parent Panel9";
        // The tab sheet's parent is a panel, so the message names the parent Panel1 rather than
        // the sheet.
        QTest::newRow("page outside a page control") << std::function<void()>([] {
            TForm form(
                nullptr,
                Window({kPanel, {.Name = "TabSheet1", .Kind = ControlKind::TabSheet, .Parent = "Panel1"}}));
        }) << "「壊れた窓」: control Panel1 is of another kind";
        // Construction succeeds here. Only the Find call for a name absent from the description
        // throws.
        QTest::newRow("lookup of a missing control") << std::function<void()>([] {
            TForm form(nullptr, Window({kButton}));
            form.Find<TButton>("btnQuit");
        }) << "「壊れた窓」: no control btnQuit";
        QTest::newRow("lookup of another kind") << std::function<void()>([] {
            TForm form(nullptr, Window({kButton}));
            form.Find<TPanel>("btnOk");
        }) << "「壊れた窓」: control btnOk is of another kind";
        // The description says button but the requested class is TImage, so Add rejects the
        // mismatch.
        QTest::newRow("control added as another kind") << std::function<void()>([] {
            TForm form(nullptr, Window({}));
            form.Add<TImage>(kButton);
        }) << "「壊れた窓」: control btnOk is of another kind";
        // Names and kinds here all agree and must throw nothing, which shows the other rows fail
        // for their own reason.
        QTest::newRow("description and lookups that fit") << std::function<void()>([] {
            TForm form(nullptr, Window({kPanel, kButton}));
            form.Find<TPanel>("Panel1");
            form.Find<TButton>("btnOk");
        }) << "no error";
    }

    void faults()
    {
        QFETCH(std::function<void()>, step);
        QFETCH(QString, message);
        // Each row's step runs inside FailureOf, so a step that throws nothing is compared as "no
        // error".
        QCOMPARE(FailureOf(step), message);
    }

private:
    std::unique_ptr<TApplication> app_;
};

QTEST_MAIN(WindowFaultsTest)
#include "WindowFaultsTest.moc"

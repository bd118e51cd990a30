// A failure inside a modal visit that escapes its message loop (a window system that runs out of
// memory, say) still ends the visit: the window is hidden and no longer modal, so its opener takes
// input again and the same window can be shown modally once more.

#include <QtTest>

#include <stdexcept>

#include "platform/Form.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Modal.h"

namespace {

const FormDescription kWindow{
    .Caption = "おとずれ",
    .ClientWidth = 200,
    .ClientHeight = 100,
    .Controls = {{.Name = "btnOk",
                  .Kind = ControlKind::Button,
                  .Left = 60,
                  .Top = 40,
                  .Width = 80,
                  .Height = 25,
                  .Caption = "O K",
                  .TabOrder = 0,
                  .ModalResult = mrOk}},
};

}  // namespace

class VisitEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app_ = StartApplication(); }
    void cleanupTestCase() { app_.reset(); }

    void failureInsideAVisitStillEndsIt()
    {
        TForm form(nullptr, kWindow);
        QTimer::singleShot(0, WidgetOf(form), [] { throw std::runtime_error("failure inside the visit"); });
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form.ShowModal());
        QVERIFY(!form.IsModal());
        QVERIFY(!WidgetOf(form)->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        NextModal again([&](QWidget&) { ClickOn(*WidgetOf(*form.Find<TButton>("btnOk"))); });
        QCOMPARE(form.ShowModal(), mrOk);
        QVERIFY(again.Seen());
        QVERIFY(!WidgetOf(form)->isVisible());
    }

private:
    std::unique_ptr<TApplication> app_;
};

QTEST_MAIN(VisitEndTest)
#include "VisitEndTest.moc"

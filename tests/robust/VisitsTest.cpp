// Each window visited a thousand times from the title window, the way the child opens and closes
// it: the process's resident memory must stay flat once the first visits have warmed Qt's caches
// (they are left warm, not cleared, so a cache that keys every visit anew shows as growth). Run
// under LeakSanitizer in the test build, which also catches memory a visit never gives back.

#include <QtTest>

#include <unistd.h>

#include <fstream>

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"
#include "tests/support/Modal.h"
#include "platform/internal/Native.h"

#if defined(__SANITIZE_ADDRESS__)
// What AddressSanitizer keeps for itself must not pass for the program's memory: freed blocks
// waiting in its quarantine, and the stack it records for every allocation. Qt's libraries have no
// frame pointers, so beyond the allocating function those stacks hold stray words, each a new
// record that is never freed; the allocating function alone still names a leak's origin.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=0:malloc_context_size=2"; }
#endif

namespace {

constexpr int kWarmUpVisits = 50;
constexpr int kMeasuredVisits = 1000;
constexpr long kMostGrowthBytes = 1024 * 1024;

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The control of that name in a window that is up, found through its widgets.
TControl* ControlIn(QWidget& window, const std::string& name)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        TControl* control = ControlOf(widget);
        if (control && control->Name() == name)
            return control;
    }
    return nullptr;
}

// Opening a window from the title window, and the button in it that ends the visit.
struct Door {
    std::function<void()> open;
    std::string closeButton;
};

}  // namespace

Q_DECLARE_METATYPE(Door)

class VisitsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void memoryStaysFlat_data();
    void memoryStaysFlat();

private:
    std::unique_ptr<TApplication> app_;
};

void VisitsTest::initTestCase()
{
    SetPauseHook([](unsigned) {});
    SetSoundHook([](const std::string&) {});
    app_ = StartApplication();
    app_->CreateForm(Form1);
    app_->CreateForm(Form4);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(WidgetOf(*Form1)));
}

void VisitsTest::cleanupTestCase()
{
    app_.reset();
    SetPauseHook({});
    SetSoundHook({});
}

void VisitsTest::memoryStaysFlat_data()
{
    QTest::addColumn<Door>("door");
    QTest::newRow("practice") << Door{[] { Drag::Click(*Form1->SpeedButton1); }, "btnQuit"};
    QTest::newRow("game") << Door{[] { Drag::Click(*Form1->SpeedButton2); }, "btnQuit"};
    QTest::newRow("about") << Door{[] { DoubleClickOn(*WidgetOf(*Form1->Image1)); }, "btnOk"};
}

void VisitsTest::memoryStaysFlat()
{
    QFETCH(Door, door);
    const auto visit = [&] {
        NextModal leave([&](QWidget& modal) {
            TControl* button = ControlIn(modal, door.closeButton);
            QVERIFY(button);
            ClickOn(*WidgetOf(*button));
        });
        door.open();
        QVERIFY(leave.Seen());
    };
    for (int i = 0; i < kWarmUpVisits; ++i)
        visit();
    const long before = ResidentBytes();
    for (int i = 0; i < kMeasuredVisits; ++i)
        visit();
    const long after = ResidentBytes();
    std::printf("%s: resident %ld KiB after %d visits, %ld KiB after %d more\n", QTest::currentDataTag(),
                before / 1024, kWarmUpVisits, after / 1024, kMeasuredVisits);
    std::fflush(stdout);
    QVERIFY2(after - before < kMostGrowthBytes,
             qPrintable(QString("grew by %1 KiB").arg((after - before) / 1024)));
}

QTEST_MAIN(VisitsTest)
#include "VisitsTest.moc"

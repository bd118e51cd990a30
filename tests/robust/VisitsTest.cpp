// Each window visited a thousand times from the title window, the way the child opens and closes
// it: the program's memory must stay flat once the first visits have warmed Qt's caches (they are
// left warm, not cleared, so a cache that keys every visit anew shows as growth). Without the
// sanitizers that memory is the process's resident memory. Under AddressSanitizer (the test
// build, with LeakSanitizer catching memory a visit never gives back) the resident memory also
// holds the sanitizer's own records, which creep by up to a megabyte and a half over a thousand
// visits however flat the program is; there the allocator's count of the bytes the program holds
// is measured instead, and the resident memory only reported.

#include <QtTest>

#include <unistd.h>

#include <fstream>

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "platform/internal/Native.h"
#include "tests/support/Application.h"
#include "tests/support/Drag.h"
#include "tests/support/Modal.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// What AddressSanitizer keeps for itself must not pass for the program's memory: freed blocks
// waiting in its quarantine, and the stack it records for every allocation. Qt's libraries have no
// frame pointers, so beyond the allocating function those stacks hold stray words, each a new
// record that is never freed; the allocating function alone still names a leak's origin. Nor does
// it hand free pages back to the system now and then, which would make a reading low by chance.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=0:malloc_context_size=2:allocator_release_to_os_interval_ms=-1";
}
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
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

// What the measure is, and its reading now.
struct Memory {
    const char* what;
    long bytes;
};

Memory ProgramMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    return {"allocated", static_cast<long>(__sanitizer_get_current_allocated_bytes())};
#else
    return {"resident", ResidentBytes()};
#endif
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
    const Memory before = ProgramMemory();
    const long residentBefore = ResidentBytes();
    for (int i = 0; i < kMeasuredVisits; ++i)
        visit();
    const Memory after = ProgramMemory();
    std::printf("%s: %s %ld KiB after %d visits, %ld KiB after %d more (resident %ld KiB, then %ld KiB)\n",
                QTest::currentDataTag(), before.what, before.bytes / 1024, kWarmUpVisits, after.bytes / 1024,
                kMeasuredVisits, residentBefore / 1024, ResidentBytes() / 1024);
    std::fflush(stdout);
    QVERIFY2(
        after.bytes - before.bytes < kMostGrowthBytes,
        qPrintable(
            QString("%1 memory grew by %2 KiB").arg(before.what).arg((after.bytes - before.bytes) / 1024)));
}

QTEST_MAIN(VisitsTest)
#include "VisitsTest.moc"

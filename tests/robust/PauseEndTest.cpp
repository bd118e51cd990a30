// The end of a pause when memory runs out right then: the program carries on, and what changed
// during the pause is painted once it is over. Every allocation through operator new in this
// program can be made to fail for a moment.

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "platform/Form.h"
#include "platform/internal/Native.h"
#include "platform/internal/ScreenFreeze.h"
#include "tests/support/Application.h"
#include "tests/support/Pixels.h"

namespace {

// Allocations still to refuse; a negative number refuses every one.
std::atomic<int> refusals{0};

// Takes one refusal from the count. A negative count refuses without using anything up. A positive
// one is lowered by compare_exchange_weak, which reloads left and retries on failure, so two
// threads never spend the same refusal. With a count of 1, the first call drops it to 0 and
// refuses, and the next returns false.
bool Refused()
{
    int left = refusals.load();
    while (left != 0) {
        if (left < 0 || refusals.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

void* Allocate(std::size_t size)
{
    // A zero-byte request still asks malloc for one byte, so a successful new never yields null. A
    // refusal or a failed malloc throws bad_alloc, as throwing operator new must.
    void* memory = Refused() ? nullptr : std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

// Refuses allocations from its construction to its end.
class NoMemory {
public:
    explicit NoMemory(int count) { refusals = count; }
    // Resetting to zero at the end lets allocations succeed again even when refusals are left
    // over, as with kEveryAllocation.
    ~NoMemory() { refusals = 0; }
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
};

constexpr int kEveryAllocation = -1;

const FormDescription kWindow{
    .Caption = "一時停止",
    .ClientWidth = 200,
    .ClientHeight = 100,
    .Controls = {{.Name = "Panel1",
                  .Kind = ControlKind::Panel,
                  .Left = 10,
                  .Top = 10,
                  .Width = 180,
                  .Height = 80,
                  .Caption = "まえ",
                  .Color = clWhite}},
};

}  // namespace

// Replacing the global operators sends every new in the program through Refused. The nothrow forms
// return null instead of throwing.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Refused() ? nullptr : std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// The memory comes from malloc, so every delete form hands it to free, and the sized forms ignore
// the size.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

class PauseEndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app_ = StartApplication(); }
    void cleanupTestCase() { app_.reset(); }

    void pauseEndsWithoutMemoryAndPaintsAfterwards_data()
    {
        QTest::addColumn<int>("refused");
        QTest::newRow("the first allocation fails") << 1;
        QTest::newRow("every allocation fails") << kEveryAllocation;
    }

    void pauseEndsWithoutMemoryAndPaintsAfterwards()
    {
        QFETCH(int, refused);
        TForm form(nullptr, kWindow);
        auto* panel = form.Find<TPanel>("Panel1");
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(form)));
        QCoreApplication::processEvents();
        const QImage before = Pixels::OnScreen(*panel);

        // Held in an optional so that reset() can end the pause at a chosen point, inside the
        // NoMemory scope below.
        std::optional<ScreenFreeze> pause(std::in_place);
        panel->SetCaption("あと");
        QCoreApplication::processEvents();
        QCOMPARE(Pixels::FirstDifference(Pixels::OnScreen(*panel), before), QString());  // held

        {
            // Allocations are refused only while the pause ends. The scope closes before
            // processEvents, so the repaint itself has memory.
            const NoMemory noMemory(refused);
            pause.reset();
        }
        QCoreApplication::processEvents();
        const QImage after = Pixels::OnScreen(*panel);
        // The panel must now differ from before and match a fresh Grab of it, which shows the
        // caption set during the pause was painted.
        QVERIFY(!Pixels::FirstDifference(after, before).isEmpty());
        QCOMPARE(Pixels::FirstDifference(after, Pixels::Grab(*panel)), QString());
    }

private:
    std::unique_ptr<TApplication> app_;
};

QTEST_MAIN(PauseEndTest)
#include "PauseEndTest.moc"

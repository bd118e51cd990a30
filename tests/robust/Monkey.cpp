// A child's hands on the program for a long while: presses, moves, releases, double-clicks,
// drags, keys and close-box clicks, at random, on whatever windows are up, so that the practice,
// game and About windows and the message boxes open and close as they come; now and then the
// right face is built from memory, and clicks land during the pauses. The invariants are checked
// after every event, and each window as it opens. Each seed is a run of its own, replayed exactly by running
// that seed alone:
//   monkey [FIRST-SEED [LAST-SEED [EVENTS-PER-SEED]]]
// Exits with 1 and names the seed, the event and the last events when an invariant breaks.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "game/Unit3.h"
#include "platform/Pause.h"
#include "platform/Sound.h"
#include "platform/internal/Native.h"
#include "tests/robust/Invariants.h"
#include "tests/support/Application.h"

namespace {

// One thing the hands do; a plan of several makes a click, a drag or a key stroke.
struct Step {
    enum class Kind { Press, Move, Release, KeyPress, KeyRelease, CloseBox } kind;
    QPointer<QWindow> window;  // the key steps go to the window with the keyboard focus instead
    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;
    int key = 0;
    bool quick = false;  // follows the step before within a double-click's time
    std::string what;
};

// How often each window opened and each sound played over a run: what the hands reached.
std::map<std::string, long>& Tally()
{
    static std::map<std::string, long> tally;
    return tally;
}

class Monkey {
public:
    Monkey(unsigned seed, long events) : seed_(seed), random_(seed), left_(events) {}

    void Start() { Schedule(); }
    bool Finished() const { return finished_; }
    long Events() const { return done_; }
    void DuringPause();

private:
    void Schedule()
    {
        QTimer::singleShot(0, &context_, [this] { Tick(); });
    }
    void Tick();
    void Fail(const std::string& broken) const;
    void WindDown();

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool Chance(int percent) { return Below(100) < percent; }

    QWidget* TopWindow();
    QWidget* TargetWindow();
    QPoint PointIn(QWidget& window);
    void PlanSomething();
    void PlanClick(QWidget& window, int clicks);
    void PlanDrag(QWidget& window);
    void PlanKey();
    void PlanRightFace(TForm3& game);
    void Add(Step::Kind kind, QWidget& window, QPoint at, std::string what, bool quick = false);
    void Deliver(const Step& step);
    void PressCloseBox(QWindow& window);
    void Note(const std::string& what);
    void SeedNewGame();
    void CountOpenedWindows();

    unsigned seed_;
    std::mt19937 random_;
    long left_;
    long done_ = 0;
    bool finished_ = false;
    int actingAt_ = -1;  // the event-loop level of the step being delivered
    std::deque<Step> plan_;
    Qt::MouseButtons buttons_;
    int timestamp_ = 0;
    std::deque<std::string> recent_;
    QPointer<QWidget> seededGame_;
    std::set<QWidget*> shown_;
    OpeningWatch opening_;
    QObject context_;  // its end drops a tick still pending
};

// A tick delivers one step. The next tick is scheduled first, so that it fires in whatever loop
// runs next: the same loop once this step is handled, or the loop of a modal window it opened.
void Monkey::Tick()
{
    if (finished_)
        return;
    Schedule();
    const int level = QThread::currentThread()->loopLevel();
    if (level == actingAt_)
        return;  // events handled inside our own step: it is not over yet
    if (const std::string broken = BrokenInvariant(); !broken.empty())
        Fail(broken);
    SeedNewGame();
    CountOpenedWindows();
    if (left_ <= 0)
        return WindDown();
    while (plan_.empty())
        PlanSomething();
    const Step step = plan_.front();
    plan_.pop_front();
    const int outer = std::exchange(actingAt_, level);
    Deliver(step);
    actingAt_ = outer;
}

void Monkey::Fail(const std::string& broken) const
{
    std::fprintf(stderr, "monkey: seed %u, after event %ld: %s\nthe last events, oldest first:\n", seed_,
                 done_, broken.c_str());
    for (const std::string& what : recent_)
        std::fprintf(stderr, "  %s\n", what.c_str());
    std::fprintf(stderr, "replay: monkey %u %u %ld\n", seed_, seed_, done_);
    std::_Exit(1);
}

// A new game window's faces come from the seed too, so that a run replays exactly.
void Monkey::SeedNewGame()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        TControl* control = window->isVisible() ? ControlOf(window->findChild<QWidget*>()) : nullptr;
        auto* game = control ? dynamic_cast<TForm3*>(&control->Form()) : nullptr;
        if (game && seededGame_ != window) {
            game->Random.Seed(static_cast<std::uint32_t>(random_()));
            seededGame_ = window;
        }
    }
}

void Monkey::CountOpenedWindows()
{
    std::set<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            shown.insert(window);
            if (shown_.count(window))
                continue;
            if (const std::string broken = opening_.Broken(*window); !broken.empty())
                Fail(broken);
            if (window != WidgetOf(*Form1)) {
                const QString what = qobject_cast<QMessageBox*>(window)
                                         ? "message box " + qobject_cast<QMessageBox*>(window)->text()
                                         : window->windowTitle();
                ++Tally()["opened: " + what.toStdString()];
            }
        }
    shown_ = std::move(shown);
}

// Once the events are spent, the windows are closed from the top down, the title window last.
void Monkey::WindDown()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        Note("wind down: close " + modal->windowTitle().toStdString());
        modal->close();
        return;
    }
    Note("wind down: close the title window");
    finished_ = true;
    Form1->Close();
}

void Monkey::Note(const std::string& what)
{
    // appended piece by piece: GCC 12 at -O2 takes the chained sums for an overlapping copy
    std::string line = "#";
    line += std::to_string(done_);
    line += ' ';
    line += what;
    recent_.push_back(std::move(line));
    if (recent_.size() > 30)
        recent_.pop_front();
}

QWidget* Monkey::TopWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return WidgetOf(*Form1);
}

// Mostly the window on top; now and then any window that is up, which a modal one may block.
// Qt keeps its windows in a set ordered by address, so they are put in the order they are shown
// on screen by caption and kind, as a replay must find them in the same order.
QWidget* Monkey::TargetWindow()
{
    if (Chance(90))
        return TopWindow();
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.push_back(window);
    const auto key = [](const QWidget* window) {
        return std::pair(window->windowTitle(), QString(window->metaObject()->className()));
    };
    std::sort(shown.begin(), shown.end(),
              [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return shown.empty() ? TopWindow()
                         : shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))];
}

// Mostly somewhere on one of the window's widgets, the buttons the likeliest, as they draw a
// child's hand; else anywhere in the window.
QPoint Monkey::PointIn(QWidget& window)
{
    constexpr int kButtonWeight = 6;
    std::vector<QWidget*> widgets;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr;
        widgets.insert(widgets.end(), button ? kButtonWeight : 1, widget);
    }
    if (widgets.empty() || Chance(20))
        return {Below(window.width()), Below(window.height())};
    QWidget& widget = *widgets[static_cast<std::size_t>(Below(static_cast<int>(widgets.size())))];
    return widget.mapTo(&window, QPoint(Below(widget.width()), Below(widget.height())));
}

void Monkey::Add(Step::Kind kind, QWidget& window, QPoint at, std::string what, bool quick)
{
    plan_.push_back({kind, window.windowHandle(), at, Qt::LeftButton, 0, quick, std::move(what)});
}

void Monkey::PlanSomething()
{
    QWidget& window = *TargetWindow();
    const int pick = Below(100);
    if (pick < 35)
        return PlanClick(window, 1);
    if (pick < 45)
        return PlanClick(window, 2);
    if (pick < 65)
        return PlanDrag(window);
    if (pick < 73)
        return Add(Step::Kind::Move, window, PointIn(window), "move");
    if (pick < 76)
        return Add(Step::Kind::Press, window, PointIn(window), "lone press");
    if (pick < 79)
        return Add(Step::Kind::Release, window, PointIn(window), "lone release");
    if (pick < 93)
        return PlanKey();
    if (pick < 96)
        return Add(Step::Kind::CloseBox, window, {}, "close box");
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        TControl* control = shown->isVisible() ? ControlOf(shown->findChild<QWidget*>()) : nullptr;
        if (auto* game = control ? dynamic_cast<TForm3*>(&control->Form()) : nullptr;
            game && game->btnOk->Enabled())
            return PlanRightFace(*game);
    }
}

void Monkey::PlanClick(QWidget& window, int clicks)
{
    const QPoint at = PointIn(window);
    for (int i = 0; i < clicks; ++i) {
        Add(Step::Kind::Press, window, at, "press", i > 0);
        Add(Step::Kind::Release, window, at, "release", true);
    }
}

void Monkey::PlanDrag(QWidget& window)
{
    const QPoint from = PointIn(window);
    const QPoint to = PointIn(window);
    Add(Step::Kind::Press, window, from, "drag: press");
    const int moves = 1 + Below(4);
    for (int i = 1; i <= moves; ++i)
        Add(Step::Kind::Move, window, from + (to - from) * i / moves, "drag: move");
    Add(Step::Kind::Release, window, to, "drag: release");
}

void Monkey::PlanKey()
{
    static const int keys[] = {Qt::Key_Return,  Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab,
                               Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                               Qt::Key_A,       Qt::Key_7,     Qt::Key_F4,    Qt::Key_Home};
    const int key = keys[Below(static_cast<int>(std::size(keys)))];
    const std::string name = QKeySequence(key).toString().toStdString();
    plan_.push_back({Step::Kind::KeyPress, nullptr, {}, Qt::NoButton, key, false, "key press " + name});
    plan_.push_back({Step::Kind::KeyRelease, nullptr, {}, Qt::NoButton, key, true, "key release " + name});
}

// The child remembers the face: each part dragged from its page onto its slot, then "できた".
void Monkey::PlanRightFace(TForm3& game)
{
    QWidget& window = *WidgetOf(game);
    auto* tabs = window.findChild<QTabBar*>();
    for (PartKind kind : kAllKinds) {
        const int digit = game.Question[IndexOf(kind)] - '0';
        const QRect tab = tabs->tabRect(static_cast<int>(IndexOf(kind)));
        Add(Step::Kind::Press, window, tabs->mapTo(&window, tab.center()), "right face: tab");
        Add(Step::Kind::Release, window, tabs->mapTo(&window, tab.center()), "right face: tab", true);
        QWidget& picture = *WidgetOf(*game.Palette.PalettePicture(kind, digit));
        QWidget& slot = *WidgetOf(*game.Palette.Slot(kind));
        Add(Step::Kind::Press, window, picture.mapTo(&window, picture.rect().center()),
            "right face: take part");
        Add(Step::Kind::Move, window, slot.mapTo(&window, slot.rect().center()), "right face: carry part");
        Add(Step::Kind::Release, window, slot.mapTo(&window, slot.rect().center()), "right face: drop part");
    }
    QWidget& done = *WidgetOf(*game.btnOk);
    Add(Step::Kind::Press, window, done.mapTo(&window, done.rect().center()), "right face: できた");
    Add(Step::Kind::Release, window, done.mapTo(&window, done.rect().center()), "right face: できた", true);
}

// Delivered as the window system delivers input: a window that a modal one blocks gets nothing.
void Monkey::Deliver(const Step& step)
{
    timestamp_ += step.quick ? 40 : 30 + Below(800);
    QWindow* window = step.window;
    std::string where = window ? window->title().toStdString() : std::string();
    if (step.kind == Step::Kind::KeyPress || step.kind == Step::Kind::KeyRelease) {
        window = QGuiApplication::focusWindow();
        where = window ? window->title().toStdString() : "no window";
    }
    Note(step.what + " at " + std::to_string(step.at.x()) + "," + std::to_string(step.at.y()) + " in " +
         where);
    ++done_;
    --left_;
    if (!window || !window->isVisible())
        return;
    const QPointF at = step.at;
    const QPointF global = window->mapToGlobal(step.at);
    switch (step.kind) {
        case Step::Kind::Press:
            buttons_ |= step.button;
            return qt_handleMouseEvent(window, at, global, buttons_, step.button, QEvent::MouseButtonPress,
                                       {}, timestamp_);
        case Step::Kind::Release:
            buttons_ &= ~step.button;
            return qt_handleMouseEvent(window, at, global, buttons_, step.button, QEvent::MouseButtonRelease,
                                       {}, timestamp_);
        case Step::Kind::Move:
            return qt_handleMouseEvent(window, at, global, buttons_, Qt::NoButton, QEvent::MouseMove, {},
                                       timestamp_);
        case Step::Kind::KeyPress:
            return qt_handleKeyEvent(window, QEvent::KeyPress, step.key, {},
                                     QKeySequence(step.key).toString());
        case Step::Kind::KeyRelease:
            return qt_handleKeyEvent(window, QEvent::KeyRelease, step.key, {},
                                     QKeySequence(step.key).toString());
        case Step::Kind::CloseBox:
            return PressCloseBox(*window);
    }
}

// The window system passes a close request on unless a modal window blocks the window; a window
// without a close box ignores one that a window manager offers anyway.
void Monkey::PressCloseBox(QWindow& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    auto* widget = qobject_cast<QWidget*>(QWidget::find(window.winId()));
    if (widget && (!modal || modal == widget) && widget->windowFlags() & Qt::WindowCloseButtonHint)
        widget->close();
}

// The child clicks on while the game pauses; the clicks wait in the queue until the pause ends.
void Monkey::DuringPause()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !Chance(30))
        return;
    const QPoint at = PointIn(*window);
    QWidget* target = window->childAt(at) ? window->childAt(at) : window;
    const QPointF local = target->mapFrom(window, at);
    Note("click during a pause at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, local, target->mapToGlobal(local), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
    done_ += 2;
}

long RunSeed(unsigned seed, long events)
{
    auto application = StartApplication();
    application->CreateForm(Form1);
    Form4 = nullptr;  // as the program starts: the About window is built on its first visit
    Monkey monkey(seed, events);
    SetPauseHook([&](unsigned) { monkey.DuringPause(); });
    monkey.Start();
    while (!monkey.Finished()) {
        ++Tally()["title window shown (at the start, or again after the child quit)"];
        application->Run();  // closing the title window ends the program; the child starts it again
    }
    SetPauseHook({});
    return monkey.Events();
}

unsigned long Argument(int argc, char** argv, int index, unsigned long otherwise)
{
    return argc > index ? std::strtoul(argv[index], nullptr, 10) : otherwise;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto first = static_cast<unsigned>(Argument(argc, argv, 1, 1));
    const auto last = static_cast<unsigned>(Argument(argc, argv, 2, first));
    const auto events = static_cast<long>(Argument(argc, argv, 3, 2000));
    int qtArgumentCount = 1;
    QApplication qt(qtArgumentCount, argv);
    SetSoundHook(
        [](const std::string& path) { ++Tally()["sound: " + path.substr(path.find_last_of('/') + 1)]; });
    long total = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        std::printf("monkey: seed %u\n", seed);
        std::fflush(stdout);
        total += RunSeed(seed, events);
    }
    for (const auto& [what, count] : Tally())
        std::printf("  %s: %ld\n", what.c_str(), count);
    std::printf("monkey: seeds %u to %u, %ld events, every invariant held\n", first, last, total);
    return 0;
}

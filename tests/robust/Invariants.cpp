/*
 * Checks the windows that are up against what the robust runs require. BrokenInvariant walks the
 * visible top-level widgets. It fails at once on a critical message box, counts other message
 * boxes and windows other than the title window, and checks each game form's lives, life markers
 * and できた button. OpeningWatch::Broken checks a newly opened window for centring and initial
 * focus, and checks that Form4 is shown by the same widget on every visit. Both return an empty
 * string when everything holds, and otherwise a sentence naming what broke.
 */
#include "tests/robust/Invariants.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "app/Unit1.h"
#include "app/Unit4.h"
#include "game/Unit3.h"
#include "platform/internal/Native.h"

namespace {

// The form a top-level widget shows, found through any of its controls; none for a message box.
TForm* FormOf(const QWidget& window)
{
    // The first child that maps to a control gives the form. A window none of whose children map
    // to a control gives null, and callers skip it.
    for (const QWidget* child : window.findChildren<QWidget*>())
        if (TControl* control = ControlOf(child))
            return &control->Form();
    return nullptr;
}

bool ValidQuestion(const FaceCode& question)
{
    // Four digits from 0 to 7, one per part: "3071" passes, while "3081" and "307" fail.
    return question.size() == 4 && std::all_of(question.begin(), question.end(),
                                               [](char digit) { return digit >= '0' && digit <= '7'; });
}

std::string BrokenInGame(const TForm3& game)
{
    if (game.Life < 0 || game.Life > 3)
        return "Life is " + std::to_string(game.Life);
    for (int i = 0; i < 3; ++i) {
        const TImage& shown = *game.LifeImages[static_cast<std::size_t>(i)];
        // Markers below Life must show imgOk's picture and the rest imgNg's: with Life 2, markers
        // 0 and 1 show ok and marker 2 shows ng.
        const TImage& meant = i < game.Life ? *game.imgOk : *game.imgNg;
        if (ImageOf(shown.Picture()) != ImageOf(meant.Picture()))
            return "marker " + std::to_string(i) + " does not show Life " + std::to_string(game.Life);
    }
    // できた must be enabled exactly when ゲームスタート is disabled and Life is above 0. With Life 0 it
    // must be disabled whatever the start button shows.
    const bool answerExpected = !game.btnStart->Enabled() && game.Life > 0;
    if (game.btnOk->Enabled() != answerExpected)
        return std::string("できた is ") + (game.btnOk->Enabled() ? "enabled" : "disabled") + " with Life " +
               std::to_string(game.Life) + " and ゲームスタート " +
               (game.btnStart->Enabled() ? "enabled" : "disabled");
    if (game.btnOk->Enabled() && !ValidQuestion(game.Question))
        return "the problem on is \"" + game.Question + "\"";
    return {};
}

// The whole window, frame and all, within a pixel of the screen's centre.
bool CentredOnScreen(const QWidget& window)
{
    const QPoint offset = window.frameGeometry().center() - window.screen()->geometry().center();
    return offset.manhattanLength() <= 1;
}

// The control that has the window's keyboard focus, or takes it once the window is active.
std::string FocusedControl(const QWidget& window)
{
    const TControl* control = ControlOf(window.focusWidget());
    return control ? control->Name() : "nothing";
}

}  // namespace

std::string BrokenInvariant()
{
    int visits = 0;
    int messageBoxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            if (box->icon() == QMessageBox::Critical)
                return "an error box is up: " + box->text().toStdString();
            ++messageBoxes;
            continue;
        }
        TForm* form = FormOf(*window);
        // The title window is skipped, so visits counts only the other forms that are up.
        if (!form || form == Form1)
            continue;
        ++visits;
        if (auto* game = dynamic_cast<TForm3*>(form))
            if (std::string broken = BrokenInGame(*game); !broken.empty())
                return broken;
    }
    if (visits > 1)
        return std::to_string(visits) + " visit windows are up at once";
    if (messageBoxes > 1)
        return std::to_string(messageBoxes) + " message boxes are up at once";
    return {};
}

std::string OpeningWatch::Broken(const QWidget& window)
{
    const TForm* form = FormOf(window);
    if (!form)
        return {};
    const std::string caption = window.windowTitle().toStdString();
    if (!CentredOnScreen(window))
        return caption + " opened off centre";
    // Only the title window and Form4 have an expected starting focus; any other form is checked
    // for centring alone.
    const TControl* expectedFocus = form == Form1 ? Form1->btnQuit : form == Form4 ? Form4->btnOk : nullptr;
    if (expectedFocus && ControlOf(window.focusWidget()) != expectedFocus)
        return caption + " opened with the focus on " + FocusedControl(window) + ", not " +
               expectedFocus->Name();
    if (form == Form4) {
        // The first Form4 window seen is remembered, and any later opening must be that same
        // widget.
        if (about_ && about_ != &window)
            return caption + " is another window than on its first visit";
        about_ = &window;
    }
    return {};
}

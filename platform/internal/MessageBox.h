#pragma once
// The program's message boxes: modal, a dialog of the window in front, centred on the screen by
// the frame, with one plain OK button (no icon of the style's on it). A box without an icon
// shows its text and its button centred; every box is wide enough for a caption bar to show
// its caption whole.

#include <QMessageBox>
#include <QString>

void RunMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);

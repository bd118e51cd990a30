#pragma once
// The rules of the game played in the game window: the answer is judged against the problem, a
// right one scores and a wrong one costs a life; the score numbers the problems and sets how long
// each face is shown; the game is over when no life is left, and a new game starts afresh.

#include <cstdint>
#include <string>

#include "parts/FaceCode.h"

struct GameRound {
    static constexpr std::int32_t kLives = 3;

    std::int32_t Life = kLives;
    FaceCode Question;  // the face on show, filled digit by digit as it is drawn
    FaceCode Answer;    // what the board spelled at the last judgement
    std::int32_t CorrectCount = 0;

    void NewGame();  // three lives, no right answer yet; the problem and answer stay as they are

    // Records the answer and judges it against the question: whole strings equal, so an
    // incomplete board is always wrong. Returns whether it was right.
    bool Judge(const FaceCode& answer);

    bool Over() const { return Life <= 0; }
    std::string QuestionNumber() const;  // "第N問目": a wrong answer keeps the number
    int DisplayTimeMs() const;           // how long the next face is shown, by the score
};

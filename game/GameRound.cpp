/*
 * Keeps the lives and score of one game, judges answers against the question, and derives the
 * problem number and display time from the score.
 */
#include "game/GameRound.h"

#include "game/DisplaySchedule.h"

void GameRound::NewGame()
{
    Life = kLives;
    CorrectCount = 0;
}

bool GameRound::Judge(const FaceCode& answer)
{
    Answer = answer;
    const bool right = Answer == Question;
    if (right)
        ++CorrectCount;
    else
        --Life;
    return right;
}

std::string GameRound::QuestionNumber() const { return "第" + std::to_string(CorrectCount + 1) + "問目"; }

int GameRound::DisplayTimeMs() const { return ::DisplayTimeMs(CorrectCount); }

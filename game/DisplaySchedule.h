#pragma once

// How long the problem face stays visible, shrinking as the child scores.
int DisplayTimeMs(int correctCount);

/*
 * Concatenates the digits recorded for each kind, in kind order, into one face code.
 */
#include "parts/FaceCode.h"

FaceCode JoinFaceCode(const RecordedDigits& digits)
{
    FaceCode code;
    for (const std::string& digit : digits)
        code += digit;
    return code;
}

/*
 * Corrects typed text in place instead of refusing it.
 */
#include "CodePageText.h"

#include "Windows1252.h"

#include <algorithm>

QValidator::State TCodePageText::validate(QString& input, int& position) const
{
    input = WithinWindows1252(input);
    // A shortened text may end before the cursor.
    position = std::min(position, int(input.size()));
    return Acceptable;
}

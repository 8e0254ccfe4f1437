/*
 * Raises list index errors and keeps each error's UTF-8 text alive behind what().
 */
#include "Exceptions.h"

const char* Exception::what() const noexcept
{
    utf8_ = message_.toUtf8();
    return utf8_.constData();
}

void RaiseListIndexError(int index, const char* file, int line)
{
    throw EListError(ResourceStrings::SListIndexError.arg(index), TSourcePlace{file, line});
}

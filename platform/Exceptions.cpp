#include "Exceptions.h"

const char* Exception::what() const noexcept
{
    utf8_ = message_.toUtf8();
    return utf8_.constData();
}

void RaiseListIndexError(int index)
{
    throw EListError(ResourceStrings::SListIndexError.arg(index));
}

#pragma once
// Finds a function's text in a C++ source laid out by the house
// .clang-format: a definition starts at column 0, continuation lines are
// indented, and the body's braces stand alone at column 0. An empty body may
// close the signature's line ("{}" or "{ }"), a constructor's initializer
// list may follow its signature, and "template <...>" lines just above a
// signature belong to the function.
//
// It reads lines, not C++, so it does not see: functions defined inside a
// class body, functions a macro defines, a "{" that ends the signature line
// of a body that is not empty, a return type alone on the line above the
// name, and comments or raw strings that hold a "}" at column 0.

#include "Lines.h"

#include <optional>

// The first definition of the function named as the source names it:
// "TfrmOnglet::btnMemoClick" for a member, "Dispatch" for a free function.
// The range runs from the template line, if any, to the closing brace.
std::optional<TLineRange> FindFunction(const QStringList& lines, QStringView name);

// The function definition that holds line, if any.
std::optional<TLineRange> EnclosingFunction(const QStringList& lines, int line);

#pragma once
// Each test class registers itself; one main per folder runs them all, so a
// new test file needs no change anywhere else.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace TestRegistry {
using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<std::pair<const char*, Factory>>& All();

struct Registration {
    Registration(const char* name, Factory factory) { All().emplace_back(name, std::move(factory)); }
};
}  // namespace TestRegistry

#define TABLORAMA_TEST(Class)                                            \
    static const TestRegistry::Registration registration_##Class(#Class, \
                                                                 [] { return std::unique_ptr<QObject>(new Class); });

// A class that reads what Qt tells a screen reader's bridge, which the
// offscreen platform lacks: tests/CMakeLists.txt runs it in a desktop
// session instead, and only where the desktop tier runs.
#define TABLORAMA_DESKTOP_TEST(Class) TABLORAMA_TEST(Class)

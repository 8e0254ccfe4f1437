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

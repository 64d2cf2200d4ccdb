#pragma once
// What a fuzz target checks: a broken property stops the run at once, so
// libFuzzer keeps the input and the replay test fails on it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz

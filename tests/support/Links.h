#pragma once
// Whether a data directory is as every save and deletion leaves it: the
// program's own check (talvero check) finds no problem in it.
#include <filesystem>

#include <gtest/gtest.h>

// Success when there is none; else the problems, one per line.
::testing::AssertionResult linksWhole(const std::filesystem::path& dataDir);

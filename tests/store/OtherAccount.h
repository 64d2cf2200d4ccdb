#pragma once
// A second account on the machine, and a read-only file system, for the
// tests of a shared directory.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs `check` in a child process that file modes bind. Root may open any
// file, so as root the child gives `dir` to nobody, enters it and becomes
// nobody; it then works in "." so that the directories above need not let
// nobody through. The child's report ("" when everything held) comes back
// through a pipe; nullopt when the child could not leave root.
std::optional<std::string> inDirWithoutRoot(const std::filesystem::path& dir,
                                            const std::function<std::string(const std::filesystem::path&)>& check);

// Runs `check` in a child process that sees `dir` as a read-only file
// system (a bind mount of its own, gone with the child); nullopt when the
// child may not mount.
std::optional<std::string> onReadOnlyMount(const std::filesystem::path& dir,
                                           const std::function<std::string(const std::filesystem::path&)>& check);

#pragma once
// What a power cut may leave of a run's changes, under the rules a POSIX
// file system promises and no more: a file's bytes last once the file is
// flushed, a name (made, renamed, removed) once its directory is flushed.
// Whatever was not flushed may be lost, land in part (any 4 KiB block of a
// write landed, lost or zeroed) or land out of order (the name changes of a
// directory in any subset), and several files may be left partly written at
// once, each up to a point of its own.
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Faults.h"

namespace powercut {

namespace fs = std::filesystem;

// Bytes by name, by directory.
using Tree = std::map<fs::path, std::map<std::string, std::string>>;

// How far the states of one crash point go.
struct Bounds {
    // A directory with up to this many unflushed name changes: every subset
    // of them lands; with more, every prefix, and each one left out alone.
    std::size_t reorderUpTo = 4;
    // A write of up to this many 4 KiB blocks: every mix of landed, lost and
    // zeroed blocks; a longer one: each block lost or zeroed alone.
    std::size_t tornBlocksUpTo = 2;
    // How many files are left partly written at once: each with its writes
    // landed up to one of them, that one whole, lost, or with one block
    // lost or zeroed; the other files as they are.
    std::size_t partlyWrittenAtOnce = 2;
};

class Model {
public:
    // The files before the run, all of them on disk for good.
    explicit Model(const Tree& start);
    void apply(const platform::Change& change);
    // The states a power cut after the changes applied so far may leave.
    std::set<Tree> crashStates(const Bounds& bounds) const;

private:
    using Names = std::map<std::string, int>;  // name -> file
    struct File {
        std::string durable;
        std::string current;
        std::vector<platform::Change> pending;  // writes and truncations since the last flush
    };
    struct NameChange {
        platform::Change::Kind kind;
        std::string name;
        std::string to;
        int file;
    };
    struct Dir {
        Names durable;
        Names current;
        std::vector<NameChange> pending;
    };

    int fileAt(const fs::path& path) const;
    // What one file may be left holding; `mixed`: every mix of its blocks
    // (within the bounds), else each block lost or zeroed alone.
    std::vector<std::string> fileStates(const File& file, const Bounds& bounds, bool mixed) const;
    std::vector<Names> nameStates(const Dir& dir, const Bounds& bounds) const;
    std::vector<std::map<int, std::string>> contentStates(const Bounds& bounds) const;
    Tree build(const std::map<fs::path, Names>& names, const std::map<int, std::string>& contents) const;

    std::map<fs::path, Dir> dirs_;
    std::vector<File> files_;
};

// A change as recorded, its paths named by their folders' own paths (the
// program reaches a folder through its descriptor, which goes with its run).
platform::Change onDisk(platform::Change change);

// Writes a tree into its directories, after emptying them.
void materialise(const Tree& tree);
// The files of the directories as they are.
Tree treeOf(const std::vector<fs::path>& dirs);

}  // namespace powercut

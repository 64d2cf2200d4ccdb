/*
 * Models a disk in two layers, what has been flushed and what a running program sees, and
 * enumerates the trees a power failure could leave between them. A Model starts from a Tree with
 * both layers equal, apply() feeds it recorded changes in the order they were made, and
 * crashStates() may be asked after any of them without altering the model. Names and bytes are
 * tracked apart, joined by an integer index into files_, so a name can survive without its bytes
 * and the reverse. The free functions at the end move trees between this model and real
 * directories.
 */
#include "store/PowerCut.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "platform/Folder.h"
#include "support/TestMachine.h"

namespace powercut {

using platform::Change;
using Kind = platform::Change::Kind;

namespace {

constexpr std::uint64_t kBlock = 4096;

void writeInto(std::string& content, std::uint64_t offset, const std::string& bytes) {
    // A write starting past the end leaves a gap that reads as zeros: 3 bytes at offset 10 of a
    // 4-byte file make 13 bytes, with 4 to 9 zero.
    if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
    std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
}

void applyTo(std::string& content, const Change& change) {
    if (change.kind == Kind::Truncate) {
        content.resize(change.offset, '\0');
    } else {
        writeInto(content, change.offset, change.bytes);
    }
}

// The pieces of a write that fall in separate 4 KiB blocks of the file.
std::vector<Change> blocksOf(const Change& write) {
    // Cuts at multiples of kBlock in the file, not in the write: 5000 bytes at offset 4000 give
    // pieces of 96, 4096 and 808 bytes, starting at 4000, 4096 and 8192. An empty write gives no
    // pieces.
    std::vector<Change> out;
    std::uint64_t at = write.offset;
    const std::uint64_t end = write.offset + write.bytes.size();
    while (at < end) {
        const std::uint64_t stop = std::min(end, (at / kBlock + 1) * kBlock);
        Change piece = write;
        piece.offset = at;
        piece.bytes = write.bytes.substr(at - write.offset, stop - at);
        out.push_back(piece);
        at = stop;
    }
    return out;
}

// The order matters: fileStates casts base-3 digits 0, 1 and 2 to these values.
enum class Landing { Landed, Lost, Zeroed };

// Lost leaves the content alone, its length included, while Zeroed overwrites and may lengthen it.
// A lost block followed by a landed one beyond the old end still reads as zeros, through the gap
// filling in writeInto.
void land(std::string& content, const Change& piece, Landing how) {
    if (how == Landing::Landed) writeInto(content, piece.offset, piece.bytes);
    if (how == Landing::Zeroed) writeInto(content, piece.offset, std::string(piece.bytes.size(), '\0'));
}

}  // namespace

Model::Model(const Tree& start) {
    for (const auto& [dir, files] : start) {
        Dir& d = dirs_[dir];
        for (const auto& [name, bytes] : files) {
            // The index is taken before the push_back below, so it is that of the entry about to
            // be added. Nothing is erased from files_, so an index stays valid even after its file
            // loses its name.
            d.durable[name] = d.current[name] = static_cast<int>(files_.size());
            files_.push_back({bytes, bytes, {}});
        }
    }
}

// Looks in the current names, so after a rename the file is found under its new name only. The
// directory must match a key of the starting tree as spelled, since paths are compared and not
// resolved.
int Model::fileAt(const fs::path& path) const {
    auto dir = dirs_.find(path.parent_path());
    if (dir == dirs_.end()) throw std::logic_error("a change outside the directories: " + path.string());
    auto it = dir->second.current.find(path.filename().string());
    if (it == dir->second.current.end()) throw std::logic_error("a change of a missing file: " + path.string());
    return it->second;
}

void Model::apply(const Change& change) {
    const std::string name = change.path.filename().string();
    switch (change.kind) {
    case Kind::Create: {
        Dir& dir = dirs_.at(change.path.parent_path());
        // Creating a name that exists changes neither the names nor the bytes, so nothing is left
        // pending.
        if (dir.current.count(name)) return;
        const int file = static_cast<int>(files_.size());
        files_.push_back({});
        dir.current[name] = file;
        dir.pending.push_back({Kind::Create, name, {}, file});
        return;
    }
    case Kind::Write:
    case Kind::Truncate: {
        File& file = files_[static_cast<std::size_t>(fileAt(change.path))];
        applyTo(file.current, change);
        // The change is kept whole beside its effect on current, because fileStates replays it
        // from the durable bytes and splits it into blocks there.
        file.pending.push_back(change);
        return;
    }
    case Kind::Sync: {
        File& file = files_[static_cast<std::size_t>(fileAt(change.path))];
        // Makes only the bytes durable. A new file's name stays pending until its directory gets a
        // SyncDir, so a crash can still lose a fully flushed file.
        file.durable = file.current;
        file.pending.clear();
        return;
    }
    case Kind::SyncDir: {
        // Here the path is the directory itself; the other name changes look up its parent.
        Dir& dir = dirs_.at(change.path);
        dir.durable = dir.current;
        dir.pending.clear();
        return;
    }
    case Kind::Rename: {
        Dir& dir = dirs_.at(change.path.parent_path());
        if (change.to.parent_path() != change.path.parent_path())
            throw std::logic_error("a rename across directories: " + change.path.string());
        // Must be looked up before the erase, which removes the name it is found by. A file
        // already at the target loses its current name, but its entry in files_ remains, since the
        // durable names may still refer to it.
        const int file = fileAt(change.path);
        dir.current.erase(name);
        dir.current[change.to.filename().string()] = file;
        dir.pending.push_back({Kind::Rename, name, change.to.filename().string(), file});
        return;
    }
    case Kind::Remove: {
        Dir& dir = dirs_.at(change.path.parent_path());
        const int file = fileAt(change.path);
        dir.current.erase(name);
        dir.pending.push_back({Kind::Remove, name, {}, file});
        return;
    }
    }
}

std::vector<Model::Names> Model::nameStates(const Dir& dir, const Bounds& bounds) const {
    const std::size_t n = dir.pending.size();
    // Replays the chosen changes in their recorded order over the durable names; a change left out
    // simply has no effect. With Create A and Rename A to B pending, the rename landing alone
    // gives B, holding the file's index, and no A.
    auto landing = [&](const std::vector<bool>& lands) {
        Names names = dir.durable;
        for (std::size_t i = 0; i < n; ++i) {
            if (!lands[i]) continue;
            const NameChange& c = dir.pending[i];
            switch (c.kind) {
            case Kind::Create: names[c.name] = c.file; break;
            case Kind::Rename:
                // The new name lands as a link to the file, the old one goes
                // only if it still names that file.
                if (auto it = names.find(c.name); it != names.end() && it->second == c.file) names.erase(it);
                names[c.to] = c.file;
                break;
            case Kind::Remove:
                // The index check protects an older file of the same name. If X is removed,
                // created anew and removed again, and only the last removal lands, X still names
                // the first file and stays.
                if (auto it = names.find(c.name); it != names.end() && it->second == c.file) names.erase(it);
                break;
            default: break;
            }
        }
        return names;
    };
    std::vector<Names> out;
    if (n <= bounds.reorderUpTo) {
        // Bit i of the mask says whether change i lands, so 4 pending changes give 16 states, and
        // none pending gives just the durable names. The count doubles with each step of
        // reorderUpTo.
        for (std::size_t mask = 0; mask < (std::size_t{1} << n); ++mask) {
            std::vector<bool> lands(n);
            for (std::size_t i = 0; i < n; ++i) lands[i] = (mask >> i) & 1;
            out.push_back(landing(lands));
        }
        return out;
    }
    // Gives n + 1 prefixes, from nothing landed to everything, and the loop after it n more: 11
    // states for 5 changes. Leaving out the last change repeats a prefix; the set in crashStates
    // absorbs it.
    for (std::size_t prefix = 0; prefix <= n; ++prefix) {
        std::vector<bool> lands(n, false);
        std::fill(lands.begin(), lands.begin() + static_cast<std::ptrdiff_t>(prefix), true);
        out.push_back(landing(lands));
    }
    for (std::size_t left = 0; left < n; ++left) {
        std::vector<bool> lands(n, true);
        lands[left] = false;
        out.push_back(landing(lands));
    }
    return out;
}

std::vector<std::string> Model::fileStates(const File& file, const Bounds& bounds, bool mixed) const {
    std::vector<std::string> out;
    // Holds the bytes with all earlier pending changes landed whole, so just one write is torn in
    // any state.
    std::string before = file.durable;
    for (const Change& change : file.pending) {
        if (change.kind == Kind::Write) {
            const std::vector<Change> blocks = blocksOf(change);
            std::vector<std::vector<Landing>> mixes;
            if (mixed && blocks.size() <= bounds.tornBlocksUpTo) {
                std::size_t count = 1;
                for (std::size_t b = 0; b < blocks.size(); ++b) count *= 3;
                for (std::size_t m = 0; m < count; ++m) {
                    std::vector<Landing> mix;
                    // Reads m as a base-3 number, lowest digit for the first block. Two blocks
                    // give 9 mixes; m = 5 has digits 2 then 1, so the first block is zeroed and
                    // the second lost.
                    for (std::size_t b = 0, v = m; b < blocks.size(); ++b, v /= 3)
                        mix.push_back(static_cast<Landing>(v % 3));
                    mixes.push_back(mix);
                }
            } else {
                for (std::size_t b = 0; b < blocks.size(); ++b) {
                    for (Landing how : {Landing::Lost, Landing::Zeroed}) {
                        std::vector<Landing> mix(blocks.size(), Landing::Landed);
                        mix[b] = how;
                        mixes.push_back(mix);
                    }
                }
            }
            for (const auto& mix : mixes) {
                std::string torn = before;
                for (std::size_t b = 0; b < blocks.size(); ++b) land(torn, blocks[b], mix[b]);
                out.push_back(std::move(torn));
            }
        }
        // The state in which this change has not landed at all. A truncation adds only this one,
        // as it is not torn. The bytes after the last change are not added here: they are the
        // current ones, which contentStates supplies.
        out.push_back(before);
        applyTo(before, change);
    }
    return out;
}

std::vector<std::map<int, std::string>> Model::contentStates(const Bounds& bounds) const {
    std::map<int, std::string> landed;
    std::map<int, std::string> lost;
    std::vector<int> unflushed;
    for (std::size_t i = 0; i < files_.size(); ++i) {
        landed[static_cast<int>(i)] = files_[i].current;
        lost[static_cast<int>(i)] = files_[i].durable;
        if (!files_[i].pending.empty()) unflushed.push_back(static_cast<int>(i));
    }
    // The fully landed contents must stay first: crashStates takes front() as the files as they
    // are.
    std::vector<std::map<int, std::string>> out{landed, lost};
    // One file at a time, every mix of its blocks; the other files as they are.
    for (const int i : unflushed) {
        for (std::string& content : fileStates(files_[static_cast<std::size_t>(i)], bounds, true)) {
            std::map<int, std::string> state = landed;
            state[i] = std::move(content);
            out.push_back(std::move(state));
        }
    }
    // Several files at once, each up to a point of its own (one at a time is
    // above).
    std::vector<std::vector<std::string>> each;
    for (const int i : unflushed) each.push_back(fileStates(files_[static_cast<std::size_t>(i)], bounds, false));
    std::map<int, std::string> state = landed;
    // Picks files in rising order of k, so a pair comes up once. With three unflushed files and a
    // limit of 2 the pairs are 0-1, 0-2 and 1-2, and files with 4 and 5 states add 20 combinations
    // for their pair.
    const std::function<void(std::size_t, std::size_t)> choose = [&](std::size_t from, std::size_t chosen) {
        for (std::size_t k = from; k < unflushed.size(); ++k) {
            const int file = unflushed[k];
            for (const std::string& content : each[k]) {
                state[file] = content;
                if (chosen + 1 >= 2) out.push_back(state);
                if (chosen + 1 < bounds.partlyWrittenAtOnce) choose(k + 1, chosen + 1);
            }
            // Puts the file back to its current bytes, so that choices starting from a later file
            // don't carry this one's torn content.
            state[file] = landed.at(file);
        }
    };
    choose(0, 0);
    return out;
}

Tree Model::build(const std::map<fs::path, Names>& names, const std::map<int, std::string>& contents) const {
    Tree out;
    for (const auto& [dir, entries] : names) {
        // Makes an entry even for a directory without files; otherwise materialise would not empty
        // it. Files that no name refers to drop out here.
        auto& files = out[dir];
        for (const auto& [name, file] : entries) files[name] = contents.at(file);
    }
    return out;
}

std::set<Tree> Model::crashStates(const Bounds& bounds) const {
    // Names: each directory's states with the others landed whole or not
    // at all.
    std::map<fs::path, Names> allLanded;
    std::map<fs::path, Names> noneLanded;
    for (const auto& [path, dir] : dirs_) {
        allLanded[path] = dir.current;
        noneLanded[path] = dir.durable;
    }
    // Directories are varied one at a time, not all against all: the list grows with the sum of
    // their states, twice over, rather than the product.
    std::vector<std::map<fs::path, Names>> nameSets{allLanded, noneLanded};
    for (const auto& [path, dir] : dirs_) {
        for (const Names& names : nameStates(dir, bounds)) {
            for (const auto* base : {&allLanded, &noneLanded}) {
                std::map<fs::path, Names> set = *base;
                set[path] = names;
                nameSets.push_back(std::move(set));
            }
        }
    }
    // Contents: every mix with the names landed whole or not at all; the
    // files as they are with every mix of names.
    const std::vector<std::map<int, std::string>> contents = contentStates(bounds);
    // Different choices often build the same tree; the set keeps one of each, so a caller tries it
    // once.
    std::set<Tree> out;
    for (const auto& names : nameSets) out.insert(build(names, contents.front()));
    for (const auto& content : contents) {
        out.insert(build(allLanded, content));
        out.insert(build(noneLanded, content));
    }
    return out;
}

platform::Change onDisk(platform::Change change) {
    auto named = [](const fs::path& path) {
        // Resolves the parent folder and keeps the file name as recorded. An empty path stays
        // empty, as for a change that has no target name.
        return path.empty() ? path : platform::shownPath(path.parent_path()) / path.filename();
    };
    change.path = change.kind == Kind::SyncDir ? platform::shownPath(change.path) : named(change.path);
    change.to = named(change.to);
    return change;
}

void materialise(const Tree& tree) {
    for (const auto& [dir, files] : tree) {
        // Throws if the directory does not exist. Directories that are not in the tree are left
        // untouched.
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : files) writeBytes(dir / name, bytes);
    }
}

Tree treeOf(const std::vector<fs::path>& dirs) {
    Tree out;
    for (const fs::path& dir : dirs) {
        // An empty directory still gets its entry, which a Model built from this tree needs to
        // accept changes there.
        auto& files = out[dir];
        for (const auto& entry : fs::directory_iterator(dir))
            files[entry.path().filename().string()] = readBytes(entry.path());
    }
    return out;
}

}  // namespace powercut

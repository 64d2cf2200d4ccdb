#pragma once
// Clocks and yardsticks of the benchmark: wall time of a step, the peak
// resident memory while it ran, and the two references every action is
// held against (copying the five data files with an fsync each, and a bare
// read loop over the record files), and the floor under writing a folder of
// many files.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Sample {
    double ms = 0;
    double peakMb = 0;  // peak resident memory of the process during the step
    double baseMb = 0;  // resident memory just before it
};

// Runs `step` once and measures it. The peak is reset before the step where
// the kernel allows it, else it is the peak of the whole process so far.
Sample measure(const std::function<void()>& step);

struct Summary {
    int runs = 0;
    double medianMs = 0;
    double worstMs = 0;
    double peakMb = 0;    // the highest of the runs
    double growthMb = 0;  // the most a run's peak rose above its start
};
Summary summarize(const std::vector<Sample>& samples);

// Resident memory of the process now, in MB.
double residentMb();

// The peak resident memory, in MB, of `program` run with `args` to its
// end, its output thrown away; -1 when it cannot be started or ends with
// another status than 0.
double programPeakMb(const std::filesystem::path& program, const std::vector<std::string>& args);

// Copies the five data files of `from` into `to`, each written in one go
// and fsynced, as cp followed by a sync would.
void copyWithFsync(const std::filesystem::path& from, const std::filesystem::path& to);
// Copies them without the fsync (restoring a data set between runs).
void copyPlain(const std::filesystem::path& from, const std::filesystem::path& to);
// Reads each record of the four record files with one pread, touching
// every byte; returns a checksum so that nothing is optimised away.
unsigned bareReadLoop(const std::filesystem::path& dir);

// Files by name and length.
using FileLengths = std::vector<std::pair<std::string, std::uintmax_t>>;
// Makes these files in the empty folder `dir` with the system calls alone,
// as the feed folder's are made when they are many: each under a name of
// its own beside its name, all flushed at once, each renamed over its
// name, the folder flushed. Nothing is rendered or compared.
void bareFolderWrite(const std::filesystem::path& dir, const FileLengths& files);

// The data files, in no particular order.
const std::vector<const char*>& dataFileNames();

}  // namespace bench

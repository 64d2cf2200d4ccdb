/*
 * Times a step and takes its memory peak, condenses repeated samples into a summary, and finds the
 * peak of a separate program by tracing it. The memory figures come from the Linux status files
 * under /proc, with getrusage as a fallback for the process's own peak. The rest copies and reads
 * the data files with bare system calls, as a floor to compare the program with. Failing file
 * calls there throw, while the memory readings answer -1.
 */
#include "Measure.h"

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/FileDescriptor.h"
#include "store/Records.h"

namespace bench {

namespace {

// A line of a process's status ("VmHWM:  1234 kB") in MB; -1 when missing.
double statusMb(const std::string& key, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon belongs to the match, so a longer key with the same beginning is not taken.
        // The conversion skips the blanks and stops at the unit: 2048 kB gives 2.0.
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
    return -1;
}

// On Linux, writing 5 to this file sets the peak resident size back to the present one. The flush
// makes the write happen now, so that a refusal shows in the stream's state.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

double peakMb() {
    const double hwm = statusMb("VmHWM");
    if (hwm >= 0) return hwm;
    // Used when the status has no peak line. This figure is in kB on Linux and covers the whole
    // life of the process.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

platform::FileDescriptor openOrThrow(const std::filesystem::path& file, int flags) {
    // The mode counts only when the file is created. The close-on-exec flag keeps the descriptor
    // from passing to a program started by programPeakMb.
    platform::FileDescriptor fd(::open(file.c_str(), flags | O_CLOEXEC, 0644));
    if (!fd) throw std::runtime_error("cannot open " + file.string());
    return fd;
}

std::string slurp(const std::filesystem::path& file) {
    const platform::FileDescriptor in = openOrThrow(file, O_RDONLY);
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(file)), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(in.get(), bytes.data() + done, bytes.size() - done);
        // A read may deliver less than asked, hence the loop. Zero before the expected size means
        // that the file became shorter, and is treated as a failure so the loop cannot run
        // forever.
        if (n <= 0) throw std::runtime_error("cannot read " + file.string());
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

void spill(const std::filesystem::path& file, const std::string& bytes, bool sync) {
    const platform::FileDescriptor out = openOrThrow(file, O_WRONLY | O_CREAT | O_TRUNC);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(out.get(), bytes.data() + done, bytes.size() - done);
        if (n <= 0) throw std::runtime_error("cannot write " + file.string());
        done += static_cast<std::size_t>(n);
    }
    // Without the sync, the data may still be in the system's cache when the function returns.
    if (sync && ::fsync(out.get()) != 0) throw std::runtime_error("cannot sync " + file.string());
}

void copyFiles(const std::filesystem::path& from, const std::filesystem::path& to, bool sync) {
    for (const char* name : dataFileNames()) spill(to / name, slurp(from / name), sync);
}

}  // namespace

const std::vector<const char*>& dataFileNames() {
    static const std::vector<const char*> names{"BOOKING.DAT", "EVENT.DAT", "ROOMSCHD.DAT", "ROOMDSCR.DAT",
                                                "PROPARAY.DAT"};
    return names;
}

Sample measure(const std::function<void()>& step) {
    // Memory freed earlier goes back to the system first, so the step's
    // own allocations show in the peak.
    malloc_trim(0);
    // The order matters: trim, reset, take the base, and start the clock last, so none of this
    // preparation counts as the step's time.
    const bool fresh = resetPeak();
    const double before = peakMb();
    const double base = residentMb();
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto stop = std::chrono::steady_clock::now();
    Sample sample;
    sample.ms = std::chrono::duration<double, std::milli>(stop - start).count();
    // When the reset was refused, the peak still includes everything before the step, so the
    // figure is only an upper bound.
    sample.peakMb = fresh ? peakMb() : std::max(before, peakMb());
    sample.baseMb = base;
    return sample;
}

Summary summarize(const std::vector<Sample>& samples) {
    Summary out;
    out.runs = static_cast<int>(samples.size());
    // With no samples there is no median and no last element, so the defaults are returned.
    if (samples.empty()) return out;
    std::vector<double> times;
    for (const Sample& s : samples) {
        times.push_back(s.ms);
        out.peakMb = std::max(out.peakMb, s.peakMb);
        // Growth is taken per sample against its own base; the largest growth and the highest peak
        // may come from different runs.
        out.growthMb = std::max(out.growthMb, s.peakMb - s.baseMb);
    }
    std::sort(times.begin(), times.end());
    const std::size_t mid = times.size() / 2;
    // The middle value, or the mean of the two middle ones: 3, 5, 9 gives 5, and 3, 5, 9, 11 gives
    // 7.
    out.medianMs = times.size() % 2 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
    out.worstMs = times.back();
    return out;
}

double residentMb() { return statusMb("VmRSS"); }

double programPeakMb(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<std::string> words{program.filename().string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not be changed or resized until
    // the exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The child is traced, so that it stops as it ends and its own peak is
    // read then: the peak that wait4 gives a child counts what the process
    // that started it held before the exec, here the generated data sets.
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The child's output is thrown away. Any failure before the exec ends it with 127, which
        // the parent turns into -1.
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0 ||
            ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    double peak = -1;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, 0) < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? peak : -1;
        if (!WIFSTOPPED(status)) return -1;
        // For a ptrace event stop, the event number stands above the low 16 bits of the status;
        // for an ordinary stop it is zero.
        const int event = status >> 16;
        int signal = WSTOPSIG(status);
        if (event == PTRACE_EVENT_EXIT) {
            // At this stop the child still has its memory, so its peak can be read; after the real
            // exit the line would be gone.
            peak = statusMb("VmHWM", std::to_string(pid));
            signal = 0;
        } else if (signal == SIGTRAP) {
            // The stop at the exec: from now on, a stop at the end too.
            ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT);
            // The trap served the tracing only and is not passed on. Other signals keep their
            // number and are delivered when the child continues.
            signal = 0;
        }
        ::ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
}

void copyWithFsync(const std::filesystem::path& from, const std::filesystem::path& to) { copyFiles(from, to, true); }

void copyPlain(const std::filesystem::path& from, const std::filesystem::path& to) { copyFiles(from, to, false); }

unsigned bareReadLoop(const std::filesystem::path& dir) {
    struct File {
        const char* name;
        int length;
    };
    const File files[] = {{"BOOKING.DAT", kBookingRecordLength},
                          {"EVENT.DAT", kEventRecordLength},
                          {"ROOMSCHD.DAT", kScheduleRecordLength},
                          {"ROOMDSCR.DAT", kRoomRecordLength}};
    unsigned sum = 0;
    // One buffer serves the four files, so no record may be longer than the schedule's.
    char record[kScheduleRecordLength];
    for (const File& file : files) {
        const platform::FileDescriptor in = openOrThrow(dir / file.name, O_RDONLY);
        const auto length = static_cast<std::size_t>(file.length);
        for (off_t at = 0;; at += file.length) {
            // A short read ends the file, whether at its end, in an incomplete last record or on
            // an error.
            if (::pread(in.get(), record, length, at) != static_cast<ssize_t>(length)) break;
            // Adding up touches each byte read and gives the caller a result to test; the unsigned
            // sum may wrap round without harm.
            for (std::size_t i = 0; i < length; ++i) sum += static_cast<unsigned char>(record[i]);
        }
    }
    return sum;
}

}  // namespace bench

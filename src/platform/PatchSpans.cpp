/*
 * Walks one file's patches in offset order and joins near neighbours into spans. Each span pairs
 * the old bytes read from the disk with the bytes that will replace them, patches laid on top.
 */
#include "platform/PatchSpans.h"

#include <algorithm>
#include <iterator>

#include "platform/Disk.h"
#include "platform/ErrorCodes.h"

namespace platform {

std::vector<PatchSpan> patchSpans(const std::map<std::uint64_t, std::string>& patches, std::uint64_t diskLength, int fd,
                                  const std::string& name) {
    std::vector<PatchSpan> spans;
    for (auto first = patches.begin(); first != patches.end();) {
        const std::uint64_t from = first->first;
        std::uint64_t to = from + first->second.size();
        // With a disk length of 1000, patches at 0 (100 bytes) and 300 (50 bytes) leave a gap of
        // 200 and become one span of 350. The unsigned subtraction relies on patches that never
        // overlap.
        auto last = std::next(first);
        // A gap is filled only with bytes the disk holds: appended records
        // follow one another without one.
        while (last != patches.end() && last->first - to <= kSpanGap &&
               (last->first == to || last->first <= diskLength)) {
            to = last->first + last->second.size();
            ++last;
        }
        PatchSpan span;
        span.offset = from;
        if (from < diskLength) {
            span.before.resize(static_cast<std::size_t>(std::min(to, diskLength) - from));
            if (readAt(fd, from, span.before.data(), span.before.size(), name) != span.before.size())
                fail(kDeviceIoError, "reading " + name + ": shorter than it was");
        }
        // Starting from the old bytes keeps the gaps between patches unchanged.
        span.after = span.before;
        span.after.resize(static_cast<std::size_t>(to - from), '\0');
        for (auto patch = first; patch != last; ++patch)
            span.after.replace(static_cast<std::size_t>(patch->first - from), patch->second.size(), patch->second);
        spans.push_back(std::move(span));
        first = last;
    }
    return spans;
}

}  // namespace platform

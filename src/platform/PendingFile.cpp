/*
 * Keeps one file's changes in one of three forms: patches over the disk's bytes, a whole new
 * content, or the path of a file to copy. Replacing or copying drops whatever form came before,
 * and a write to a copy first loads it into content. Reads answer from the form in force.
 */
#include "platform/PendingFile.h"

#include <algorithm>
#include <cstring>

#include "platform/Disk.h"

namespace platform {

void PendingFile::write(std::uint64_t offset, const std::string& bytes) {
    // No descriptor is needed, since a copy is read by its path; whole() runs before replace()
    // clears that path.
    if (!copyOf.empty()) replace(whole(-1));
    if (replaced) {
        if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size(), '\0');
        std::memcpy(content.data() + offset, bytes.data(), bytes.size());
        length = content.size();
    } else {
        patches[offset] = bytes;
        length = std::max(length, offset + bytes.size());
    }
    present = true;
}

void PendingFile::replace(std::string bytes) {
    replaced = true;
    present = true;
    patches.clear();
    copyOf.clear();
    content = std::move(bytes);
    length = content.size();
}

void PendingFile::copy(const std::filesystem::path& source, std::uint64_t size) {
    // Comes first because it clears copyOf and sets length to 0.
    replace({});
    copyOf = source;
    length = size;
}

bool PendingFile::read(int fd, std::uint64_t offset, std::string& bytes) const {
    if (!present || offset + bytes.size() > length) return false;
    if (!copyOf.empty()) {
        bool found = false;
        const std::string source = readWholeFile(copyOf, found);
        if (!found || source.size() < offset + bytes.size()) return false;
        std::memcpy(bytes.data(), source.data() + offset, bytes.size());
        return true;
    }
    if (replaced) {
        std::memcpy(bytes.data(), content.data() + offset, bytes.size());
        return true;
    }
    auto it = patches.find(offset);
    if (it != patches.end() && it->second.size() == bytes.size()) {
        bytes = it->second;
        return true;
    }
    // Unchanged, or written in pieces of another size (text lines): the disk
    // first, then every change that overlaps.
    std::fill(bytes.begin(), bytes.end(), '\0');
    // With diskLength 100, a read of 20 bytes at 90 takes 10 from the disk; the rest stay zero
    // unless a patch covers them.
    if (offset < diskLength) {
        const std::size_t fromDisk =
            static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), diskLength - offset));
        readAt(fd, offset, bytes.data(), fromDisk, path.string());
    }
    for (const auto& [at, patch] : patches) {
        const std::uint64_t end = at + patch.size();
        if (end <= offset || at >= offset + bytes.size()) continue;
        // For that read, a 10-byte patch at 95 gives from 95 and to 105, landing at index 5 of
        // bytes.
        const std::uint64_t from = std::max(at, offset);
        const std::uint64_t to = std::min(end, offset + bytes.size());
        std::memcpy(bytes.data() + (from - offset), patch.data() + (from - at), to - from);
    }
    return true;
}

std::string PendingFile::whole(int fd) const {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    if (!read(fd, 0, bytes)) return {};
    return bytes;
}

}  // namespace platform

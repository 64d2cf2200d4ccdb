/*
 * Builds the machine a test App runs on, with its files in one directory. When no data directory
 * is given, a TempDir is created and deleted with the machine; a caller's own directory is left in
 * place. The file helpers work on raw bytes, so tests can compare content exactly.
 */
#include "support/TestMachine.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvero-test-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Members are initialised in the order they are declared, so fresh has to stay ahead of dir, and
// dir and faults ahead of files and printer.
TestMachine::TestMachine(const std::string& today, const std::filesystem::path& dataDir,
                         const std::filesystem::path& printed)
    : dir{dataDir.empty() ? fresh.emplace().path() : dataDir},
      files(dir.path(), faults),
      clock(today),
      printer(printed.empty() ? dir.path() / "printer.out" : printed, faults),
      services{files, clock, printer} {
    // No drive from the environment: a test points a drive where it wants.
    files.setDrive('a', std::nullopt);
    files.setDrive('b', std::nullopt);
}

std::string TestMachine::fileBytes(const std::string& name) const { return readBytes(dir.path() / name); }

bool TestMachine::exists(const std::string& name) const { return std::filesystem::exists(dir.path() / name); }

void TestMachine::writeFile(const std::string& name, const std::string& bytes) const {
    writeBytes(dir.path() / name, bytes);
}

std::string TestMachine::printed() const { return fileBytes("printer.out"); }

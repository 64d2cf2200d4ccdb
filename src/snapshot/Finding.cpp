/*
 * Words a finding as text, and tells whole-file kinds from record kinds by their order in Kind,
 * where LeftBeside must stay last of the first group.
 */
#include "snapshot/Finding.h"

namespace snapshot {

bool aboutWholeFile(Kind kind) { return kind <= Kind::LeftBeside; }

std::string describe(const Finding& finding) {
    std::string where = fileName(finding.file);
    if (finding.record > 0) {
        where += finding.file == DataFile::Property ? " line " : " record ";
        where += std::to_string(finding.record);
    }
    return where + ": " + finding.text;
}

}  // namespace snapshot

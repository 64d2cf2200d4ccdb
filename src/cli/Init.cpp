#include "cli/Init.h"

#include <chrono>
#include <thread>

#include "cli/CommandLine.h"
#include "platform/ErrorCodes.h"
#include "platform/FileSystem.h"
#include "store/DataSet.h"

namespace cli {

int runInit(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) {
    platform::Faults faults;
    platform::FileSystem files(dataDir, faults);
    DataSetState state = DataSetState::Ready;
    try {
        state = dataSetState(files);
    } catch (const platform::Failure& failure) {
        err << "talvero: cannot look at the data files in " << dataDir.string() << ": " << failure.what() << '\n';
        return kUsageError;
    }
    if (state == DataSetState::Ready) {
        out << "talvero: " << dataDir.string() << " holds the property list already; nothing changed\n";
        return 0;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    while (true) {
        try {
            files.begin();
            createPropertyList(files);
            files.commit();
            break;
        } catch (const platform::Failure& failure) {
            if (files.inUnit()) files.rollback();
            if (failure.code == platform::kDataInUse && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            err << "talvero: cannot make PROPARAY.DAT in " << dataDir.string() << ": " << failure.what() << '\n';
            return kUsageError;
        }
    }
    out << "talvero: made an empty property list, PROPARAY.DAT, in " << dataDir.string()
        << (state == DataSetState::New ? "; the other data files are made as the screens need them\n"
                                       : "; it was missing\n");
    return 0;
}

}  // namespace cli

/*
 * Looks at the state of the data set first and leaves a directory that is Ready alone. Otherwise
 * it makes the property list in one unit of work, trying again through waitForTheLock while
 * another clerk holds the lock. Failures from the platform layer end as a message on `err` and
 * kUsageError.
 */
#include "cli/Init.h"

#include "cli/CommandLine.h"
#include "cli/LockWait.h"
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
    // A clerk at work holds the lock: wait for the unit to begin, then make it.
    const auto made = [&] {
        // The result steers waitForTheLock: false, for kDataInUse alone, means try again, while
        // any other failure is thrown on and ends the waiting at once.
        try {
            files.begin();
            createPropertyList(files);
            files.commit();
            return true;
        } catch (const platform::Failure& failure) {
            // begin() itself may be what failed, and then there is no unit to roll back.
            if (files.inUnit()) files.rollback();
            if (failure.code == platform::kDataInUse) return false;
            throw;
        }
    };
    try {
        // Running out of time is turned into a Failure so that it is reported in the same place as
        // the others.
        if (!waitForTheLock(made)) platform::fail(platform::kDataInUse, "the data files are in use by another clerk");
    } catch (const platform::Failure& failure) {
        err << "talvero: cannot make PROPARAY.DAT in " << dataDir.string() << ": " << failure.what() << '\n';
        return kUsageError;
    }
    out << "talvero: made an empty property list, PROPARAY.DAT, in " << dataDir.string()
        << (state == DataSetState::New ? "; the other data files are made as the screens need them\n"
                                       : "; it was missing\n");
    return 0;
}

}  // namespace cli

#pragma once
// The linear scans of the view screens: one record file from record 1
// until its end, through the shared buffer and the error handler.
#include <cstdint>
#include <functional>

struct App;

// Opens the read channel and reads records 1, 2, ... with IoOperationCode
// `ioCode` set before each read. `visit` gets each record number while the
// buffer holds the record, until it returns false or the file ends.
void scanRecords(App& app, int readChannel, std::int16_t ioCode,
                 const std::function<bool(std::int16_t)>& visit);

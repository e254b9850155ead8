#pragma once

#include "assets/pipeline/file_request.hpp"

namespace ORVIK::Addressable {

/// From a file's request to the batches that hold it.
namespace RequestEvents {
struct SucceedEvent {
    FileTask task;
};
struct FailedEvent {
    FileTask task;
};
struct ProgressEvent {
    FileTask task;
};
}  // namespace RequestEvents

/// From a batch to whoever cares.
namespace MultipleFilesLoadEvents {
struct SucceedEvent {
    std::shared_ptr<FilesRequests> task;
};
struct FailedEvent {
    std::shared_ptr<FilesRequests> task;
};
struct ProgressEvent {
    std::shared_ptr<FilesRequests> task;
};
}  // namespace MultipleFilesLoadEvents

/// To and from the download queue.
namespace DownloadEvents {
struct CreateEvent {
    FileTask task;
};
struct StartedEvent {
    FileTask task;
};
struct SucceedEvent {
    FileTask task;
};
struct FailedEvent {
    FileTask task;
};

struct SpeedUpdateEvent {
    /// The bytes of one transfer since its last sample.
    std::int64_t downloadByteCountPerSecond = 0;
};
}  // namespace DownloadEvents

}  // namespace ORVIK::Addressable

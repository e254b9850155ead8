#pragma once

#include "assets/pipeline/downloader.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable {

/// Reads the whole file into memory and writes it in one piece, without resuming. For the local server.
class EngineWebRequestDownloader final : public Downloader {
public:
    engine::Routine SendRequest() override;
    /// Leaves the transfer incomplete, and aborts the request.
    void MarkCancel(EErrorCode errorCode, std::string cancelException) override;

private:
    std::optional<engine::WebRequest> _request;
};

}  // namespace ORVIK::Addressable

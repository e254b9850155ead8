#pragma once

#include "assets/pipeline/downloader.hpp"
#include "engine/platform/http.hpp"

namespace ORVIK::Addressable {

/// Reads the whole file into memory and writes it in one piece, without resuming. For the local server.
class EngineWebRequestDownloader final : public Downloader {
public:
    using Downloader::Downloader;

    /// Leaves the transfer incomplete.
    void MarkCancel(const Failure& reason) override { Cancel(reason); }

private:
    engine::Routine Transfer() override;
    void Stop() override;

    std::optional<engine::WebRequest> _request;
};

}  // namespace ORVIK::Addressable

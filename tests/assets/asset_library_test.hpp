#pragma once

#include <deque>
#include <map>

#include "assets/launch/launch_system.hpp"
#include "assets/loading/addressable_helper.hpp"
#include "assets/settings/constants.hpp"
#include "support/engine_test.hpp"

namespace ORVIK::Addressable {

/// A bundle store made in memory: a manifest and the files of its groups.
class Store {
public:
    explicit Store(std::string version) : version(std::move(version)) {}

    /// A group of one asset, "<name>/Data", that holds the text.
    GroupManifest& Add(const std::string& name, const std::string& text);
    GroupManifest& Add(const std::string& groupName, std::vector<engine::AssetRecord> records);
    std::string FileName(std::string_view groupName) const;
    std::string Manifest(std::optional<std::string> appVersion = {}) const;
    /// The manifest and the embedded groups.
    void WritePackage() const;

    std::string version;
    std::deque<GroupManifest> groups;
    std::map<std::string, std::string> files;

private:
    std::vector<std::pair<std::string, std::string>> groupsByPath;
};

/// The asset library on a roomy disk, with everything that its launch sends written down.
class AssetLibraryTest : public support::EngineTest {
protected:
    struct Disk final : engine::FileOperations {
        std::error_code FreeSpace(const engine::Path&, std::uint64_t& byteCount) override;
        std::error_code Write(const engine::Path& file, engine::ByteSpan content) override;
        std::error_code Flush(const engine::Path& file) override;
        std::error_code Remove(const engine::Path& path) override;

        std::uint64_t freeMegabytes = 1000;
        /// A write to a file whose name begins so stops half-way.
        std::string failing = "-";
        int writeCount = 0;
        /// A file whose name begins so can't be deleted.
        std::string undeletable = "-";
        /// Runs before each flush, on the thread that flushes; set it before that thread starts.
        std::function<void(const engine::Path&)> onFlush;
    };

    /// Settings in the given mode, and then the systems.
    void Boot(std::string_view mode = "NoneServer");
    void RegisterSystems();
    /// Both steps, until they have succeeded or one has failed.
    EErrorCode Launch(bool hotUpdate = false);
    EErrorCode Outcome();
    EErrorCode Confirm(std::vector<std::string> names);

    /// What the group's one asset holds, or "none".
    static std::string Text(const std::string& name);
    static engine::Path Local(std::string_view fileName) { return Constants::LocalFolderPath() / fileName; }

    Store package{"100"};
    std::shared_ptr<Disk> disk = std::make_shared<Disk>();
    std::map<LaunchEvents::Step, std::vector<float>> progress;
    std::optional<LaunchEvents::FailedEvent> failure;
    bool started = false;
};

}  // namespace ORVIK::Addressable

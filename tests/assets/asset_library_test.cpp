/*
 * Builds bundle stores in memory and runs the asset library on them. Store encodes groups into
 * bundles, keeps the bytes by file name and makes the manifest that describes them. Disk hands
 * file operations on to the base class, but can report little space, break off a write or refuse a
 * deletion. Boot puts in the settings and registers the systems; Launch then starts them and
 * waits, while the listeners record the events that Outcome turns into one error code.
 */
#include "assets/asset_library_test.hpp"

#include "assets/pipeline/addressable_system.hpp"
#include "base/io/disk_utility.hpp"
#include "engine/resources/asset_type.hpp"
#include "support/fixed_host.hpp"

namespace ORVIK::Addressable {

// For "ui" this makes the group "ui_assets" with the asset "ui/Data", stored at
// "Assets/Game/ui/Data.bytes".
GroupManifest& Store::Add(const std::string& name, const std::string& text) {
    return Add(name + "_assets", {{name + "/Data",
                                   "DataAsset",
                                   {},
                                   engine::ToBytes(engine::AsBytes(text)),
                                   "Assets/Game/" + name + "/Data.bytes"}});
}

// The reference stays valid while more groups are added, since push_back on a deque moves no
// element. Tests use it to edit a group before they ask for the manifest.
GroupManifest& Store::Add(const std::string& groupName, std::vector<engine::AssetRecord> records) {
    const engine::Bytes bundle = engine::AssetBundle::Encode(groupName, records);
    for (const engine::AssetRecord& record : records) groupsByPath.emplace_back(record.path, groupName);
    // Checksum and size are taken from the encoded bundle, the same bytes that are filed below, so
    // manifest and file agree.
    groups.push_back({.crc = engine::Crc32(bundle), .size = std::ssize(bundle), .name = groupName, .embedded = true});
    files[groups.back().FileName()] = engine::AsText(bundle);
    return groups.back();
}

std::string Store::FileName(std::string_view groupName) const {
    // The group must have been added before; the search result is used as found.
    return std::ranges::find(groups, groupName, &GroupManifest::name)->FileName();
}

std::string Store::Manifest(std::optional<std::string> appVersion) const {
    using VirtualTree::NodeType;
    auto tree = std::make_unique<VirtualTree::BundleFileTree>();
    tree->manifests.assign(groups.begin(), groups.end());
    for (const auto& [path, group] : groupsByPath) {
        // Each path gets a single variant with key 0, and becomes a scene if it ends in ".scene".
        tree->AddTreeNode(path, {{{0, {path, group}}}}, path.ends_with(".scene") ? NodeType::Scene : NodeType::File);
    }
    MainManifest manifest(version);
    manifest.appVersion = appVersion.value_or(manifest.appVersion);
    manifest.SetManifestTree(std::move(tree));
    return std::string(engine::AsText(manifest.ToBytes()));
}

void Store::WritePackage() const {
    support::WriteText(Constants::PackFolderPath() / "groups.manifest", Manifest());
    for (const GroupManifest& group : groups) {
        // A group that isn't embedded stays listed in the manifest, without its file in the
        // package.
        if (group.embedded)
            support::WriteText(Constants::PackFolderPath() / group.FileName(), files.at(group.FileName()));
    }
}

std::error_code AssetLibraryTest::Disk::FreeSpace(const engine::Path&, std::uint64_t& byteCount) {
    byteCount = freeMegabytes * Constants::MB;
    return {};
}

std::error_code AssetLibraryTest::Disk::Write(const engine::Path& file, engine::ByteSpan content) {
    // Counted before the outcome is known, so failed writes count too.
    ++writeCount;
    // An empty prefix would match every file; the default "-" matches just names that begin with a
    // dash.
    if (!file.filename().string().starts_with(failing)) return FileOperations::Write(file, content);
    // Half the content stays behind, as after an interrupted write: of 9 bytes, 4. The error is
    // reported whatever this shorter write returned.
    FileOperations::Write(file, content.first(content.size() / 2));
    return std::make_error_code(std::errc::io_error);
}

std::error_code AssetLibraryTest::Disk::Flush(const engine::Path& file) {
    if (onFlush) onFlush(file);
    return FileOperations::Flush(file);
}

std::error_code AssetLibraryTest::Disk::Remove(const engine::Path& path) {
    if (path.filename().string().starts_with(undeletable))
        return std::make_error_code(std::errc::device_or_resource_busy);
    return FileOperations::Remove(path);
}

void AssetLibraryTest::Boot(std::string_view mode) {
    // The doubled braces are fmt's escape for the single ones of the inline YAML.
    SetBuiltIn({{"AddressableSettings", "AddressableSettings",
                 support::Yaml(fmt::format("{{mode: {}, bundleId: b, platform: p, channel: c, prefixPath: Assets/Game, "
                                           "lastEditorBuildVersion: 100}}",
                                           mode))}});
    RegisterSystems();
}

void AssetLibraryTest::RegisterSystems() {
    // Disk and host go in before the systems are made, so these meet the test's versions from the
    // start.
    engine::SetFileOperations(disk);
    SetHostServices(std::make_shared<support::FixedHost>());
    Velmora::IArchitecture& architecture = Velmora::GameArchitecture::Interface();
    architecture.RegisterUtility(std::make_shared<IO::DiskUtility>());
    architecture.RegisterSystem(std::make_shared<LaunchSystem>());
    architecture.RegisterSystem(std::make_shared<AddressableSystem>());

    using namespace LaunchEvents;
    // Results of an earlier launch are dropped, or Outcome would return at once with the old one.
    progress.clear();
    failure.reset();
    started = false;
    architecture.RegisterEvent<ProgressEvent>(
        [this](const ProgressEvent& e) { progress[e.step].push_back(e.progress); });
    architecture.RegisterEvent<FailedEvent>([this](const FailedEvent& e) { failure = e; });
    // Success of an earlier step leaves this false; the launch counts as done with the Start step.
    architecture.RegisterEvent<SucceedEvent>([this](const SucceedEvent& e) { started = e.step == Step::Start; });
}

EErrorCode AssetLibraryTest::Launch(bool hotUpdate) {
    LaunchSystem::Instance()->Launch(hotUpdate, true, true);
    return Outcome();
}

EErrorCode AssetLibraryTest::Outcome() {
    // Unknown means that the wait ended with neither event. A recorded failure outweighs a start.
    if (!WaitUntil([this] { return started || failure; })) return EErrorCode::Unknown;
    return failure ? failure->errorCode : EErrorCode::None;
}

EErrorCode AssetLibraryTest::Confirm(std::vector<std::string> names) {
    EErrorCode result = EErrorCode::Unknown;
    // The callback writes to a local variable, so it has to run before Run returns; if it isn't
    // called, the result stays Unknown.
    Run(AddressableHelper::ConfirmAssetBundles(std::move(names), [&](EErrorCode code) { result = code; }));
    return result;
}

std::string AssetLibraryTest::Text(const std::string& name) {
    const auto asset = AddressableHelper::LoadAssetAtPath<engine::DataAsset>(name + "/Data");
    return asset ? std::string(engine::AsText(asset->Data())) : "none";
}

}  // namespace ORVIK::Addressable

/*
 * Keeps a manifest as three version texts and a catalogue tree that is decoded only when first
 * asked for. Lookups go from an asset path or scene name to a variant's value in the tree, and
 * from the group name in it to the group. The map from names to groups is also built on first use
 * and points into the tree's own list, so it must not outlive that tree.
 */
#include "assets/catalogue/main_manifest.hpp"

#include "assets/settings/addressable_log.hpp"
#include "assets/settings/constants.hpp"
#include "base/io/io_error.hpp"
#include "engine/scene/application.hpp"

namespace ORVIK::Addressable {
namespace {

// Stands in the stream between the version texts and the tree.
constexpr std::int32_t Magic = 114514;

}  // namespace

MainManifest::MainManifest(std::string resourceVersion)
    : resourceVersion(std::move(resourceVersion)),
      engineVersion(engine::Application::EngineVersion()),
      appVersion(engine::Application::Version()) {}

void MainManifest::FromBytes(engine::ByteReader& reader) {
    resourceVersion = reader.ReadString();
    engineVersion = reader.ReadString();
    appVersion = reader.ReadString();
    if (reader.Read<std::int32_t>() != Magic) Logger::Error("无效数据");
    // Copied, because the tree is decoded later, when the caller's buffer may be gone. Damage in
    // the tree therefore shows at the first `ManifestTree` call and not here.
    _manifestTreeBytes = engine::ToBytes(reader.ReadBytes(reader.Remaining()));
}

void MainManifest::ToBytes(engine::ByteWriter& writer) const {
    writer.WriteString(resourceVersion);
    writer.WriteString(engineVersion);
    writer.WriteString(appVersion);
    writer.Write(Magic);
    // Decodes a tree that is still waiting as bytes, so this can throw on damaged ones. Without a
    // tree the stream ends after the number, and reading it back gives no tree either.
    if (ManifestTree()) _manifestTree->ToBytes(writer);
}

std::shared_ptr<MainManifest> MainManifest::FromBytes(engine::ByteSpan bytes) {
    engine::ByteReader reader(bytes);
    auto manifest = std::make_shared<MainManifest>();
    manifest->FromBytes(reader);
    return manifest;
}

engine::Bytes MainManifest::ToBytes() const {
    engine::ByteWriter writer;
    ToBytes(writer);
    return writer.Take();
}

engine::Path MainManifest::GetMainManifestSavePath() {
    // Where this fails, so does the write that follows, which reports it.
    engine::Files().CreateFolders(Constants::LocalFolderPath());
    return Constants::LocalFolderPath() / Constants::MAIN_MANIFEST_NAME;
}

// Null both when there is no file and when reading it fails, so a caller can't tell the two apart;
// only the log does. Asking for the path also creates the folder.
std::shared_ptr<MainManifest> MainManifest::LoadFromPersistentData() {
    const std::string path = GetMainManifestSavePath();
    Logger::Info("开始从本地加载资源清单：{}", path);
    if (!engine::FileExists(path)) return nullptr;
    try {
        return FromBytes(IO::ReadAllBytes(path));
    } catch (const std::exception& error) {
        Logger::Info("从本地解析清单文件失败：{}，错误为：{}", path, error.what());
        return nullptr;
    }
}

void MainManifest::SaveToPersistentData() const {
    const engine::Path path = GetMainManifestSavePath();
    // The bytes are complete before the write begins, so a tree that fails to decode throws while
    // the old file is still untouched. Unlike `BundleFileTree::SaveToPath`, a failed write reaches
    // the caller.
    IO::ThrowIfFailed(engine::WriteFileAtomically(path, ToBytes()), path);
}

VirtualTree::BundleFileTree* MainManifest::ManifestTree() const {
    if (!_manifestTree && !_manifestTreeBytes.empty())
        _manifestTree = VirtualTree::BundleFileTree::FromBytes(_manifestTreeBytes);
    return _manifestTree.get();
}

void MainManifest::SetManifestTree(std::unique_ptr<VirtualTree::BundleFileTree> value) {
    _manifestTree = std::move(value);
    // The entries point into the groups of the tree that was just replaced.
    _manifestMap.clear();
}

const MainManifest::GroupMap& MainManifest::manifestMap() const {
    // An empty map means that it isn't built yet. Once it is, groups added to the tree's list
    // don't show up here, and growing that list can move the groups that the entries point to. Of
    // two groups with one name, the later one stands.
    if (_manifestMap.empty() && IsTreeManifestValid()) {
        for (const GroupManifest& group : _manifestTree->manifests) _manifestMap[group.name] = &group;
    }
    return _manifestMap;
}

bool MainManifest::ContainsAssetPath(std::uint32_t variant, std::string_view assetPath) const {
    // `ManifestTree()` has to be called first, here and in the lookups below: until it has decoded
    // the bytes, `_manifestTree` is null.
    return ManifestTree() && _manifestTree->TryGetFile(assetPath, variant);
}

bool MainManifest::ContainsSceneName(std::uint32_t variant, std::string_view sceneName) const {
    return ManifestTree() && _manifestTree->TryGetScene(sceneName, variant);
}

const GroupManifest* MainManifest::TryGetManifestByName(std::string_view manifestName) const {
    const auto found = manifestMap().find(manifestName);
    return found == _manifestMap.end() ? nullptr : found->second;
}

// A name that already ends in a suffix is looked up as it stands, and the other half of the pair
// stays null. A bare name such as `ui` is tried with each suffix, and either half may be null.
GroupPair MainManifest::TryGetManifestsByName(const std::string& manifestName) const {
    const std::string assets(Constants::ASSET_ASSETBUNDLE_NAME_SUFFIX);
    const std::string scenes(Constants::SCENE_ASSETBUNDLE_NAME_SUFFIX);
    if (manifestName.ends_with(assets)) return {.assets = TryGetManifestByName(manifestName)};
    if (manifestName.ends_with(scenes)) return {.scenes = TryGetManifestByName(manifestName)};
    return {TryGetManifestByName(manifestName + assets), TryGetManifestByName(manifestName + scenes)};
}

std::optional<MainManifest::VariantValue> MainManifest::TryGetValueByAssetPathAndVariant(std::string_view assetPath,
                                                                                         std::uint32_t variant) const {
    // Treats a path that isn't in the tree and a file with nothing for the variant alike: both
    // give nothing, without a log line.
    const auto* value = ManifestTree() ? _manifestTree->TryGetFile(assetPath, variant).value_or(nullptr) : nullptr;
    if (!value) return std::nullopt;
    if (const GroupManifest* group = TryGetManifestByName(value->manifestName)) return {{value->assetPath, group}};
    // Reached when the tree names a group that its own list lacks, which is logged, unlike a plain
    // miss.
    Logger::Error("FileTree返回的AssetBundle [{}]不存在", value->manifestName);
    return std::nullopt;
}

const GroupManifest* MainManifest::TryGetManifestByAssetPathAndVariant(std::string_view assetPath,
                                                                       std::uint32_t variant) const {
    return ManifestTree() ? GroupOf(_manifestTree->TryGetFile(assetPath, variant)) : nullptr;
}

const GroupManifest* MainManifest::TryGetManifestBySceneNameAndVariant(std::string_view sceneName,
                                                                       std::uint32_t variant) const {
    return ManifestTree() ? GroupOf(_manifestTree->TryGetScene(sceneName, variant)) : nullptr;
}

const GroupManifest* MainManifest::GroupOf(std::optional<const VirtualTree::VariantValue*> value) const {
    // Past this line the optional is filled and its pointer isn't null, which the dereference
    // below relies on.
    if (!value.value_or(nullptr)) return nullptr;
    const GroupManifest* group = TryGetManifestByName((*value)->manifestName);
    if (!group) Logger::Error("FileTree返回的AssetBundle不存在");
    return group;
}

}  // namespace ORVIK::Addressable

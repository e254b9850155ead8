#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/resources/asset_bundle.hpp"

namespace pack {

/// One file of the content folder.
struct Source {
    engine::Path file;
    /// Its path below the importer's folder, without the extension: "templates/UI/Kit/Button.yaml" gives
    /// "UI/Kit/Button". Most importers use it as the address of what they make.
    std::string address;

    engine::Bytes ReadBytes() const;
    std::string ReadText() const;
    engine::Value ReadYaml() const;
    engine::Origin At(int line = 1) const;
};

/// What one run of the packer has read and made so far. A mistake in the content is a thrown `engine::ContentError`.
class Packing {
public:
    /// A later content folder adds to the earlier ones, and replaces their files of the same path.
    explicit Packing(std::vector<engine::Path> contentFolders) : contentFolders(std::move(contentFolders)) {}

    /// The files with that extension below a folder of the content, such as ("models", ".yaml"), sorted by address.
    std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;
    /// One file, by its path in the content folder.
    std::optional<Source> FindSource(std::string_view path) const;

    /// `fields.origin` should say where the asset was written, for error messages.
    void AddAsset(std::string address, std::string type, engine::Value fields, engine::Bytes payload = {});
    /// A plain file of the data folder, by its path in there.
    void AddFile(std::string path, engine::Bytes content);

    /// Null when nothing has that address.
    const engine::AssetRecord* FindAsset(std::string_view address) const;
    /// By lower-case address.
    const std::map<std::string, engine::AssetRecord, std::less<>>& Assets() const { return assets; }
    const std::map<std::string, engine::Bytes>& PlainFiles() const { return plainFiles; }

private:
    std::vector<engine::Path> contentFolders;
    std::map<std::string, engine::AssetRecord, std::less<>> assets;
    std::map<std::string, engine::Bytes> plainFiles;
};

/// When a step runs. Within one stage, steps run in the order of their names.
enum class Stage {
    /// Turns sources into assets.
    Import,
    /// Makes assets from what has been imported.
    Derive,
    /// Every asset exists and has loaded; `engine::Resources().Resolve` finds any of them.
    Check,
};

/// Adds a step to the packer. Define one at namespace scope, in the source file of an importer:
///
///     const pack::RegisterStep step(pack::Stage::Import, "models", ImportModels);
struct RegisterStep {
    RegisterStep(Stage stage, std::string_view name, void (*run)(Packing&));
};

void RunSteps(Stage stage, Packing& packing);

}  // namespace pack

/*
 * Finds the source files of the content folders, keeps the assets and plain files made from them,
 * and runs the registered steps that do this work. RegisterStep files a function under its stage
 * and name, and RunSteps later calls those of one stage with the shared Packing, through which
 * steps see each other's results.
 */
#include "pack/importer.hpp"

#include <fmt/format.h>

#include "engine/resources/asset_type.hpp"
#include "pack/yaml.hpp"

namespace pack {
namespace {

constexpr std::string_view PathPrefix = "Assets/Game/";

// The map lives inside the function so that it exists as soon as the first RegisterStep at
// namespace scope needs it, whatever the order in which source files are initialized. It keeps
// views of the names, so these must outlive it, as literals do.
std::map<std::string_view, void (*)(Packing&)>& Steps(Stage stage) {
    static std::map<Stage, std::map<std::string_view, void (*)(Packing&)>> steps;
    return steps[stage];
}

}  // namespace

engine::Bytes Source::ReadBytes() const {
    engine::Bytes content;
    if (const auto error = engine::Files().Read(file, content)) throw engine::ContentError(At(), error.message());
    return content;
}

std::string Source::ReadText() const {
    return std::string(engine::AsText(ReadBytes()));
}

engine::Value Source::ReadYaml() const {
    return ParseYaml(ReadText(), file);
}

engine::Origin Source::At(int line) const {
    return {std::make_shared<const std::string>(file), line};
}

std::vector<Source> Packing::Sources(std::string_view folder, std::string_view extension) const {
    std::map<std::string, engine::Path> files;
    for (const engine::Path& content : contentFolders) {
        const engine::Path root = content / folder;
        if (!engine::FolderExists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            std::string address = entry.path().lexically_relative(root).generic_string();
            if (!entry.is_regular_file() || !address.ends_with(extension)) continue;
            address.resize(address.size() - extension.size());
            // Folders are visited in order, so a later one replaces the entry of an earlier one,
            // and the map sorts by address.
            files[address] = entry.path();
        }
    }
    std::vector<Source> sources;
    sources.reserve(files.size());
    for (const auto& [address, file] : files) sources.push_back({file, address});
    return sources;
}

std::optional<Source> Packing::FindSource(std::string_view path) const {
    // Searching backwards lets the last folder win, in agreement with Sources. Here the address
    // keeps its extension.
    for (const engine::Path& content : contentFolders | std::views::reverse) {
        if (engine::FileExists(content / path)) return Source{content / path, std::string(path)};
    }
    return std::nullopt;
}

void Packing::AddAsset(std::string address, std::string type, engine::Value fields, engine::Bytes payload) {
    const engine::AssetType* known = engine::FindAssetType(type);
    if (!known) fields.Fail(fmt::format("there is no kind of asset called '{}'", type));
    // The lookup ignores case, so "UI/Button" and "ui/button" collide.
    if (const engine::AssetRecord* other = FindAsset(address)) {
        fields.Fail(fmt::format("the address '{}' belongs to a {} already", address, other->type));
    }
    // Both the key and the path are made from the address before it is moved away below.
    std::string key = engine::ToLower(address);
    std::string path = fmt::format("{}{}{}", PathPrefix, address, known->extension);
    assets[key] = {std::move(address), std::move(type), std::move(fields), std::move(payload), std::move(path)};
}

void Packing::AddFile(std::string path, engine::Bytes content) {
    // Unlike AddAsset, this replaces an earlier entry of the same path without complaint.
    plainFiles[std::move(path)] = std::move(content);
}

const engine::AssetRecord* Packing::FindAsset(std::string_view address) const {
    const auto found = assets.find(engine::ToLower(address));
    return found == assets.end() ? nullptr : &found->second;
}

RegisterStep::RegisterStep(Stage stage, std::string_view name, void (*run)(Packing&)) {
    Steps(stage)[name] = run;
}

void RunSteps(Stage stage, Packing& packing) {
    for (const auto& [name, run] : Steps(stage)) run(packing);
}

}  // namespace pack

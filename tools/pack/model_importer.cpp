/*
 * Compiles all model files into mesh assets during the import stage. Names and files are gathered
 * first, so that every model is compiled against the full library whatever the order of the
 * sources. Each file then has its sections checked and its skeleton flattened into joints, which
 * all of its meshes share.
 */
#include <fmt/format.h>

#include "pack/importer.hpp"
#include "pack/model/model_compiler.hpp"
#include "pack/template_expander.hpp"

namespace pack {
namespace {

using engine::Value;
using engine::Vec3;

constexpr std::string_view PaletteFile = "palette";
constexpr std::string_view Sections[] = {"let", "import", "skeleton", "pieces", "parts", "meshes"};
/// Their models are seen both up close, in previews, and small, by the dozen on the battlefield.
constexpr std::string_view FarFormFolders[] = {"Character/", "Weapon/"};

/// Only the objects that are neither turned nor scaled at rest, since a mesh stores no more than a joint's place.
void AddJoints(const Value& parent, Vec3 origin, std::vector<engine::Mesh::Bone>& joints) {
    const Value* children = parent.Find("children");
    if (!children) return;
    for (const Value& child : children->Items()) {
        // This leaves out everything below such an object as well, since places are found by
        // adding up positions alone: a child at y 0.5 under one at y 1 becomes a joint at 1.5.
        if (child.Find("rotation") || child.Find("scale")) continue;
        const Vec3 at = origin + engine::MemberOr(child, "position", Vec3(0));
        joints.push_back({engine::MemberOr<std::string>(child, "name", ""), at});
        AddJoints(child, at, joints);
    }
}

void ImportModels(Packing& packing) {
    ModelLibrary library;
    library.AddNames(ReadConstants(packing));
    for (const Source& source : packing.Sources("models", ".yaml")) {
        if (source.address == PaletteFile) {
            library.AddNames(source.ReadYaml());
        } else {
            library.files[source.address] = source.ReadYaml();
        }
    }

    // Made once, for the first file that has a skeleton, and then shared by the others.
    std::optional<TemplateExpander> templates;
    for (const auto& [path, file] : library.files) {
        for (const auto& [key, section] : file.Members()) {
            if (std::ranges::count(Sections, key) == 0) section.Fail(fmt::format("a model has no '{}'", key));
        }
        std::vector<engine::Mesh::Bone> joints;
        if (const Value* skeleton = file.Find("skeleton")) {
            if (!templates) templates.emplace(packing);
            // The expander takes whole scenes, so the skeleton is wrapped in a scene with one
            // object that uses it. That object is the root: its children become joints, measured
            // from it, but it does not.
            const Value user = Value::Map({{"objects", Value::List({Value::Map({{"use", *skeleton}})})}});
            AddJoints(templates->ExpandScene(user).At("objects").Items().front(), Vec3(0), joints);
        }

        const bool hasFarForm =
            std::ranges::any_of(FarFormFolders, [&](auto folder) { return path.starts_with(folder); });
        const auto addMesh = [&](std::string address, const Value& parts) {
            const ModelCompiler compiled(library, file, parts, joints);
            Value fields = compiled.Fields();
            fields.origin = parts.origin;
            engine::Bytes farForm;
            if (hasFarForm) {
                const ModelCompiler far(library, file, parts, joints, ModelCompiler::Form::Far);
                // The far form is kept only if it saves vertices. A model made of boxes alone
                // comes out the same in both forms, and its payload then carries none.
                if (far.VertexCount() < compiled.VertexCount()) farForm = far.Payload();
            }
            packing.AddAsset(std::move(address), "Mesh", std::move(fields), compiled.Payload(farForm));
        };
        // A file may have both sections, or only pieces for others to use, in which case it adds
        // no asset.
        if (const Value* parts = file.Find("parts")) addMesh("Models/" + path, *parts);
        if (const Value* meshes = file.Find("meshes")) {
            for (const auto& [name, parts] : meshes->Members()) addMesh(fmt::format("Models/{}/{}", path, name), parts);
        }
    }
}

const RegisterStep step(Stage::Import, "models", ImportModels);

}  // namespace
}  // namespace pack

/*
 * Registers two import steps that need no conversion: described assets go from YAML to fields with
 * constants filled in, and files are copied byte for byte.
 */
#include "pack/importer.hpp"
#include "pack/template_expander.hpp"

namespace pack {
namespace {

/// An asset that is nothing but its fields names its class in `type`.
void ImportDescribedAssets(Packing& packing) {
    const engine::Value constants = ReadConstants(packing);
    for (const char* folder : {"settings", "materials", "animations", "sound"}) {
        for (const Source& source : packing.Sources(folder, ".yaml")) {
            engine::Value fields = source.ReadYaml();
            const auto type = fields.IsMap() ? fields.Take("type") : std::nullopt;
            // Without a `type` the source is passed over, not refused. Taking the type first also
            // keeps it out of the fields and the substitution.
            if (!type) continue;
            Substitute(fields, constants);
            packing.AddAsset(source.address, type->Text(), std::move(fields));
        }
    }
}

void CopyFiles(Packing& packing) {
    for (const Source& source : packing.Sources("files", "")) packing.AddFile(source.address, source.ReadBytes());
}

const RegisterStep assetsStep(Stage::Import, "described assets", ImportDescribedAssets);
const RegisterStep filesStep(Stage::Import, "files", CopyFiles);

}  // namespace
}  // namespace pack

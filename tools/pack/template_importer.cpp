#include "engine/core/type_name.hpp"
#include "engine/scene/object_template.hpp"
#include "pack/template_expander.hpp"

namespace pack {
namespace {

void ImportTemplatesAndScenes(Packing& packing) {
    TemplateExpander expander(packing);
    for (const Source& source : packing.Sources("templates", ".yaml")) {
        if (expander.IsFragment(source.address)) continue;
        packing.AddAsset(source.address, engine::TypeName<engine::ObjectTemplate>(),
                         expander.ExpandTemplate(source.address));
    }
    for (const Source& source : packing.Sources("scenes", ".yaml")) {
        packing.AddAsset("Scenes/" + source.address, engine::TypeName<engine::SceneAsset>(),
                         expander.ExpandScene(source.ReadYaml()));
    }
}

const RegisterStep step(Stage::Import, "templates", ImportTemplatesAndScenes);

}  // namespace
}  // namespace pack

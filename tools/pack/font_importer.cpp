#include "engine/canvas/text_settings.hpp"
#include "pack/importer.hpp"

namespace pack {
namespace {

using engine::TextSettings;

constexpr std::string_view SystemFonts = "/usr/share/fonts";

engine::Bytes ReadInstalledFont(const engine::Value& name) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SystemFonts, error)) {
        if (entry.path().filename() == name.Text()) return Source{entry.path()}.ReadBytes();
    }
    name.Fail(fmt::format("the font '{}' is not installed below {}", name.Text(), SystemFonts));
}

/// The fonts that the text settings name come from the system's packages, so none is kept in the content.
void ImportFonts(Packing& packing) {
    const engine::AssetRecord* settings = packing.FindAsset(TextSettings::Address);
    if (!settings) return;
    for (const engine::Value& font : settings->fields.At("fonts").Items()) {
        const engine::Value& name = font.At("file");
        packing.AddFile(fmt::format("{}/{}", TextSettings::FontFolder, name.Text()), ReadInstalledFont(name));
    }
}

const RegisterStep step(Stage::Derive, "fonts", ImportFonts);

}  // namespace
}  // namespace pack

/*
 * Turns the SVG pictures under "sprites" into texture assets. The pictures are gathered by folder
 * into sheets, each folder's settings then add borrowed pictures, borders and photographed meshes,
 * and every sheet is rendered, arranged and pasted into one bitmap, or into one for each picture.
 * Each bitmap ends up as two assets: a "Texture" with the PNG, and a "DynamicTexture" that names
 * it and lists where its sprites lie. Meshes are looked up among the assets already added, so this
 * has to run after the stage that adds them.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/field_codecs.hpp"
#include "pack/importer.hpp"
#include "pack/model_photo.hpp"
#include "pack/svg.hpp"

namespace pack {
namespace {

using engine::Value;
using engine::Vec2i;

/// Keeps neighbours apart down to a quarter of the size.
constexpr int Padding = 4;

/// A folder's optional sheet.yaml.
struct SheetSettings {
    // The strings are the keys that sheet.yaml uses; a field that is not added here can't be set
    // from there.
    static void Describe(engine::Fields<SheetSettings>& fields) {
        fields.Add("filter", &SheetSettings::filter).Add("scale", &SheetSettings::scale);
        fields.Add("borders", &SheetSettings::borders).Add("borrow", &SheetSettings::borrow);
        fields.Add("photos", &SheetSettings::photos).Add("camera", &SheetSettings::camera);
        fields.Add("backdrop", &SheetSettings::backdrop).Add("apart", &SheetSettings::apart);
    }

    std::string filter = "Trilinear";
    float scale = 1;
    // By picture name. The value is handed on unread as the sprite's "border".
    std::map<std::string, Value> borders;
    /// By the name that it has here, the path of a picture in another folder.
    std::map<std::string, Value> borrow;
    /// By name, the meshes that are pictured, all with one camera and over one of the sheet's own pictures.
    std::map<std::string, Value> photos;
    PhotoSettings camera;
    // The name of one of the sheet's pictures, own or borrowed; it can't be a photo.
    std::string backdrop;
    /// Each picture makes a sheet of its own, "FOLDER/NAME", for a screen that shows one of them at a time and would
    /// otherwise hold them all.
    bool apart = false;
};

struct Sheet {
    SheetSettings settings;
    std::map<std::string, Source> pictures;
    // Where the sheet comes from: its sheet.yaml if there is one, otherwise the folder's last
    // picture.
    engine::Origin origin;
};

struct Placed {
    std::string name;
    engine::Bitmap pixels;
    // Of the picture itself, without its padding. Set by `Arrange`.
    Vec2i corner;
};

// The numbers go in as text, as the sizes in `AddPacked` do.
Value Numbers(std::initializer_list<int> numbers) {
    Value list = Value::List();
    for (const int number : numbers) list.Items().emplace_back(std::to_string(number));
    return list;
}

/// In rows, the tallest first, on a sheet that is about square. Gives the sheet's size.
Vec2i Arrange(std::vector<Placed>& sprites) {
    // Stable, so pictures of one height keep the order they came in and the same input gives the
    // same sheet. With the tallest first, the first cell of a row sets the row's height.
    std::ranges::stable_sort(sprites, std::greater(), [](const Placed& sprite) { return sprite.pixels.Size().y; });
    int area = 0;
    int width = 0;
    for (const Placed& sprite : sprites) {
        const Vec2i cell = sprite.pixels.Size() + 2 * Padding;
        area += cell.x * cell.y;
        width = std::max(width, cell.x);
    }
    // Rows leave gaps, so the square root of the area gets some room to spare. Four pictures of
    // 56x56 have cells of 64x64: the area is 16384, its root 128 and the width 147, which puts two
    // in a row and gives a sheet of 128x128.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.15));

    Vec2i next(0);
    Vec2i used(0);
    for (Placed& sprite : sprites) {
        // The padding on both sides, rounded up to a multiple of `Padding`: a picture 10 wide
        // needs 18 and gets 20. So each corner lies on a multiple of 4, which keeps cells from
        // sharing a pixel when the texture is halved twice.
        const Vec2i cell = (sprite.pixels.Size() + 3 * Padding - 1) / Padding * Padding;
        if (next.x > 0 && next.x + cell.x > width) next = {0, used.y};
        sprite.corner = next + Padding;
        // The size given back is what the cells really cover. It can exceed `width`, which was
        // worked out before rounding: a picture 101 wide asks for 109 but takes 112.
        used = glm::max(used, next + cell);
        next.x += cell.x;
    }
    return used;
}

/// The padding repeats the picture's edge, so that filtering never fades a sprite that is opaque up to there.
void PasteWithPadding(engine::Bitmap& sheet, const Placed& sprite) {
    // Writes `Padding` pixels beyond the picture on all sides, which `Arrange` has left free. The
    // picture must have at least one pixel each way, or the clamps below have no valid range.
    const Vec2i size = sprite.pixels.Size();
    for (int y = -Padding; y < size.y + Padding; ++y) {
        for (int x = -Padding; x < size.x + Padding; ++x) {
            sheet.At(sprite.corner.x + x, sprite.corner.y + y) =
                sprite.pixels.At(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1));
        }
    }
}

// Rebuilds the mesh from its packed record, first the fields and then the payload, and takes its
// picture.
engine::Bitmap Photograph(const Packing& packing, const Value& address, const PhotoSettings& camera,
                          const engine::Bitmap& backdrop) {
    const engine::AssetRecord* record = packing.FindAsset(address.Text());
    if (!record || record->type != "Mesh") address.Fail(fmt::format("there is no mesh '{}'", address.Text()));
    try {
        engine::Mesh mesh;
        engine::ReadValue(mesh, record->fields);
        mesh.OnLoaded(record->payload);
        return PhotographModel(mesh, camera, backdrop);
    } catch (const std::runtime_error& error) {
        // Reported again at the place that asked for the photo, since the error itself doesn't
        // know it.
        address.Fail(error.what());
    }
}

/// One texture with the sprites arranged on it, and the list of where each lies.
void AddPacked(Packing& packing, const std::string& address, const Sheet& sheet, std::vector<Placed> sprites) {
    // `Arrange` sorts this function's own copy of the list and fills in the corners, so it must
    // come before the corners are read below.
    engine::Bitmap pixels(Arrange(sprites));

    Value entries = Value::List();
    for (const Placed& sprite : sprites) {
        PasteWithPadding(pixels, sprite);
        const Vec2i size = sprite.pixels.Size();
        // The rect leaves the padding out: the first sprite on a sheet starts at 4, 4.
        Value& entry = entries.Items().emplace_back(Value::Map({
            {"name", sprite.name},
            {"rect", Numbers({sprite.corner.x, sprite.corner.y, size.x, size.y})},
            {"originWidth", std::to_string(size.x)},
            {"originHeight", std::to_string(size.y)},
        }));
        if (sheet.settings.borders.contains(sprite.name)) entry["border"] = sheet.settings.borders.at(sprite.name);
    }

    const std::string width = std::to_string(pixels.Size().x);
    const std::string height = std::to_string(pixels.Size().y);
    Value texture = Value::Map({{"filter", sheet.settings.filter}});
    Value fields = Value::Map({{"width", width},
                               {"height", height},
                               {"originWidth", width},
                               {"originHeight", height},
                               {"texture", address + "_texture"},
                               {"spriteInfos", std::move(entries)}});
    texture.origin = fields.origin = sheet.origin;
    // The list refers to the texture by its address, so the "_texture" here and in the field above
    // must stay the same.
    packing.AddAsset(address + "_texture", "Texture", std::move(texture), pixels.ToPng());
    packing.AddAsset(address, "DynamicTexture", std::move(fields));
}

// Borders are checked before anything is rendered, and against the pictures alone, so a border
// can't be given to a name that only a photo has.
void AddSheet(Packing& packing, const std::string& address, const Sheet& sheet, std::string_view styleSheet) {
    for (const auto& [name, border] : sheet.settings.borders) {
        if (!sheet.pictures.contains(name)) border.Fail(fmt::format("there is no picture '{}' in this sheet", name));
    }
    std::vector<Placed> sprites;
    sprites.reserve(sheet.pictures.size() + sheet.settings.photos.size());
    for (const auto& [name, source] : sheet.pictures) {
        sprites.push_back({name, RenderSvg(source, styleSheet, sheet.settings.scale)});
    }
    // Looked up before the photos join the list. The pixels are copied, since the list goes on
    // growing and is later moved from.
    const auto found = std::ranges::find(sprites, sheet.settings.backdrop, &Placed::name);
    const engine::Bitmap backdrop = found == sprites.end() ? engine::Bitmap() : found->pixels;
    for (const auto& [name, mesh] : sheet.settings.photos) {
        sprites.push_back({name, Photograph(packing, mesh, sheet.settings.camera, backdrop)});
    }
    if (!sheet.settings.apart) return AddPacked(packing, address, sheet, std::move(sprites));
    for (Placed& sprite : sprites) {
        // Built before the sprite is moved away, name and all.
        const std::string own = fmt::format("{}/{}", address, sprite.name);
        std::vector<Placed> alone;
        alone.push_back(std::move(sprite));
        AddPacked(packing, own, sheet, std::move(alone));
    }
}

// Sheets are kept in a map by folder, so they are packed in the same order each time.
void ImportSprites(Packing& packing) {
    std::map<std::string, Sheet> sheets;
    for (const Source& source : packing.Sources("sprites", ".svg")) {
        const engine::Path path = source.address;
        Sheet& sheet = sheets[path.parent_path()];
        sheet.pictures[path.filename()] = source;
        sheet.origin = source.At();
    }
    // After the pictures, so that the origin of sheet.yaml replaces theirs, and a borrowed picture
    // replaces one of the folder's own with the same name. A folder that holds nothing but a
    // sheet.yaml still makes a sheet.
    for (const Source& source : packing.Sources("sprites", "/sheet.yaml")) {
        Sheet& sheet = sheets[source.address];
        engine::ReadValue(sheet.settings, source.ReadYaml());
        sheet.origin = source.At();
        for (const auto& [name, path] : sheet.settings.borrow) {
            const auto picture = packing.FindSource(fmt::format("sprites/{}.svg", path.Text()));
            if (!picture) path.Fail(fmt::format("there is no picture '{}'", path.Text()));
            // The source is borrowed, not its pixels: it is rendered anew at this sheet's scale.
            sheet.pictures[name] = *picture;
        }
    }

    // One style sheet serves all folders, and it may be missing.
    const auto style = packing.FindSource("sprites/style.css");
    const std::string styleSheet = style ? style->ReadText() : " ";
    for (const auto& [address, sheet] : sheets) AddSheet(packing, address, sheet, styleSheet);
}

const RegisterStep step(Stage::Derive, "sprites", ImportSprites);

}  // namespace
}  // namespace pack

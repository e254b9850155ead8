#pragma once

#include "engine/graphics/sprite.hpp"

namespace engine {

/// The fonts and inline sprites of all text. It is the built-in asset "TextSettings".
class TextSettings final : public Asset {
public:
    struct Font {
        static void Describe(Fields<Font>& fields);

        /// Its name in the data folder's "fonts".
        std::string file;
        /// How far its strokes are thickened on each side, as a share of the font size.
        float embolden = 0;
    };

    static constexpr std::string_view Address = "TextSettings";
    static constexpr std::string_view FontFolder = "fonts";

    static void Describe(Fields<TextSettings>& fields);

    /// A character comes from the first that has it.
    std::vector<Font> fonts;
    /// What `<sprite=N>` shows.
    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine

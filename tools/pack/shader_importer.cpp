/*
 * Imports each shader as an asset whose fields come from a YAML head and whose payload is the GLSL
 * with its includes pasted in. `ReadHead` and `WithIncludes` read the same source separately: the
 * head stays in the GLSL, where it is an ordinary comment, so line numbers still match the file.
 */
#include <fmt/format.h>

#include "engine/core/strings.hpp"
#include "pack/importer.hpp"
#include "pack/yaml.hpp"

namespace pack {
namespace {

constexpr std::string_view HeadOpening = "/*---";
constexpr std::string_view HeadClosing = "---*/";
constexpr std::string_view IncludeOpening = "#include \"";
constexpr int DeepestInclude = 8;

/// The `#line`s keep a compiler's messages pointing at the lines of the files.
std::string WithIncludes(const Packing& packing, const Source& source, int depth = 0) {
    const std::string text = source.ReadText();
    std::string joined = fmt::format("#line 1 {}\n", depth);
    int number = 0;
    for (const std::string_view line : engine::Split(text, "\n")) {
        ++number;
        // The line has to begin with the directive; an indented one is copied as it is.
        if (!line.starts_with(IncludeOpening)) {
            joined.append(line).push_back('\n');
            continue;
        }
        const std::string_view name = engine::Split(line, "\"")[1];
        const auto included = packing.FindSource(fmt::format("shaders/include/{}.inc", name));
        if (!included) throw engine::ContentError(source.At(number), fmt::format("there is no '{}' to include", name));
        // Stops a cycle by its depth: eight nested levels are allowed, and an include found in the
        // eighth is refused.
        if (depth == DeepestInclude) throw engine::ContentError(source.At(number), "it includes itself");
        joined += fmt::format("{}#line {} {}\n", WithIncludes(packing, *included, depth + 1), number + 1, depth);
    }
    return joined;
}

engine::Value ReadHead(const Source& source) {
    const std::string text = source.ReadText();
    const std::size_t end = text.find(HeadClosing);
    if (!text.starts_with(HeadOpening) || end == std::string::npos || end < HeadOpening.size()) {
        throw engine::ContentError(source.At(), fmt::format("expected {} settings {}", HeadOpening, HeadClosing));
    }
    return ParseYaml(text.substr(HeadOpening.size(), end - HeadOpening.size()), source.file);
}

void ImportShaders(Packing& packing) {
    for (const Source& source : packing.Sources("shaders", ".glsl")) {
        engine::Value head = ReadHead(source);
        // Taken out, so the address doesn't remain among the asset's fields.
        const std::string address = head.Take("address").value_or(source.address).Text();
        // A head with `kernels` makes a compute shader. The member is only looked up and stays in
        // the fields.
        const char* type = head.Find("kernels") ? "ComputeShader" : "Shader";
        const std::string glsl = WithIncludes(packing, source);
        packing.AddAsset(address, type, std::move(head), engine::ToBytes(engine::AsBytes(glsl)));
    }
}

const RegisterStep step(Stage::Import, "shaders", ImportShaders);

}  // namespace
}  // namespace pack

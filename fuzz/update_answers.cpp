// The update service's answers: its JSON bodies, read by the two questions of the launch. The first byte says which.
#include "assets/launch/update_queries.hpp"
#include "support/fuzz_support.hpp"

namespace {

namespace Queries = ORVIK::Addressable::UpdateQueries;

constexpr std::string_view AppUpdate = R"({"data": {"forceUpdate": 0, "optionalUpdate": 1, "forceText": "Update"}})";
constexpr std::string_view HotUpdate =
    R"({"code": 0, "data": {"resourcesVersion": "1001", "serverUrl": "https://a/,https://b/", "timeout": 30}})";

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    WriteSeed(folder, "force-update", engine::AsBytes(std::string(1, '\0') += AppUpdate));
    WriteSeed(folder, "hot-update", engine::AsBytes(std::string(1, '\1') += HotUpdate));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const fuzz::FreshEngine engine;
    const std::string body(engine::AsText({data + 1, size - 1}));
    if (data[0] % 2 == 0) {
        Queries::ParseAppUpdate("https://service/", body);
    } else {
        Queries::ParseHotUpdate("https://service/", body);
    }
    return 0;
}

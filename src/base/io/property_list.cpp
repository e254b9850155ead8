/*
 * Parses a property list with libplist and copies its tree into `engine::Value`s. `ToValue` picks
 * the conversion by node type and recurses through `ToList` and `ToMap`, while scalars end up as
 * text. The nodes belong to the root that `ParsePropertyList` frees, so everything kept must be
 * copied out before it returns. The two file readers add a check of the root's kind.
 */
#include "base/io/property_list.hpp"

#include <cstdlib>

#include <fmt/format.h>
#include <plist/plist.h>

#include "base/io/text_files.hpp"
#include "engine/core/scope_exit.hpp"

namespace ORVIK {
namespace {

using engine::Value;

/// Property lists count their dates from the start of 2001.
constexpr std::int64_t DateOrigin = 978'307'200;

// The type comes from the getter's own out-parameter. It starts at zero, which is what remains if
// the getter writes nothing.
template <class T>
T Get(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

std::string GetBytes(plist_t node, const char* (*get)(plist_t, std::uint64_t*)) {
    std::uint64_t size = 0;
    const char* bytes = get(node, &size);
    // Copied by length, so zero bytes inside data survive, and the result doesn't depend on the
    // node's buffer.
    return {bytes, bytes + size};
}

Value ToValue(plist_t node);

Value ToList(plist_t array) {
    Value list = Value::List();
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        list.Items().push_back(ToValue(plist_array_get_item(array, i)));
    }
    return list;
}

Value ToMap(plist_t dictionary) {
    Value map = Value::Map();
    const plist_dict_iter place = Get(dictionary, plist_dict_new_iter);
    // The iterator and each key are allocated by the library and are the caller's to free. The
    // member nodes are only borrowed from the dictionary.
    const engine::ScopeExit freePlace([&] { std::free(place); });
    for (std::uint32_t i = 0; i < plist_dict_get_size(dictionary); ++i) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(dictionary, place, &key, &member);
        const engine::ScopeExit freeKey([&] { std::free(key); });
        map[key] = ToValue(member);
    }
    return map;
}

Value ToValue(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_ARRAY: return ToList(node);
        case PLIST_DICT: return ToMap(node);
        case PLIST_STRING: return GetBytes(node, plist_get_string_ptr);
        case PLIST_DATA: return GetBytes(node, plist_get_data_ptr);
        case PLIST_BOOLEAN: return Get(node, plist_get_bool_val) ? "true" : "false";
        // A negative integer is held as its unsigned 64-bit pattern; the cast brings it back, so
        // 18446744073709551615 becomes "-1".
        case PLIST_UINT: return fmt::to_string(static_cast<std::int64_t>(Get(node, plist_get_uint_val)));
        case PLIST_REAL: return fmt::to_string(Get(node, plist_get_real_val));
        case PLIST_DATE: {
            std::int32_t seconds = 0;
            std::int32_t microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            // One day after the origin, 86400, gives "978393600". The microseconds are dropped.
            return fmt::to_string(DateOrigin + seconds);
        }
        default: return {};
    }
}

}  // namespace

Value ParsePropertyList(std::string_view content) {
    plist_t root = nullptr;
    plist_from_memory(content.data(), static_cast<std::uint32_t>(content.size()), &root);
    // The root stays null when parsing fails, so this one test covers malformed and empty content
    // alike.
    if (!root) throw engine::FormatError("not a property list");
    const engine::ScopeExit freeRoot([&] { plist_free(root); });
    return ToValue(root);
}

}  // namespace ORVIK

namespace AssetBundleBrowser::FileHelper {

engine::Value ReadStreamingAssetsPlist(const std::string& path) {
    engine::Value root = ORVIK::ParsePropertyList(ReadStreamingAssetsFileAllText(path));
    if (!root.IsMap()) throw engine::FormatError(path + " doesn't hold a dictionary");
    return root;
}

engine::Value ReadStreamingAssetsPlistArray(const std::string& path) {
    engine::Value root = ORVIK::ParsePropertyList(ReadStreamingAssetsFileAllText(path));
    if (!root.IsList()) throw engine::FormatError(path + " doesn't hold an array");
    return root;
}

}  // namespace AssetBundleBrowser::FileHelper

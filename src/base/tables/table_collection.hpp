#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include "engine/core/bytes.hpp"
#include "engine/core/global.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/asset.hpp"

namespace ORVIK {

class IKey {
public:
    virtual ~IKey() = default;
    virtual const std::string& GetKey() const = 0;
};

class IRawData {
public:
    virtual ~IRawData() = default;
    virtual void WriteToStream(engine::ByteWriter& writer) const = 0;
};

struct ConfigConstants {
    /// Names a map that `Tem` tries before the language's; empty for none, and again at each new game.
    static std::string customKey;
};

/// A piece of a row's key: a text, or a number that stands for its decimal text.
template <class T>
concept KeyPart = std::integral<T> || std::convertible_to<const T&, std::string_view>;

/// The lookups of a config table whose rows are kept per language. It never fills its maps: a derived class does, by
/// overriding the getters. A language that has no map of its own reads the "english" one, which must exist.
template <std::derived_from<IKey> T>
class TableCollection {
public:
    /// Shared, so that a row outlives a reload of its table.
    using Row = std::shared_ptr<const T>;
    using Rows = std::vector<Row>;
    using KeyMap = tsl::ordered_map<std::string, Row, engine::StringHash, std::equal_to<>>;

    static constexpr std::string_view DefaultLanguage = "english";

    virtual ~TableCollection() = default;

    /// The row whose key is the parts joined with ":"; null when there is none.
    template <KeyPart First, KeyPart... More>
    Row Tem(const First& first, const More&... more) {
        if constexpr (sizeof...(More) == 0 && !std::integral<First>) {
            return Find(first);
        } else {
            std::string key = fmt::to_string(first);
            ((key += fmt::format(":{}", more)), ...);
            return Find(key);
        }
    }

    /// The rows whose keys begin with these whole parts, in the order of their entry: 3 gives "3" and "3:1", not "30".
    template <KeyPart... Parts>
    Rows Lis(const Parts&... parts) {
        return Select(OfLanguage(MsData()) | std::views::values, parts...);
    }

    /// The stored array itself.
    Rows& Arr() { return OfLanguage(RawData()); }

    /// What `Lis` selects, taken from the array.
    template <KeyPart... Parts>
    Rows Arr(const Parts&... parts) {
        return Select(Arr(), parts...);
    }

    engine::StringMap<KeyMap>& Dic() { return MsData(); }

protected:
    virtual engine::StringMap<Rows>& RawData() { return _dataRawDic ? *_dataRawDic : _dataRawDic.emplace(); }
    virtual engine::StringMap<KeyMap>& MsData() { return _dataDic ? *_dataDic : _dataDic.emplace(); }
    virtual std::string_view GetLanguage() { return {}; }

    /// Empty until they are first read through their getters; reset them to have them built again.
    std::optional<engine::StringMap<KeyMap>> _dataDic;
    std::optional<engine::StringMap<Rows>> _dataRawDic;

private:
    Row Find(std::string_view key) {
        const std::string_view language = GetLanguage();
        engine::StringMap<KeyMap>& maps = MsData();
        const auto findUnder = [&](std::string_view name) {
            const auto map = maps.find(name);
            return map == maps.end() ? nullptr : FindIn(map->second, key);
        };
        if (const std::string& custom = ConfigConstants::customKey; !custom.empty()) {
            if (Row row = findUnder(custom)) return row;
        }
        if (Row row = findUnder(language)) return row;
        return FindIn(OfDefaultLanguage(maps), key);
    }

    static Row FindIn(const KeyMap& map, std::string_view key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : found->second;
    }

    template <class Content>
    Content& OfLanguage(engine::StringMap<Content>& byLanguage) {
        const auto found = byLanguage.find(GetLanguage());
        return found == byLanguage.end() ? OfDefaultLanguage(byLanguage) : found->second;
    }

    template <class Content>
    static Content& OfDefaultLanguage(engine::StringMap<Content>& byLanguage) {
        const auto found = byLanguage.find(DefaultLanguage);
        if (found == byLanguage.end()) throw std::out_of_range("the table has no \"english\" rows");
        return found->second;
    }

    template <class Range, class... Parts>
    static Rows Select(Range&& rows, const Parts&... parts) {
        std::string prefix;
        ((prefix += fmt::format("{}:", parts)), ...);
        Rows selected;
        std::ranges::copy_if(rows, std::back_inserter(selected), [&](const Row& row) {
            return prefix.empty() || (row->GetKey() + ':').starts_with(prefix);
        });
        return selected;
    }
};

/// A table that is stored as an asset.
template <std::derived_from<IKey> T>
class AssetTableCollection : public engine::Asset, public TableCollection<T> {};

}  // namespace ORVIK

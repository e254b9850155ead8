// The binary stream of a config table, as the packer writes it into the built-in store. The first byte says which
// table's row type reads the rest.
#include <set>
#include <stdexcept>

#include "engine/resources/asset_type.hpp"
#include "engine/resources/resources.hpp"
#include "gamedata/tables/all_tables.hpp"
#include "support/fuzz_support.hpp"

namespace {

using namespace torvane;

template <class Row>
engine::Bytes Written() {
    engine::ByteWriter writer;
    ConfigTable<Row>::Required().WriteToStream(writer);
    return writer.Take();
}

/// A stream that was read writes what reads back the same, and its rows can be looked up.
template <class Row>
void Read(engine::ByteSpan bytes) {
    try {
        ConfigTable<Row>::ReloadByBytes(bytes);
    } catch (const engine::FormatError&) {
        return;
    }
    if (!ConfigTable<Row>::Instance()) return;
    const engine::Bytes once = Written<Row>();
    ConfigTable<Row>::ReloadByBytes(once);
    if (Written<Row>() != once) fuzz::Fault("a table doesn't read back what it wrote");
    std::set<std::string_view> keys;
    for (const auto& row : RowsOf<Row>()) keys.insert(row->key);
    const bool keysDiffer = keys.size() == RowsOf<Row>().size();
    bool lookedUp = false;
    for (const auto& row : RowsOf<Row>()) {
        // A key that stands twice fails the first lookup as a damaged table, and the later ones as keys that
        // aren't there.
        try {
            const bool found = FindRow<Row>(row->key) != nullptr;
            if (keysDiffer && !found) fuzz::Fault("a row can't be found by its key");
        } catch (const engine::FormatError&) {
            if (keysDiffer || lookedUp) fuzz::Fault("a lookup took the table for damaged");
        } catch (const std::out_of_range&) {
            if (keysDiffer || !lookedUp) fuzz::Fault("a lookup missed a key that the table holds");
        }
        lookedUp = true;
    }
}

/// Calls the visitor with the row type of the table of that number.
template <class Visitor>
void WithTable(std::size_t number, const Visitor& visit) {
    std::size_t at = 0;
    ForEachTable([&]<class Row>() {
        if (at++ == number) visit.template operator()<Row>();
    });
}

std::size_t TableCount() {
    std::size_t count = 0;
    ForEachTable([&]<class>() { ++count; });
    return count;
}

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    const FreshEngine engine;
    std::uint8_t number = 0;
    ForEachTable([&]<class Row>() {
        engine::Bytes bytes{number++};
        const auto shipped = engine::Resources().Load<engine::DataAsset>(ConfigTable<Row>::AssetName());
        if (!shipped) return;
        bytes.insert(bytes.end(), shipped->Data().begin(), shipped->Data().end());
        WriteSeed(folder, engine::TypeName<Row>(), bytes);

        // Its first row twice, so that every run meets a key that stands twice.
        const auto& rows = RowsOf<Row>();
        if (rows.empty()) return;
        engine::ByteWriter twice;
        twice.Write(bytes[0]);
        TableStream::WriteCount(twice, 2);
        rows[0]->WriteToStream(twice);
        rows[0]->WriteToStream(twice);
        WriteSeed(folder, engine::TypeName<Row>() + "-key-twice", twice.Take());
    });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const fuzz::FreshEngine engine;
    WithTable(data[0] % TableCount(), [&]<class Row>() { Read<Row>({data + 1, size - 1}); });
    return 0;
}

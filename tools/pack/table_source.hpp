#pragma once

#include <cmath>

#include "gamedata/tables/config_table.hpp"
#include "pack/csv.hpp"
#include "pack/importer.hpp"

namespace pack {

/// A row with the place where it was written.
template <class Row>
struct SourceRow : Row {
    [[noreturn]] void Fail(std::string_view column, std::string_view reason) const {
        throw engine::ContentError(origin, fmt::format("row \"{}\", column \"{}\": {}", this->key, column, reason));
    }

    void Require(bool condition, std::string_view column, std::string_view reason) const {
        if (!condition) Fail(column, reason);
    }

    engine::Origin origin;
};

/// A table as it is authored: CSV whose header names the columns that it uses, in any order. A column that is left out
/// and an empty cell hold zero or nothing, and "|" parts the elements of an array.
template <class Row>
class TableSource {
public:
    /// "Map" for `MapTemplate`.
    static std::string Name() { return engine::ReplaceAll(engine::TypeName<Row>(), "Template", ""); }

    TableSource() = default;

    /// Reads tables/<Name>.csv and then every file in the folder tables/<Name>.
    explicit TableSource(const Packing& packing) {
        bool found = false;
        for (const Source& source : packing.Sources("tables", ".csv")) {
            if (!Reads(source)) continue;
            Append(source.ReadText(), source.At());
            found = true;
        }
        if (!found) throw engine::ContentError({}, "tables/" + Name() + ".csv is missing");
    }

    static bool Reads(const Source& source) {
        return source.address == Name() || source.address.starts_with(Name() + '/');
    }

    void Append(std::string_view csv, const engine::Origin& origin) {
        const std::vector<CsvRecord> records = ParseCsv(csv, origin);
        if (records.empty()) throw engine::ContentError(origin, "the header row is missing");
        const Header header = ReadHeader(records.front());
        for (const CsvRecord& record : records | std::views::drop(1)) AppendRow(header, record);
    }

    engine::Bytes Encode() const {
        engine::ByteWriter writer;
        torvane::TableStream::WriteCount(writer, rows.size());
        for (const Row& row : rows) row.WriteToStream(writer);
        return writer.Take();
    }

    /// Null when there is none.
    const SourceRow<Row>* Find(const auto& key) const {
        const auto found = positions.find(fmt::to_string(key));
        return found == positions.end() ? nullptr : &rows[found->second];
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    using Header = std::vector<const torvane::Column<Row>*>;

    static Header ReadHeader(const CsvRecord& record) {
        Header header;
        const auto columns = Row::Columns();
        for (const std::string& name : record.cells) {
            const auto column = std::ranges::find(columns, name, &torvane::Column<Row>::name);
            if (column == columns.end() || std::ranges::count(record.cells, name) > 1) {
                throw engine::ContentError(record.origin, fmt::format("column \"{}\" is unknown or repeated", name));
            }
            header.push_back(&*column);
        }
        return header;
    }

    void AppendRow(const Header& header, const CsvRecord& record) {
        if (record.cells.size() != header.size()) {
            throw engine::ContentError(
                record.origin, fmt::format("{} cells stand under {} columns", record.cells.size(), header.size()));
        }
        SourceRow<Row>& row = rows.emplace_back();
        row.origin = record.origin;
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string& text = record.cells[i];
            if (text.empty()) continue;
            header[i]->Visit(row, [&](auto& cell) {
                if (!Parse(text, cell))
                    row.Fail(header[i]->name, fmt::format("\"{}\" is not a value of this column", text));
            });
        }
        row.Require(!row.key.empty(), "key", "it is empty");
        const auto [first, isNew] = positions.emplace(row.key, rows.size() - 1);
        row.Require(isNew, "key", fmt::format("the row of line {} has it already", rows[first->second].origin.line));
    }

    static bool Parse(std::string_view text, std::string& cell) {
        while (!text.empty()) engine::AppendCodePoint(cell, engine::TakeCodePoint(text));
        return cell.find("\uFFFD") == std::string::npos;
    }

    template <class Number>
    static bool Parse(std::string_view text, Number& cell) {
        const auto number = engine::ParseNumber<Number>(text);
        cell = number.value_or(0);
        return number && std::isfinite(*number);
    }

    template <class Element>
    static bool Parse(std::string_view text, std::vector<Element>& cell) {
        return std::ranges::all_of(engine::Split(text, "|"),
                                   [&](std::string_view piece) { return Parse(piece, cell.emplace_back()); });
    }

    std::vector<SourceRow<Row>> rows;
    engine::StringMap<std::size_t> positions;
};

}  // namespace pack

#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "base/tables/table_collection.hpp"
#include "gamedata/tables/table_stream.hpp"

namespace torvane {

/// A field of a row, with the name that heads its column in the table's source.
template <class Row>
struct Column {
    std::string_view name;
    std::variant<int Row::*, float Row::*, std::string Row::*, std::vector<int> Row::*, std::vector<float> Row::*,
                 std::vector<std::string> Row::*>
        field;

    /// Calls the visitor with this column's cell of the row.
    template <class AnyRow, class Visitor>
    void Visit(AnyRow& row, const Visitor& visitor) const {
        std::visit([&](auto member) { visitor(row.*member); }, field);
    }
};

template <class Row>
using ColumnList = std::span<const Column<Row>>;

/// Whether a table's rows may be read into a type derived from the row type. The text table's may not.
template <class Row>
inline constexpr bool ReadsDerivedRows = true;

/// Rows of `Row`, or of a type derived from it where the table allows that.
template <class Made, class Row>
concept RowTypeOf = std::same_as<Made, Row> ||(std::derived_from<Made, Row>&& ReadsDerivedRows<Row>);

/// The base of a row type. `Row::Columns()` lists its fields in stream order, and that one list drives the reader, the
/// writer and the packer. Loaded rows are shared and never change.
template <class Row>
struct TableRow : ORVIK::IKey, ORVIK::IRawData {
    template <RowTypeOf<Row> Made = Row>
    static std::shared_ptr<Made> FromBytes(engine::ByteReader& reader) {
        auto row = std::make_shared<Made>();
        for (const Column<Row>& column : Row::Columns()) {
            column.Visit(*row, [&](auto& cell) { TableStream::Read(reader, cell); });
        }
        return row;
    }

    void WriteToStream(engine::ByteWriter& writer) const override {
        for (const Column<Row>& column : Row::Columns()) {
            column.Visit(static_cast<const Row&>(*this), [&](const auto& cell) { TableStream::Write(writer, cell); });
        }
    }

    const std::string& GetKey() const override { return key; }

    /// A row that is known by a number has that number's decimal text.
    std::string key;
};

}  // namespace torvane

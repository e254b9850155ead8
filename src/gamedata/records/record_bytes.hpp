#pragma once

#include <memory>

#include <flatbuffers/flatbuffers.h>

#include "engine/core/bytes.hpp"

namespace torvane {

/// The object form of a table of the save schemas, such as `UserBuffers::UserDataT`.
template <class T>
concept SaveRecord = std::derived_from<T, flatbuffers::NativeTable>;

/// One finished buffer, without identifier or size prefix.
template <SaveRecord Record>
engine::Bytes SerializeToBinary(const Record& record) {
    constexpr std::size_t InitialCapacity = 65536;
    flatbuffers::FlatBufferBuilder builder(InitialCapacity);
    builder.Finish(Record::TableType::Pack(builder, &record));
    return engine::ToBytes({builder.GetBufferPointer(), builder.GetSize()});
}

/// The read view of the table whose offset the buffer begins with. The bytes are not verified.
template <class Table>
const Table* GetRootAs(engine::ByteSpan bytes) {
    return flatbuffers::GetRoot<Table>(bytes.data());
}

/// Throws `FormatError` for bytes that fail verification.
template <SaveRecord Record>
std::shared_ptr<Record> DeserializeFromBinary(engine::ByteSpan bytes) {
    using Table = typename Record::TableType;
    if (bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE ||
        !flatbuffers::Verifier(bytes.data(), bytes.size()).VerifyBuffer<Table>(nullptr)) {
        throw engine::FormatError("the record fails verification");
    }
    auto record = std::make_shared<Record>();
    GetRootAs<Table>(bytes)->UnPackTo(record.get());
    return record;
}

}  // namespace torvane

#pragma once

#include <functional>
#include <string>

#include "engine/core/bytes.hpp"
#include "engine/core/type_name.hpp"

/// The default encoding of managed models and persistent object files.
namespace Velmora {

/// A class that encodes itself, usually by calling `WriteObject` and `ReadObject` on its members.
template <class T>
concept SelfEncoding = requires(const T& object, engine::ByteWriter& writer, engine::ByteReader& reader) {
    object.Write(writer);
    { T::Read(reader) } -> std::same_as<T>;
};

template <class T>
concept Encodable = SelfEncoding<T> || std::is_arithmetic_v<T> || std::same_as<T, std::string>;

template <Encodable T>
void WriteObject(engine::ByteWriter& writer, const T& object) {
    if constexpr (SelfEncoding<T>) {
        object.Write(writer);
    } else if constexpr (std::is_arithmetic_v<T>) {
        writer.Write(object);
    } else {
        writer.WriteString(object);
    }
}

template <Encodable T>
T ReadObject(engine::ByteReader& reader) {
    if constexpr (SelfEncoding<T>) {
        return T::Read(reader);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return reader.Read<T>();
    } else {
        return reader.ReadString();
    }
}

/// Gives the present name of the type that was stored under an older one.
using TypeBinder = std::function<std::string(const std::string& storedName)>;

/// The name of the type, then the object.
template <Encodable T>
engine::Bytes EncodeObject(const T& object) {
    engine::ByteWriter writer;
    writer.WriteString(engine::TypeName<T>());
    WriteObject(writer, object);
    return writer.Take();
}

/// Throws `FormatError` for damaged bytes and for an object of another type.
template <Encodable T>
T DecodeObject(engine::ByteSpan bytes, const TypeBinder& binder = {}) {
    engine::ByteReader reader(bytes);
    const std::string stored = reader.ReadString();
    if ((binder ? binder(stored) : stored) != engine::TypeName<T>()) {
        throw engine::FormatError("a stored " + stored + " can't be read as " + engine::TypeName<T>());
    }
    return ReadObject<T>(reader);
}

}  // namespace Velmora

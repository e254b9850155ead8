#pragma once

#include "base/serialisation/binary_extensions.hpp"

namespace ORVIK {

/// Holds a `T`, and turns the two stream operations of a subclass into those on whole arrays of bytes.
template <class T>
class BinaryObject : public IBinarySerializable {
public:
    using IBinarySerializable::FromBytes;
    using IBinarySerializable::ToBytes;

    static T FromRawBytes(engine::ByteSpan data) requires std::derived_from<T, IBinarySerializable> {
        T record;
        static_cast<IBinarySerializable&>(record).FromBytes(data);
        return record;
    }

    virtual const T& Value() const { return value; }
    virtual T& Value() { return value; }
    virtual void SetValue(T newValue) { value = std::move(newValue); }

    engine::Bytes ToBytes() const override {
        engine::ByteWriter writer;
        ToBytes(writer);
        return writer.Take();
    }

    void FromBytes(engine::ByteSpan data) override {
        engine::ByteReader reader(data);
        FromBytes(reader);
    }

private:
    T value{};
};

/// A count and then the items. Reading neither clears nor fills the list: `ReadItem` stores each item.
template <class T>
class BinaryList : public BinaryObject<std::vector<T>> {
public:
    using BinaryObject<std::vector<T>>::FromBytes;
    using BinaryObject<std::vector<T>>::ToBytes;

    const std::vector<T>& Value() const override { return valueList; }
    std::vector<T>& Value() override { return valueList; }
    void SetValue(std::vector<T> newValue) override { valueList = std::move(newValue); }

    void ToBytes(engine::ByteWriter& writer) const override {
        BinaryExtensions::WriteTo(this->Value(), writer, std::bind_front(&BinaryList::WriteItem, this));
    }

    void FromBytes(engine::ByteReader& reader) override {
        for (int index = 0, count = reader.Read<std::int32_t>(); index < count; ++index) ReadItem(index, reader);
    }

protected:
    virtual void WriteItem(const T& item, engine::ByteWriter& writer) const = 0;
    virtual void ReadItem(int index, engine::ByteReader& reader) = 0;

private:
    std::vector<T> valueList;
};

}  // namespace ORVIK

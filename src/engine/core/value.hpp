#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.hpp"

namespace engine {

/// Where in the sources something was written. Only the packer knows; it is not stored in packed data.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A mistake in authored data. Its text starts with "file:line: " when the place is known.
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, std::string_view reason);
};

/// Authored data as a tree: nothing, a text, a list, or a map that keeps its order. A text has no type until it is
/// read into a field. The accessors throw `ContentError` on the wrong kind.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Text, List, Map };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    Value(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    static Value List(std::vector<Value> items = {});
    static Value Map(std::vector<Member> members = {});

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    /// Nothing counts as an empty list and as an empty map, and becomes one when it is changed.
    const std::vector<Value>& Items() const;
    std::vector<Value>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The member, which must be there.
    const Value& At(std::string_view key) const;
    /// The member, added if it is missing.
    Value& operator[](std::string_view key);
    /// Removes the member and hands it over.
    std::optional<Value> Take(std::string_view key);

    [[noreturn]] void Fail(std::string_view reason) const;

    void Write(ByteWriter& writer) const;
    static Value Read(ByteReader& reader, int depthLeft = 128);

    Origin origin;

private:
    void Expect(Kind wanted) const;

    Kind kind = Kind::Null;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> members;
};

}  // namespace engine

/*
 * Holds authored data as a tree, with checked access, editing and a binary form. The accessors go
 * through `Expect`, which lets a null value pass as an empty list or map and otherwise reports a
 * wrong kind through `Fail`, with the value's origin. `Write` and `Read` are mirror images and
 * must change together.
 */
#include "engine/core/value.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace engine {

ContentError::ContentError(const Origin& origin, std::string_view reason)
    : runtime_error(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, reason) : std::string(reason)) {}

Value Value::List(std::vector<Value> items) {
    Value list;
    // The accessor turns the null value into a list, so even an empty `items` gives a list and not
    // null.
    list.Items() = std::move(items);
    return list;
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map.Members() = std::move(members);
    return map;
}

void Value::Expect(Kind wanted) const {
    // Indexed by `Kind`, so the order must match the enum's.
    constexpr const char* Names[] = {"nothing", "a single value", "a list", "a map"};
    if (kind == wanted || (IsNull() && wanted != Kind::Text)) return;
    Fail(fmt::format("expected {} but found {}", Names[static_cast<int>(wanted)], Names[static_cast<int>(kind)]));
}

const std::string& Value::Text() const {
    Expect(Kind::Text);
    return text;
}

const std::vector<Value>& Value::Items() const {
    Expect(Kind::List);
    return items;
}

std::vector<Value>& Value::Items() {
    Expect(Kind::List);
    kind = Kind::List;
    return items;
}

const std::vector<Value::Member>& Value::Members() const {
    Expect(Kind::Map);
    return members;
}

std::vector<Value::Member>& Value::Members() {
    Expect(Kind::Map);
    kind = Kind::Map;
    return members;
}

const Value* Value::Find(std::string_view key) const {
    // Searches in order, so the first of several equal keys wins. A null value has no members and
    // gives null; a text or a list throws.
    const auto found = std::ranges::find(Members(), key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    const Value* member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

Value& Value::operator[](std::string_view key) {
    if (Value* member = Find(key)) return *member;
    Value& added = Members().emplace_back(key, Value()).second;
    // The new member takes over its parent's place in the sources, so that an error about it can
    // still name one. The returned reference holds only until the members next change.
    added.origin = origin;
    return added;
}

std::optional<Value> Value::Take(std::string_view key) {
    // Unlike the changing `Members`, this leaves a null value null.
    Expect(Kind::Map);
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) return std::nullopt;
    Value taken = std::move(found->second);
    members.erase(found);
    return taken;
}

void Value::Fail(std::string_view reason) const {
    throw ContentError(origin, reason);
}

void Value::Write(ByteWriter& writer) const {
    writer.Write(kind);
    if (IsText()) writer.WriteString(text);
    // Only one of the two is ever filled, so the sum is the count of whichever the kind uses.
    if (IsList() || IsMap()) writer.WriteLength(items.size() + members.size());
    for (const Value& item : items) item.Write(writer);
    for (const auto& [key, member] : members) {
        writer.WriteString(key);
        member.Write(writer);
    }
}

Value Value::Read(ByteReader& reader, int depthLeft) {
    // Bounds the recursion, which the data controls: with 128 at the root, a value 128 levels
    // below it is refused.
    if (depthLeft == 0) throw FormatError("the data is nested too deeply");
    Value value;
    value.kind = reader.Read<Kind>();
    switch (value.kind) {
        case Kind::Null: break;
        case Kind::Text: value.text = reader.ReadString(); break;
        case Kind::List:
            for (auto left = reader.ReadLength(); left > 0; --left) value.items.push_back(Read(reader, depthLeft - 1));
            break;
        case Kind::Map:
            for (auto left = reader.ReadLength(); left > 0; --left) {
                // Read in a statement of its own, because the order in which a call's arguments
                // are evaluated isn't fixed and the key comes first in the data.
                std::string key = reader.ReadString();
                value.members.emplace_back(std::move(key), Read(reader, depthLeft - 1));
            }
            break;
        // The kind is a raw byte from the data and may match no enumerator.
        default: throw FormatError("unknown kind of value");
    }
    return value;
}

}  // namespace engine

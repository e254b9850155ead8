#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/value.hpp"
#include "pack/model/words.hpp"

namespace pack {

/// One line of a model, taken apart: what it adds, and then clauses that each start with a keyword. Its words are
/// worked out only when they are asked for, since each copy of a part draws its own random numbers.
class PartLine {
public:
    struct Clause {
        std::string_view keyword;
        std::vector<std::string_view> words;
    };

    /// `authored` is a line, or a map from one line to the list of its children; it must outlive this.
    PartLine(const engine::Value& authored, const Names& names);

    [[noreturn]] void Fail(std::string_view reason) const { authored.Fail(reason); }
    const Clause* Find(std::string_view keyword) const;
    /// Fails unless their count is one of those allowed, or any when none are listed.
    std::vector<float> Numbers(const Clause& clause, const Names& names, engine::RandomGenerator& random,
                               std::initializer_list<std::size_t> allowedCounts = {}) const;

    /// The shape or the piece, and its numbers.
    Clause head;
    std::vector<Clause> clauses;
    std::optional<std::string_view> color;
    /// Each "name=value".
    std::vector<std::string_view> arguments;
    const engine::Value* children = nullptr;

private:
    const engine::Value& authored;
};

}  // namespace pack

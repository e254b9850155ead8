// An amount as text, as saves, tables and the debug panel give it. What reads prints as what reads back the same, and
// sums, products and comparisons with it stay defined.
#include "game/common/giant_num.hpp"
#include "support/fuzz_support.hpp"

namespace {

using torvane::GiantNum;

constexpr std::string_view Seeds[] = {"0", "999", "1.5K", "12.29K", "320aa", "7.1ZZ", "0.5K", " 2M ", "-3B", "1e5"};

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    int number = 0;
    for (const std::string_view seed : Seeds)
        WriteSeed(folder, fmt::format("amount-{}", ++number), engine::AsBytes(seed));
}

/// A printed amount reads back as one that prints the same, or as the same amount in the next unit: "1000K" is 1M.
void ExpectReadsBack(const GiantNum& amount, std::string_view source) {
    const std::string printed = amount.NumText();
    const auto read = GiantNum::TryParse(printed);
    if (!read || (read->NumText() != printed && (*read < amount || *read > amount))) {
        fuzz::Fault(fmt::format("\"{}\" gives \"{}\", which reads back as \"{}\"", source, printed,
                                read ? read->NumText() : "nothing"));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = engine::AsText({data, size});
    const auto amount = GiantNum::TryParse(text);
    if (!amount) return 0;
    ExpectReadsBack(*amount, text);

    const GiantNum other("1.5K");
    std::vector results = {*amount + other, *amount - other, *amount * other, *amount * 0.5f, *amount / other};
    // Dividing by zero throws.
    if (amount->Num() != 0) results.push_back(other / *amount);
    for (const GiantNum& result : results) {
        ExpectReadsBack(result, text);
        result.ToInt();
        if ((result < other) == (result >= other)) fuzz::Fault("a comparison says both");
    }
    return 0;
}

#include <array>

#include <lzma.h>

#include "base/crypt/crypt_utils.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/scope_exit.hpp"

namespace ORVIK::CryptUtils {
namespace {

constexpr std::uint32_t DictionarySize = 4 * 1024 * 1024;
/// The properties lc 3, lp 0 and pb 2, and the low bytes of the dictionary's size.
constexpr std::uint32_t HeaderStart = 0x4000005D;
/// Enough for any preset's dictionary, and a bound on what a forged header can ask for.
constexpr std::uint64_t DecoderMemoryLimit = std::uint64_t{256} * 1024 * 1024;

/// Sends the input through the coder that `begin` sets up.
template <class Begin>
void Code(engine::ByteSpan input, engine::ByteWriter& output, const Begin& begin) {
    lzma_stream stream = LZMA_STREAM_INIT;
    const engine::ScopeExit end([&] { lzma_end(&stream); });
    lzma_ret result = begin(stream);
    stream.next_in = input.data();
    stream.avail_in = input.size();
    for (std::array<std::uint8_t, 16384> piece; result == LZMA_OK;) {
        stream.next_out = piece.data();
        stream.avail_out = piece.size();
        result = lzma_code(&stream, LZMA_FINISH);
        output.WriteBytes({piece.data(), stream.next_out});
    }
    if (result != LZMA_STREAM_END) throw engine::FormatError("the LZMA data is damaged");
}

}  // namespace

void CompressFileLZMA(const engine::Path& inFile, const engine::Path& outFile) {
    const engine::Bytes input = IO::ReadAllBytes(inFile);
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = DictionarySize;
    // The library's own header leaves the length out, so this one is written here, before a stream with no end mark.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    std::array<std::uint8_t, 5> properties{};
    if (lzma_properties_encode(filters, properties.data()) != LZMA_OK) throw std::logic_error("bad LZMA options");

    engine::ByteWriter output;
    output.Write(properties);
    output.Write<std::uint64_t>(input.size());
    Code(input, output, [&](lzma_stream& stream) { return lzma_raw_encoder(&stream, filters); });
    IO::ThrowIfFailed(engine::WriteFileAtomically(outFile, output.Data()), outFile);
}

void DecompressFileLZMA(const engine::Path& inFile, const engine::Path& outFile) {
    engine::ByteWriter output;
    Code(IO::ReadAllBytes(inFile), output,
         [](lzma_stream& stream) { return lzma_alone_decoder(&stream, DecoderMemoryLimit); });
    IO::ThrowIfFailed(engine::WriteFileAtomically(outFile, output.Data()), outFile);
}

bool IsLZMACompressFile(const engine::Path& filePath) {
    const engine::Bytes content = IO::ReadAllBytes(filePath);
    return content.size() >= sizeof HeaderStart && engine::ByteReader(content).Read<std::uint32_t>() == HeaderStart;
}

}  // namespace ORVIK::CryptUtils

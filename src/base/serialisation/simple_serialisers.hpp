#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/io/file_helper.hpp"
#include "base/io/io_error.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

/// Whole objects to and from bytes, JSON and files, for any type that has a mapping to `nlohmann::json`. Nothing here
/// throws: a failure is logged and gives nothing or false. A missing file gives the same without a line in the log.
namespace AssetBundleBrowser {

namespace detail {

template <class Action>
std::invoke_result_t<Action> OrNothing(const Action& action, bool logError = true) {
    try {
        return action();
    } catch (const std::exception& error) {
        if (logError) engine::LogError(error.what());
        return {};
    }
}

}  // namespace detail

/// The bytes are the type's name and the object's JSON, each behind its length. The name is only compared with that of
/// the type which the caller asks for, so the bytes never choose what is constructed.
namespace SimpleBinarySerializer {

/// `bytes` is empty again first, and stays so after a failure.
template <class T>
bool SerializeToBytes(const T& content, std::optional<engine::Bytes>& bytes) {
    bytes.reset();
    bytes = detail::OrNothing([&] {
        engine::ByteWriter writer;
        writer.WriteString(engine::FullTypeName(typeid(T)));
        writer.WriteString(nlohmann::json(content).dump());
        return std::optional(writer.Take());
    });
    return bytes.has_value();
}

template <class T>
bool WriteToFileByte(const T& content, const engine::Path& fileName) {
    std::optional<engine::Bytes> bytes;
    return SerializeToBytes(content, bytes) && detail::OrNothing([&] {
               FileHelper::WriteBytesToFile(fileName, *bytes);
               return true;
           });
}

/// An object of another type is no failure, and gives nothing.
template <class T>
std::optional<T> FromBytes(engine::ByteSpan bytes, bool logError = true) {
    const auto read = [&]() -> std::optional<T> {
        engine::ByteReader reader(bytes);
        if (bytes.empty() || reader.ReadString() != engine::FullTypeName(typeid(T))) return std::nullopt;
        return nlohmann::json::parse(reader.ReadString()).get<T>();
    };
    return detail::OrNothing(read, logError);
}

template <class T>
std::optional<T> ReadFromFileByte(const engine::Path& fileName, bool logError = true) {
    if (!engine::FileExists(fileName)) return std::nullopt;
    return detail::OrNothing([&] { return FromBytes<T>(ORVIK::IO::ReadAllBytes(fileName), logError); });
}

}  // namespace SimpleBinarySerializer

namespace SimpleJsonReader {

template <class T>
std::optional<T> ReadFromString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return detail::OrNothing([&] { return std::optional(nlohmann::json::parse(text).get<T>()); });
}

template <class T>
std::optional<T> ReadFromFile(const engine::Path& fileName) {
    if (!engine::FileExists(fileName)) return std::nullopt;
    return detail::OrNothing([&] { return ReadFromString<T>(engine::AsText(ORVIK::IO::ReadAllBytes(fileName))); });
}

/// These two change `data` only when they succeed.
template <class T>
bool ReadFromString(T& data, std::string_view text) {
    std::optional<T> read = ReadFromString<T>(text);
    if (read) data = std::move(*read);
    return read.has_value();
}

template <class T>
bool ReadFromFile(T& data, const engine::Path& fileName) {
    std::optional<T> read = ReadFromFile<T>(fileName);
    if (read) data = std::move(*read);
    return read.has_value();
}

}  // namespace SimpleJsonReader

namespace SimpleJsonWriter {

/// `str` is empty again first, and stays so after a failure.
template <class T>
bool WriteToString(const T& content, std::optional<std::string>& str) {
    str.reset();
    str = detail::OrNothing([&] { return std::optional(nlohmann::json(content).dump()); });
    return str.has_value();
}

/// The name must have a folder, which is created.
template <class T>
bool WriteToFile(const T& content, const engine::Path& fileName) {
    std::optional<std::string> text;
    return WriteToString(content, text) && detail::OrNothing([&] {
               ORVIK::IO::ThrowIfFailed(engine::Files().CreateFolders(fileName.parent_path()), fileName);
               FileHelper::WriteTextToFile(fileName, *text);
               return true;
           });
}

}  // namespace SimpleJsonWriter
}  // namespace AssetBundleBrowser

#pragma once

#include <map>
#include <vector>

#include "support/engine_test.hpp"

namespace support {

/// Real file operations that count every change, let a test act before each, and remember what hasn't been flushed.
class FaultyDisk final : public engine::FileOperations {
public:
    using Path = engine::Path;

    explicit FaultyDisk(Path folder) : folder(std::move(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(this->folder)) {
            flushedNames[entry.path()] = std::make_shared<std::string>(ReadText(entry.path()));
        }
        names = flushedNames;
    }

    std::error_code Write(const Path& file, engine::ByteSpan content) override {
        if (Fails()) return Error();
        if (!names.contains(file)) Change({{}, file, std::make_shared<std::string>()});
        names[file]->clear();
        return FileOperations::Write(file, content);
    }

    std::error_code Flush(const Path& path) override {
        if (Fails()) return Error();
        if (names.contains(path)) {
            *names[path] = ReadText(path);
        } else if (std::filesystem::equivalent(path, folder)) {
            flushedNames = names;
            pending.clear();
        }
        return {};
    }

    std::error_code Rename(const Path& from, const Path& to) override {
        if (Fails()) return Error();
        Change({from, to, names.at(from)});
        return FileOperations::Rename(from, to);
    }

    std::error_code Remove(const Path& path) override {
        if (Fails()) return Error();
        if (names.contains(path)) Change({path, {}, nullptr});
        return FileOperations::Remove(path);
    }

    std::error_code FreeSpace(const Path&, std::uint64_t& byteCount) override {
        byteCount = freeBytes;
        return {};
    }

    /// How many different folders a power cut could leave now: any of the unflushed changes of names may be lost.
    unsigned PowerCutOutcomes() const { return 1u << pending.size(); }

    /// The files after a power cut. Content that wasn't flushed is gone.
    std::map<Path, std::string> AfterPowerCut(unsigned outcome) const {
        Names left = flushedNames;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (outcome >> i & 1) Apply(pending[i], left);
        }
        std::map<Path, std::string> files;
        for (const auto& [name, content] : left) files[name] = *content;
        return files;
    }

    /// Gets the operation's number, from 0; true makes it fail.
    std::function<bool(int)> before = [](int) { return false; };
    int operations = 0;
    std::uint64_t freeBytes = std::uint64_t{1} << 40;

private:
    /// Each name leads to the flushed content of its file.
    using Names = std::map<Path, std::shared_ptr<std::string>>;

    struct NameChange {
        Path removed;
        Path added;
        std::shared_ptr<std::string> file;
    };

    static std::error_code Error() { return std::make_error_code(std::errc::io_error); }

    static void Apply(const NameChange& change, Names& names) {
        names.erase(change.removed);
        if (change.file) names[change.added] = change.file;
    }

    bool Fails() { return before(operations++); }

    void Change(NameChange change) {
        Apply(change, names);
        pending.push_back(std::move(change));
    }

    Path folder;
    Names names;
    Names flushedNames;
    std::vector<NameChange> pending;
};

}  // namespace support

// The preference files: the engine's store in the persistent folder, and the three maps of the archive's preferences.
// The first byte says which file the rest is.
#include "engine/core/preferences.hpp"

#include "framework/persistence/file_prefs.hpp"
#include "support/fuzz_support.hpp"

namespace {

using Velmora::FilePrefs;

// Saves and loads in one folder, looked up at each call, so it follows the engine that is current.
class Folder final : public Velmora::IPathProvider {
public:
    engine::Path GetSavePath() const override { return engine::AppFolders().persistent / "game"; }
    engine::Path GetLoadPath() const override { return GetSavePath(); }
};

// The values are the first byte of an input, so reordering them changes what existing inputs mean.
// Count is no file but the divisor that brings that byte into range.
enum class File : std::uint8_t { Store, Ints, Strings, Floats, Count };

engine::Path PathOf(File file) {
    const engine::Path folder = Folder().GetLoadPath();
    // The division binds before +=, so the suffix joins the file's name directly, without a
    // separator, and `folder` stays unchanged.
    const auto in = [&](std::string_view name) { return folder / name += FilePrefs::FILE_SUFFIX; };
    switch (file) {
        case File::Store: return engine::AppFolders().persistent / "preferences.dat";
        case File::Ints: return in(FilePrefs::INT_FILENAME);
        case File::Strings: return in(FilePrefs::STRING_FILENAME);
        case File::Floats: return in(FilePrefs::FLOAT_FILENAME);
        case File::Count: break;
    }
    fuzz::Fault("no such file");
}

template <class Map>
void ExpectSame(const Map& read, const Map& again) {
    // Compares pair by pair in the maps' order; a missing or extra entry fails too.
    if (!std::ranges::equal(read, again)) fuzz::Fault("the preferences that were read don't read back the same");
}

/// What was read, written and read again, is the same.
void ReadArchivePreferences() {
    FilePrefs prefs(std::make_shared<Folder>());
    try {
        prefs.Reload();
    } catch (const engine::FormatError&) {
        // Refusing damaged content this way is an accepted result; an exception of another type
        // would escape and end the run.
        return;
    }
    // Has no path provider: it is fed the written bytes directly, so the comparison doesn't pass
    // through the disk.
    FilePrefs again;
    again.ReadIntValues(prefs.SaveIntValue(false));
    again.ReadStringValues(prefs.SaveStringValue(false));
    again.ReadFloatValues(prefs.SaveFloatValue(false));
    ExpectSame(prefs.IntValues(), again.IntValues());
    ExpectSame(prefs.StringValues(), again.StringValues());
    // A NaN is never equal to itself, so floats are compared as bits.
    const auto bits = [](const FilePrefs::Map<float>& map) {
        std::vector<std::pair<std::string, std::uint32_t>> all;
        for (const auto& [key, value] : map) all.emplace_back(key, std::bit_cast<std::uint32_t>(value));
        return all;
    };
    // Stricter than == in one way: 0.0 and -0.0 are equal as floats but differ as bits.
    ExpectSame(bits(prefs.FloatValues()), bits(again.FloatValues()));
}

/// Whatever the store found, it takes a change and keeps it.
void ReadStore() {
    {
        // This store is gone before the next one opens, so the value read below comes from the
        // file and not from memory.
        engine::PreferenceStore store(PathOf(File::Store));
        store.SetInt("fuzz", 7);
        if (!store.Save()) fuzz::Fault("the store can't save");
    }
    if (engine::PreferenceStore(PathOf(File::Store)).GetInt("fuzz") != 7) fuzz::Fault("the store lost a change");
}

}  // namespace

void fuzz::WriteSeeds(const engine::Path& folder) {
    // Has to exist before PathOf, which reads the engine's folders.
    const FreshEngine engine;
    engine::PreferenceStore store(PathOf(File::Store));
    store.SetInt("iap_vip", 1);
    store.SetFloat("musicVolume", 0.8f);
    store.SetString("language", "English");
    store.Save();
    engine::Bytes bytes = ReadFile(PathOf(File::Store));
    // The file's number goes in front, where the fuzz target expects it.
    bytes.insert(bytes.begin(), static_cast<std::uint8_t>(File::Store));
    WriteSeed(folder, "store", bytes);

    FilePrefs prefs;
    prefs.SetInt("GuideStep", 3);
    prefs.SetString("LastLoginDay", "2025-01-15");
    prefs.SetFloat("OfflineHours", 2.5f);
    // Takes the content by value, as it puts the number in front of it.
    const auto seed = [&](std::string_view name, File file, engine::Bytes content) {
        content.insert(content.begin(), static_cast<std::uint8_t>(file));
        WriteSeed(folder, name, content);
    };
    seed("ints", File::Ints, prefs.SaveIntValue(false));
    seed("strings", File::Strings, prefs.SaveStringValue(false));
    seed("floats", File::Floats, prefs.SaveFloatValue(false));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const fuzz::FreshEngine engine;
    // Four files share the 256 values of a byte: 6 % 4 = 2 means Strings.
    const auto file = static_cast<File>(data[0] % static_cast<int>(File::Count));
    // An input of one byte writes an empty file, so that case is read as well.
    fuzz::WriteFile(PathOf(file), {data + 1, size - 1});
    if (file == File::Store) {
        ReadStore();
    } else {
        ReadArchivePreferences();
    }
    return 0;
}

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/settings/addressable_settings.hpp"
#include "engine/core/bytes.hpp"
#include "engine/core/files.hpp"

/// The asset library's fixed names, and the values that follow from its settings.
namespace ORVIK::Addressable::Constants {

// `MB` stands with the settings, whose defaults are counted in it.
inline constexpr std::string_view FILE_URL_PREFIX = "file:///";
inline constexpr std::string_view UPPER_ASSET_PATH_START = "Assets/";
inline constexpr std::string_view LOWER_ASSET_PATH_START = "assets/";
inline constexpr std::string_view MAIN_MANIFEST_NAME = "groups.manifest";
/// The downloaded manifest comes packed: its name with the one extension in place of the other.
inline constexpr std::string_view MANIFEST_EXTENSION = ".manifest";
inline constexpr std::string_view ZIP_EXTENSION = ".zip";
inline constexpr std::string_view ASSETBUNDLE_FOLDER_NAME = "AddressableAssetBundles";
inline constexpr std::string_view ASSET_ASSETBUNDLE_NAME_SUFFIX = "_assets";
inline constexpr std::string_view SCENE_ASSETBUNDLE_NAME_SUFFIX = "_scenes";
inline constexpr char FORWARD_SLASH = '/';
inline constexpr char DOT = '.';
inline constexpr char COMMA = ',';
inline constexpr std::uint32_t DEFAULT_GROUP_VARIANT_VALUE = 0;
inline constexpr std::size_t VARIANT_GROUP_MAX_COUNT = 8;
inline constexpr std::size_t VARIANT_SUB_MAX_COUNT = 16;
/// Seconds for a query of the update service.
inline constexpr float SHORT_TIMEOUT = 10;
inline constexpr std::string_view EVENT_NAME = "hotUpdate";

inline constexpr const char* USER_ABORTED = "408 (User Aborted)";
inline constexpr const char* LONG_TIME_NO_DOWNLOADED_BYTE = "408 (Long Time No Downloaded Byte)";
inline constexpr const char* REQUESTED_RANGE_NOT_SATISFIABLE = "416 (Requested Range Not Satisfiable)";
inline constexpr const char* DISK_FULL = "114514 (Disk Full)";

/// The keys of the update service's answers.
inline constexpr std::string_view RESPONSE_DATA_KEY = "data";
inline constexpr std::string_view RESPONSE_RESOURCE_VERSION_KEY = "resourcesVersion";
inline constexpr std::string_view RESPONSE_SERVER_URL_KEY = "serverUrl";
inline constexpr std::string_view RESPONSE_TIME_OUT_KEY = "timeout";
inline constexpr std::string_view RESPONSE_OPTIONAL_UPDATE_KEY = "optionalUpdate";
inline constexpr std::string_view RESPONSE_FORCE_UPDATE_KEY = "forceUpdate";
inline constexpr std::string_view RESPONSE_FORCE_TEXT_KEY = "forceText";

/// The preference that holds the last valid resource version. Misspelt, and stored so on the players' devices.
inline constexpr std::string_view RESOURCE_VERSION_KEY = "Addressble_ResourceVersion";

/// An empty byte array that anyone may share.
inline const engine::Bytes emptyBuffer;

// Names of the build side and of spare texts, which the game itself doesn't read.
inline constexpr std::string_view EMPTY_STRING;
inline constexpr std::string_view HTTP = "http";
/// The number in `DISK_FULL`.
inline constexpr int DISK_FULL_CODE = 114514;
/// `NoneServer` downloads from nowhere.
inline constexpr std::array<std::string_view, 0> NONE_SERVER_DOMAINS = {};
inline constexpr std::string_view TREE_MANIFEST_NAME = "tree.manifest";
inline constexpr std::string_view VERSION_JSON_NAME = "version.json";
inline constexpr std::string_view DLL_MANIFEST_FILE = "dll.manifest";
inline constexpr std::string_view RESOURCES_SYMBOL = "Resources";
inline constexpr std::string_view EDITOR_FOLDER_MARK = "/Editor/";
inline constexpr std::string_view EDITOR_RESOURCES_FOLDER_MARK = "/EditorResources/";
inline constexpr std::string_view CODE_PATCH_DIR = "CodePatch";
inline constexpr std::string_view CODE_PATCH_ASSEMBLIES_GROUP_NAME = "codepatch_assemblies";
inline constexpr std::string_view HOTUPDATE_ASSEMBLIES_GROUP_NAME = "hotupdate_assemblies";
inline constexpr std::string_view DLL_EXTENSION = ".dll";
inline constexpr std::string_view DLL_BYTES_EXTENSION = ".dll.bytes";
inline constexpr std::string_view SCENE_ASSET_EXTENSION = ".scene";
inline constexpr std::string_view RESOURCES_VERSION_PREF_KEY = RESOURCE_VERSION_KEY;

/// The loaded settings, or none when the built-in store has none (each read tries again).
AddressableSettings* Setting();
/// `Development` without settings.
EMode Mode();
/// Whether the mode is one of the two whose domains the update service names.
bool UsesRemoteServer();
std::string PrefixPath();

/// Empty when no update service is set.
std::string HotUpdateUrl();
std::string ForceUpdateUrl();

inline engine::Path PersistentDataPath() {
    return engine::AppFolders().persistent;
}

inline engine::Path StreamingAssetsPath() {
    return engine::AppFolders().readOnly;
}

std::string PersistentDataUrl();
std::string StreamingAssetsUrl();
/// The bundle folders: the one that the game loads from, the package's, and the one that a local build fills.
engine::Path LocalFolderPath();
engine::Path PackFolderPath();
engine::Path OutputFolderPath();

/// A domain is the start of a URL, to which a file's address is appended as it is.
std::string PackDomain();
const std::vector<std::string>& LocalDomains();
const std::vector<std::string>& RemoteDomains();
/// Takes the update service's list, separated by commas. An empty one changes nothing, and a domain that isn't secure
/// is logged and left out.
void SetRemoteDomains(std::string_view serverUrl);
/// "bundle id/platform/channel/custom id", fixed at its first read.
const std::string& FolderAddress();

std::uint32_t ActivatedVariant();
void SetActivatedVariant(std::uint32_t variant);
/// Seconds that a transfer may go without a byte.
int Timeout();
/// Only a positive number counts.
void SetTimeout(int seconds);

std::string LastValidResourceVersion();
void SetLastValidResourceVersion(std::string_view version);

/// "1.2.3" gives "10203". Empty for a version that makes no 32-bit number, which is logged.
std::string GetAppVersionNumber(std::string_view version);
std::string GetAppVersionNumber();

}  // namespace ORVIK::Addressable::Constants

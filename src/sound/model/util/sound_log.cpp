/*
 * Writes labelled lines to the engine's log. Each of the three calls first asks `IsEnabled`, then
 * has `Text` put the tag's name before the message; info lines also go through `LogFormat` for
 * colour.
 */
#include "sound/model/util/sound_log.hpp"

#include "base/settings/setting_asset.hpp"
#include "sound/model/project/sound_global_setting.hpp"

namespace OVLibrarySound {
namespace {

/// How lines of one tag are labelled and coloured.
struct TagStyle {
    std::string_view name;
    std::string_view color;
};

// The rows stand in the order of `LogTag`'s enumerators, since the tag's number is the index: a
// new tag needs its row at the same place.
constexpr TagStyle TagStyles[] = {
    {"", "#EE8404"},         {"系统日志", "#9579E7"}, {"事件日志", "#E0D77C"}, {"子事件日志", "#8980EF"},
    {"音效日志", "#7AD2C4"}, {"测试日志", "#ffffff"}, {"捕获日志", "#7AD2C4"},
};

const TagStyle& StyleOf(LogTag tag) {
    const auto index = static_cast<std::size_t>(tag);
    // A tag beyond the table gets the first row, whose name is empty; a negative one becomes a
    // huge index and ends there too.
    return TagStyles[index < std::size(TagStyles) ? index : 0];
}

bool IsEnabled() {
    return SoundGlobalSetting::Instance().audioLog && ORVIK::SettingReader::AssetObject().IsLogEnabled;
}

std::string Text(std::string_view message, LogTag tag) {
    return fmt::format("{} : {}", SoundLog::GetLogTagStr(tag), message);
}

}  // namespace

void SoundLog::Log(std::string_view message, LogTag tag, const std::shared_ptr<TreeElement>& /*element*/) {
    if (IsEnabled()) engine::Log(engine::LogLevel::Info, LogFormat(Text(message, tag), StyleOf(tag).color));
}

void SoundLog::LogWarning(std::string_view context, LogTag tag) {
    if (IsEnabled()) engine::Log(engine::LogLevel::Warning, Text(context, tag));
}

void SoundLog::LogError(std::string_view context, LogTag tag) {
    if (IsEnabled()) engine::Log(engine::LogLevel::Error, Text(context, tag));
}

std::string_view SoundLog::GetLogTagStr(LogTag tag) {
    return StyleOf(tag).name;
}

std::string SoundLog::LogFormat(std::string_view context, std::string_view color) {
    if (color.empty()) return std::string(context);
    const auto lines = engine::Split(context, "\n");
    std::string text;
    // With several lines, each is followed by a newline, the last too; a single line gets none.
    for (const auto line : lines)
        text += fmt::format("<color={}>{}</color>{}", color, line, lines.size() > 1 ? "\n" : "");
    return text;
}

}  // namespace OVLibrarySound

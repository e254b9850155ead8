#include "sound/model/util/id_helper.hpp"

#include <limits>

#include "engine/core/global.hpp"
#include "engine/core/guid.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {

namespace IDHelper {

/// The last temporary id handed out; -1 after a clean, 0 again in a new game.
int _id = 0;
[[maybe_unused]] const bool idResets = engine::ResetsWithGlobals(_id);

}  // namespace IDHelper

int IDHelper::TreeElementTempID() {
    if (++_id == std::numeric_limits<int>::max()) {
        _id = 0;
        SoundLog::LogError("id超过int范围的上限", LogTag::SystemLog);
    }
    return _id;
}

void IDHelper::Clean() {
    _id = -1;
}

std::string IDHelper::CreateUniqueID() {
    return engine::Guid::New().ToString();
}

}  // namespace OVLibrarySound

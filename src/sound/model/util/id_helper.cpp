#include "sound/model/util/id_helper.hpp"

#include <limits>

#include "engine/core/global.hpp"
#include "engine/core/guid.hpp"
#include "sound/model/util/sound_log.hpp"

namespace OVLibrarySound {
namespace {

/// The last temporary id handed out; -1 after a clean.
struct LastTempId {
    int _id = 0;
};

}  // namespace

int IDHelper::TreeElementTempID() {
    int& id = engine::Global<LastTempId>()._id;
    if (++id == std::numeric_limits<int>::max()) {
        id = 0;
        SoundLog::LogError(LogTag::SystemLog, "id超过int范围的上限");
    }
    return id;
}

void IDHelper::Clean() {
    engine::Global<LastTempId>()._id = -1;
}

std::string IDHelper::CreateUniqueID() {
    return engine::Guid::New().ToString();
}

}  // namespace OVLibrarySound

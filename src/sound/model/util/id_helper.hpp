#pragma once

#include <string>
#include <string_view>

namespace OVLibrarySound {

/// The two identities of a node: a number that lasts for one run, and a GUID that is stored.
namespace IDHelper {

/// Counts from 1.
int TreeElementTempID();
/// The next id is 0, which a node takes for none.
void Clean();

std::string CreateUniqueID();

constexpr std::string_view EmptyGuid() {
    return "00000000-0000-0000-0000-000000000000";
}

inline bool IsEmptyGuid(std::string_view id) {
    return id == EmptyGuid();
}

}  // namespace IDHelper

}  // namespace OVLibrarySound

#pragma once

#include <set>
#include <string>

#include "pack/importer.hpp"

namespace pack {

/// Turns the sound project, which is authored as nested lists that refer to each other by name, into the flat lists
/// and the assets that the sound library loads. A name that nothing has is a `ContentError`.
class SoundProject {
public:
    static constexpr std::string_view ClipFolder = "OVSound/Clips/";

    /// The clips must have been added.
    static void Import(Packing& packing, const engine::Value& project);

private:
    using Value = engine::Value;

    explicit SoundProject(Packing& packing) : packing(packing) {}

    /// The unique id of something that has been declared. A state or a switch is named "group/name".
    std::string IdOf(std::string_view kind, const std::string& name, const Value& where) const;
    std::string IdOf(std::string_view kind, const Value& name) const { return IdOf(kind, name.Text(), name); }
    std::string Declare(std::string_view kind, const std::string& name, const Value& where);
    Value ContainerIds(const Value& names) const;
    Value TargetOf(const Value& name) const;
    Value AddAsset(std::string_view folder, std::string_view name, std::string type, Value fields, const Value& where);

    void ImportMixerGroups(const Value& group, int depth, Value& nodes);
    Value ImportGameSyncs(std::string_view kind, const Value& groups);
    void DeclareContainers(const Value& containers);
    void ImportContainer(Value fields, int depth, Value& nodes);
    Value ClipBox(const Value& name, const Value& timing) const;
    void ImportSelection(const Value& select, Value& fields) const;
    void ImportGameSyncUses(Value& fields) const;
    Value ImportEvent(const std::string& name, Value actions);

    Packing& packing;
    std::set<std::string> declared;
};

}  // namespace pack

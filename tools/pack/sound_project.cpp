/*
 * Translates one authored sound project into the assets of the sound library: a mixer, game syncs,
 * containers, events and the lists that tie them together. Names are registered with `Declare` and
 * turned into ids by `IdOf`, which refuses a name that was not declared, so whatever is referred
 * to has to be declared earlier. Trees are stored as flat lists in which a node comes before its
 * children and its depth gives the nesting. `Import` drives all this, and the other methods share
 * the packing and the set of declared names.
 */
#include "pack/sound_project.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/guid.hpp"
#include "sound/model/project/sound_file_util.hpp"
#include "sound/model/syncs/rtpc_box.hpp"

namespace pack {
namespace {

using engine::Value;
using namespace OVLibrarySound::SoundFileUtil;

/// Nothing, which counts as an empty list or map, where the member is missing.
const Value& Optional(const Value& map, std::string_view key) {
    static const Value nothing;
    const Value* member = map.Find(key);
    return member ? *member : nothing;
}

// The trees name their type member differently, hence `typeField`.
Value Node(std::string_view name, int depth, std::string typeField, std::string_view type) {
    return Value::Map(
        {{"name", std::string(name)}, {"depth", fmt::to_string(depth)}, {std::move(typeField), std::string(type)}});
}

/// Made from the name, so that the same sources give the same bytes.
std::string GuidFor(std::string_view key) {
    engine::Guid id;
    std::uint32_t crc = 0;
    // Each byte is the low byte of a checksum of the whole key, seeded with the checksum before
    // it. The id thus depends on the key alone, and the seed carries all 32 bits from byte to
    // byte.
    for (std::uint8_t& byte : id.bytes)
        byte = static_cast<std::uint8_t>(crc = engine::Crc32(engine::AsBytes(key), crc));
    return id.ToString();
}

/// The number by which a curve is stored of the property that it moves, named as in the source.
Value CurveKindOf(const Value& property) {
    using OVLibrarySound::CurveYAxisType;
    static const std::pair<std::string_view, const CurveYAxisType*> kinds[] = {
        {"InitialDelay", &CurveYAxisType::InitialDelay},
        {"Priority", &CurveYAxisType::Priority},
        {"SpeakerPanning", &CurveYAxisType::SpeakerPanning},
        {"HighPassFilter", &CurveYAxisType::HighPassFilter},
        {"LowPassFilter", &CurveYAxisType::LowPassFilter},
        {"Pitch", &CurveYAxisType::Pitch},
        {"Volume", &CurveYAxisType::Volume}};
    for (const auto& [name, kind] : kinds) {
        if (property.Text() == name) return fmt::to_string(kind->index);
    }
    // `Fail` throws, so no value is returned for an unknown property.
    property.Fail("a curve can't move " + property.Text());
}

}  // namespace

void SoundProject::Import(Packing& packing, const Value& project) {
    // The set of declared names lives as long as this object, that is for one project.
    SoundProject self(packing);
    const auto addList = [&](const std::string& type, Value fields) {
        return self.AddAsset(ContainerFolder, type, type, std::move(fields), project);
    };

    Value groups = Value::List({Node("SoundMixer", 0, "audioMixerType", "Root")});
    // Mixer groups come first, because containers name the group they play through.
    self.ImportMixerGroups(project.At("mixer"), 1, groups);
    self.AddAsset(MixerFolder, "SoundMixer", "AudioMixer", project.At("mixer"), project);

    Value syncs;
    // Parameters go before states and switches, whose groups may select a parameter by name.
    syncs["gameParameterElements"] = self.ImportGameSyncs("parameter", Optional(project, "parameters"));
    syncs["stateElements"] = self.ImportGameSyncs("State", Optional(project, "states"));
    syncs["switchElements"] = self.ImportGameSyncs("Switch", Optional(project, "switches"));
    self.AddAsset(GameSyncsFolder, "GameSyncsAsset", "GameSyncsAsset", std::move(syncs), project);

    Value containers = Value::List({Node(ContainerRootName, 0, "containerType", "Root")});
    // The root is declared like any container, so its name can be referred to and can't be used
    // again.
    containers.Items().back()["uniqueID"] = self.Declare("container", std::string(ContainerRootName), project);
    // All containers are declared before the first is imported, so they can refer to later ones
    // and to their own parents.
    self.DeclareContainers(project.At("containers"));
    for (const Value& container : project.At("containers").Items()) self.ImportContainer(container, 1, containers);

    // Events follow the containers, which their actions take as targets.
    Value events = Value::List({Node(EventRootName, 0, "soundEventType", "Root")});
    for (const auto& [name, actions] : project.At("events").Members()) {
        self.ImportEvent(name, actions);
        events.Items().push_back(Node(name, 1, "soundEventType", "SoundEvent"));
    }
    Value defaultEvents;
    // One event for each default type, listed apart from the event tree. Its action has no target,
    // so the type has to be one that `IsControlAll` accepts.
    for (const auto& [defaultName, type] : defaultEventAssetArray) {
        const std::string name(engine::EnumName(type));
        defaultEvents.Items().push_back(self.ImportEvent(name, Value::List({Value::Map({{"action", name}})})));
    }

    // The inner calls run first and return addresses, so the three lists are added before the
    // asset that refers to them.
    addList("OVSoundResources",
            Value::Map({
                {"treeAsset", addList("TreeAsset", Value::Map({{"elements", containers}}))},
                {"mixerListAsset", addList("MixerListAsset", Value::Map({{"elements", groups}}))},
                {"eventListAsset",
                 addList("EventListAsset", Value::Map({{"elements", events}, {"noEnterTreeList", defaultEvents}}))},
            }));
}

std::string SoundProject::IdOf(std::string_view kind, const std::string& name, const Value& where) const {
    // The kind is part of the key, so a state and a switch may share a name and still get
    // different ids.
    const std::string key = fmt::format("{} {}", kind, name);
    if (!declared.contains(key)) where.Fail("the sound project has no " + key);
    return GuidFor(key);
}

std::string SoundProject::Declare(std::string_view kind, const std::string& name, const Value& where) {
    // A repeated name would share the id of the first, so it is refused. Names need to be unique
    // within their kind only.
    if (!declared.insert(fmt::format("{} {}", kind, name)).second) where.Fail(name + " is declared twice");
    return IdOf(kind, name, where);
}

Value SoundProject::ContainerIds(const Value& names) const {
    Value ids;
    for (const Value& name : names.Items()) ids.Items().push_back(IdOf("container", name));
    return ids;
}

Value SoundProject::TargetOf(const Value& name) const {
    return Value::Map({{"containerTreeElementUniqueID", IdOf("container", name)}, {"referenceName", name}});
}

Value SoundProject::AddAsset(std::string_view folder, std::string_view name, std::string type, Value fields,
                             const Value& where) {
    const std::string address = fmt::format("{}{}", folder, name);
    // Lets errors found later in the asset point at the authored source.
    fields.origin = where.origin;
    packing.AddAsset(address, std::move(type), std::move(fields));
    return address;
}

void SoundProject::ImportMixerGroups(const Value& group, int depth, Value& nodes) {
    const std::string& name = group.At("name").Text();
    // Declared for the check in `ImportContainer`; the node itself stores no id.
    Declare("mixer group", name, group);
    nodes.Items().push_back(Node(name, depth, "audioMixerType", depth == 1 ? "GroupMaster" : "Group"));
    for (const Value& child : Optional(group, "children").Items()) ImportMixerGroups(child, depth + 1, nodes);
}

Value SoundProject::ImportGameSyncs(std::string_view kind, const Value& groups) {
    // The root is at -1, which puts groups at 0 and their units at 1.
    Value nodes = Value::List({Node("Root", -1, "elementType", "Root")});
    for (const auto& [name, authored] : groups.Members()) {
        Value group = Node(name, 0, "elementType", "Group");
        group["uniqueID"] = Declare(kind, name, authored);
        // Units are declared now, because the ranges below look them up, but held back so that
        // their group precedes them in the list.
        std::vector<Value> units;
        for (const Value& unit : Optional(authored, "units").Items()) {
            units.push_back(Node(unit.Text(), 1, "elementType", "MinUnit"));
            // Qualified by the group: unit `Mud` of switch group `Ground` has the key `Switch
            // Ground/Mud`, so another group may have a `Mud` too.
            units.back()["uniqueID"] = Declare(kind, name + "/" + unit.Text(), unit);
        }

        if (kind == "parameter") group["xAxis"] = authored;
        if (const Value* transitions = authored.Find("transitions"))
            group["stateGroupTransition"]["transitionList"] = *transitions;
        if (const Value* parameter = authored.Find("parameter")) {
            group["useGameParameter"] = "true";
            group["selectGameParameter"] = IdOf("parameter", *parameter);
        }
        for (const auto& [unit, ranges] : Optional(authored, "ranges").Members()) {
            const std::string id = IdOf(kind, fmt::format("{}/{}", name, unit), ranges);
            group["useGameParameterData"].Items().push_back(Value::Map({{"switchGuid", id}, {"valueArea", ranges}}));
        }
        nodes.Items().push_back(std::move(group));
        std::ranges::move(units, std::back_inserter(nodes.Items()));
    }
    return nodes;
}

// Walks the whole tree, so names are unique across all levels and not just among siblings.
void SoundProject::DeclareContainers(const Value& containers) {
    for (const Value& container : containers.Items()) {
        Declare("container", container.At("name").Text(), container);
        DeclareContainers(Optional(container, "children"));
    }
}

// Works on a copy of the fields: members with a meaning here are taken out and stored under the
// library's names, and whatever is left goes into the asset unchanged.
void SoundProject::ImportContainer(Value fields, int depth, Value& nodes) {
    const auto kind = engine::ValueAs<OVLibrarySound::ContainerType>(fields.At("kind"));
    // Present for certain, since `DeclareContainers` has already read it.
    const Value name = *fields.Take("name");
    // Pushed before the children are visited, which gives the list its parent-first order.
    nodes.Items().push_back(Node(name.Text(), depth, "containerType", fields.Take("kind")->Text()));
    nodes.Items().back()["uniqueID"] = IdOf("container", name);
    const Value children = fields.Take("children").value_or(Value());
    for (const Value& child : children.Items()) ImportContainer(child, depth + 1, nodes);
    // A virtual folder exists only as a node in the tree and gets no asset.
    if (kind == OVLibrarySound::ContainerType::VirtualFolder) return;

    // Taken even when there is no clip, so that it never remains among the asset's fields.
    const Value timing = fields.Take("timing").value_or(Value());
    // A map holds one clip for each language, anything else a single clip. Both use the same
    // timing.
    if (const auto clip = fields.Take("clip"); clip && clip->IsMap()) {
        for (const auto& [language, spoken] : clip->Members()) {
            fields["languages"]["clipInfoList"].Items().push_back(
                Value::Map({{"language", language}, {"infoBox", ClipBox(spoken, timing)}}));
        }
    } else if (clip) {
        fields["clips"] = ClipBox(*clip, timing);
    }
    if (const auto group = fields.Take("group")) {
        // Called for its check alone: the asset stores the group's name, but an undeclared group
        // has to fail.
        IdOf("mixer group", *group);
        fields["source"]["output"]["audioGroupName"] = *group;
    }
    if (const auto playList = fields.Take("playList")) fields["playListBox"]["playList"] = ContainerIds(*playList);
    if (const auto select = fields.Take("select")) ImportSelection(*select, fields);
    ImportGameSyncUses(fields);
    AddAsset(ContainerFolder, name.Text(), std::string(GetContainerName(kind)), std::move(fields), name);
}

Value SoundProject::ClipBox(const Value& name, const Value& timing) const {
    const std::string address = fmt::format("{}{}", ClipFolder, name.Text());
    // Relies on the clips having been added to the packing before the project is imported.
    if (!packing.FindAsset(address)) name.Fail("there is no clip " + name.Text());
    const Value reference = Value::Map({
        {"nameStr", name},
        {"audioClipFullPath", fmt::format("Assets/Game/{}{}", address, engine::AudioClip::Extension)},
        {"audioClipGuid", GuidFor(address)},
        {"audioClipInfo", timing},
    });
    return Value::Map({{"clipInfoList", Value::List({reference})}});
}

void SoundProject::ImportSelection(const Value& select, Value& fields) const {
    const std::string kind = select.Find("state") ? "State" : "Switch";
    // The kind in lower case is also the member that names the group, so a selection without
    // `state` must have `switch`.
    const Value& group = select.At(engine::ToLower(kind));
    const auto unitId = [&](const std::string& unit) { return IdOf(kind, group.Text() + "/" + unit, select); };
    fields["selectElementType"] = kind;
    fields["selectGroupGuid"] = IdOf(kind, group);
    if (const Value* unit = select.Find("default")) fields["selectMinUnitGuid"] = unitId(unit->Text());
    // Every unit is looked up within the selected group, so one from another group is refused.
    for (const auto& [unit, names] : select.At("assign").Members()) {
        fields["assignedObjects"].Items().push_back(
            Value::Map({{"switchOrStateGuid", unitId(unit)}, {"containerGuid", ContainerIds(names)}}));
    }
    // Bound by value, because the settings are changed and moved while `select` is constant.
    for (auto [child, settings] : Optional(select, "children").Members()) {
        settings["childContainerUid"] = IdOf("container", child, select);
        fields["childStates"].Items().push_back(std::move(settings));
    }
}

void SoundProject::ImportGameSyncUses(Value& fields) const {
    // Curves and states are both taken out and rebuilt in the library's form, so neither authored
    // member reaches the asset.
    const Value curves = fields.Take("curves").value_or(Value());
    for (const Value& curve : curves.Items()) {
        fields["rtpcBox"]["curveDataList"].Items().push_back(
            Value::Map({{"xAxisUniqueID", IdOf("parameter", curve.At("parameter"))},
                        {"rtpcYAxisType", CurveKindOf(curve.At("property"))},
                        {"animationCurve", curve.At("keys")}}));
    }
    const Value states = fields.Take("states").value_or(Value());
    for (const auto& [name, offsets] : states.Members()) {
        Value group = Value::Map({{"stateGroupGuid", IdOf("State", name, offsets)}});
        for (auto [state, offset] : offsets.Members()) {
            // State `Calm` of group `Music` is looked up as `State Music/Calm`. The id is added
            // beside the authored offsets, which stay as they are.
            offset["stateElementGuid"] = IdOf("State", fmt::format("{}/{}", name, state), offsets);
            group["statesData"].Items().push_back(std::move(offset));
        }
        fields["targetStates"]["groupData"].Items().push_back(std::move(group));
    }
}

// Takes its own copy of the actions, since it rewrites them in place, and returns the address of
// the event for use in lists.
Value SoundProject::ImportEvent(const std::string& name, Value actions) {
    for (Value& action : actions.Items()) {
        // Converted before the member is taken away below, so an unknown action fails here.
        const auto type = engine::ValueAs<OVLibrarySound::ExecuteSoundType>(action.At("action"));
        action["executeSoundType"] = *action.Take("action");
        // An action on everything needs no target, and any other has to name a declared container.
        if (!OVLibrarySound::RuntimeUtils::IsControlAll(type)) action["target"] = TargetOf(action.At("target"));
        for (const char* list : {"mutexList", "ignoreList"}) {
            for (Value& entry : action[list].Items()) entry["target"] = TargetOf(entry.At("target"));
        }
    }
    return AddAsset(EventFolder, name, "SoundEvent", Value::Map({{"elementList", actions}}), actions);
}

}  // namespace pack

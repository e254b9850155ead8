#pragma once

#include "gamedata/records/character_generated.h"
#include "gamedata/records/record_bytes.hpp"
#include "gamedata/records/room_generated.h"
#include "gamedata/records/shop_generated.h"
#include "gamedata/records/task_generated.h"
#include "gamedata/records/user_generated.h"

/// The whole-record steps of the object forms that the save files hold at their roots, over the shared encoding.
namespace UserBuffers {
inline engine::Bytes UserDataT::SerializeToBinary() const {
    return torvane::SerializeToBinary(*this);
}
inline std::shared_ptr<UserDataT> UserDataT::DeserializeFromBinary(engine::ByteSpan bytes) {
    return torvane::DeserializeFromBinary<UserDataT>(bytes);
}
}  // namespace UserBuffers

namespace TaskBuffers {
inline engine::Bytes MapTaskDataT::SerializeToBinary() const {
    return torvane::SerializeToBinary(*this);
}
inline std::shared_ptr<MapTaskDataT> MapTaskDataT::DeserializeFromBinary(engine::ByteSpan bytes) {
    return torvane::DeserializeFromBinary<MapTaskDataT>(bytes);
}
}  // namespace TaskBuffers

namespace RoomBuffers {
inline engine::Bytes MapRoomDataT::SerializeToBinary() const {
    return torvane::SerializeToBinary(*this);
}
inline std::shared_ptr<MapRoomDataT> MapRoomDataT::DeserializeFromBinary(engine::ByteSpan bytes) {
    return torvane::DeserializeFromBinary<MapRoomDataT>(bytes);
}
}  // namespace RoomBuffers

namespace CharacterBF {
inline engine::Bytes CharacterCollectionT::SerializeToBinary() const {
    return torvane::SerializeToBinary(*this);
}
inline std::shared_ptr<CharacterCollectionT> CharacterCollectionT::DeserializeFromBinary(engine::ByteSpan bytes) {
    return torvane::DeserializeFromBinary<CharacterCollectionT>(bytes);
}
}  // namespace CharacterBF

namespace ShopGoodsBuffer {
inline engine::Bytes ShopDataCollectionT::SerializeToBinary() const {
    return torvane::SerializeToBinary(*this);
}
inline std::shared_ptr<ShopDataCollectionT> ShopDataCollectionT::DeserializeFromBinary(engine::ByteSpan bytes) {
    return torvane::DeserializeFromBinary<ShopDataCollectionT>(bytes);
}
}  // namespace ShopGoodsBuffer

/// The read views of the tables that the save files hold at their roots.
namespace UserBuffers {
inline const UserData* GetRootAsUserData(engine::ByteSpan bytes) {
    return torvane::GetRootAs<UserData>(bytes);
}
}  // namespace UserBuffers

namespace TaskBuffers {
inline const MapTaskData* GetRootAsMapTaskData(engine::ByteSpan bytes) {
    return torvane::GetRootAs<MapTaskData>(bytes);
}
}  // namespace TaskBuffers

namespace RoomBuffers {
inline const MapRoomData* GetRootAsMapRoomData(engine::ByteSpan bytes) {
    return torvane::GetRootAs<MapRoomData>(bytes);
}
}  // namespace RoomBuffers

namespace CharacterBF {
inline const CharacterCollection* GetRootAsCharacterCollection(engine::ByteSpan bytes) {
    return torvane::GetRootAs<CharacterCollection>(bytes);
}
}  // namespace CharacterBF

/// The goods file's root is not the schema's root type, so the one that wrote it must read it.
namespace ShopGoodsBuffer {
inline const ShopDataCollection* GetRootAsShopDataCollection(engine::ByteSpan bytes) {
    return torvane::GetRootAs<ShopDataCollection>(bytes);
}
inline const GoodsInventory* GetRootAsGoodsInventory(engine::ByteSpan bytes) {
    return torvane::GetRootAs<GoodsInventory>(bytes);
}
}  // namespace ShopGoodsBuffer

/// The object forms that the game edits. The entries of their lists are shared pointers.
namespace torvane {

using CharacterBF::CharacterCollectionT;
using CharacterBF::CharacterDataT;
using RoomBuffers::MapRoomDataT;
using RoomBuffers::RoomDataT;
using ShopGoodsBuffer::GoodsDataT;
using ShopGoodsBuffer::GoodsInventoryT;
using ShopGoodsBuffer::ShopDataCollectionT;
using ShopGoodsBuffer::ShopDataT;
using TaskBuffers::MapTaskDataT;
using TaskBuffers::TaskDataT;
using UserBuffers::ItemDataT;
using UserBuffers::UserDataT;

/// A struct is its own object form.
using ShortTimeT = ShopGoodsBuffer::ShortTime;

}  // namespace torvane

#pragma once

#include "gamedata/records/character_generated.h"
#include "gamedata/records/record_bytes.hpp"
#include "gamedata/records/room_generated.h"
#include "gamedata/records/shop_generated.h"
#include "gamedata/records/task_generated.h"
#include "gamedata/records/user_generated.h"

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

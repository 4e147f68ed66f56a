/*
 * Checks the room data on its way from the built-in tables to the shipped text, the loaded record,
 * the room object and the player's save. Shipped rooms must equal their tables, with unbroken
 * piece numbers and a picture for each look. Later tests edit a room through the data table,
 * reload it or switch rooms, and check which files appear. The last test loads damaged and
 * outdated saves, which must take the shipped structure and keep only progress that fits it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/prefab.h"
#include "engine/platform/json_mapper.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "rooms/room_catalog.h"
#include "rooms/room_record_repair.h"
#include "rooms_fixture.h"

namespace {

using roomstest::RoomsFixture;

class RoomsDataTest : public RoomsFixture {};

TEST_F(RoomsDataTest, ShippedRoomsAreTheirTablesAndKeepTheInvariants) {
    RegisterGameTemplates();
    ASSERT_FALSE(RoomCatalog::All().empty());
    for (const RoomDef& def : RoomCatalog::All()) {
        SCOPED_TRACE(def.name);
        auto text = eng::Resources::LoadText(RoomCatalog::TextPath(def.id));
        ASSERT_TRUE(text) << "run linkhome-roomdata data/Rooms/Json";
        RoomOne shipped;
        ASSERT_TRUE(eng::JsonMapper::FromJson(text->text, shipped));
        const RoomOne table = RoomCatalog::Record(def);
        // Comparing the JSON forms covers each mapped member at once; a table edited without
        // regenerating the text fails here.
        EXPECT_EQ(eng::JsonMapper::ToJson(shipped), eng::JsonMapper::ToJson(table)) << "run linkhome-roomdata";
        EXPECT_EQ(shipped.GoodsCount, shipped.PieceCount());
        int next = 0;
        for (const RoomPage& page : shipped.roomPageslist) {
            EXPECT_FALSE(page.roomGoodsList.empty());
            for (const RoomGoods& goods : page.roomGoodsList) {
                // next is not reset between pages, so ids must run from 0 through the whole room
                // without gaps or repeats.
                EXPECT_EQ(goods.id, next++);
                EXPECT_GT(goods.brushCount, 0);
                // A look's picture is found by adding its number to imagepath, so a missing one
                // shows up only when that exact name is looked up.
                for (int look = 0; look < RoomGoods::LOOK_COUNT; ++look)
                    EXPECT_TRUE(eng::Sprite::Find(goods.imagepath + std::to_string(look))->known)
                        << goods.imagepath << look;
            }
        }
        eng::GameObject* clone = eng::Instantiate(eng::PrefabRegistry::Find(RoomCatalog::TemplatePath(def.id)));
        ASSERT_NE(clone, nullptr);
        auto* room = clone->GetComponent<Room>();
        ASSERT_NE(room, nullptr);
        // The template must have one option per piece, and both of the room's lists the same
        // length, because pieces are addressed by number.
        EXPECT_EQ(clone->GetComponentsInChildren<RoomOption>(true).size(), static_cast<size_t>(shipped.GoodsCount));
        EXPECT_EQ(room->roomList.size(), static_cast<size_t>(shipped.GoodsCount));
        EXPECT_EQ(room->clickItems.size(), static_cast<size_t>(shipped.GoodsCount));
    }
}

TEST_F(RoomsDataTest, PiecesAreNumberedAcrossPagesInBuyingOrder) {
    const RoomPieceDef piece{"wall", "Walls", E_Type::Wall, 2, 0, 0, 0};
    const RoomDef def{9, "Test", {{piece, piece, piece}, {piece, piece, piece, piece}}};
    RoomOne room = RoomCatalog::Record(def);
    EXPECT_EQ(room.GoodsCount, 7);
    // The first page takes ids 0 to 2, so the second starts at 3 and its fourth piece is 6.
    EXPECT_EQ(room.roomPageslist[1].roomGoodsList[0].id, 3);
    EXPECT_EQ(room.roomPageslist[1].roomGoodsList[3].id, 6);
}

TEST_F(RoomsDataTest, AFreshInstallReadsTheShippedRoomAndWritesOnlyOnAChange) {
    OpenWithBrushes(0);
    EXPECT_EQ(table().curID(), 1);
    EXPECT_EQ(eng::JsonMapper::ToJson(table().roomOne), eng::JsonMapper::ToJson(RoomCatalog::Record(*RoomCatalog::Find(1))));
    EXPECT_FALSE(RoomFileExists());
    // Goods gives pointers into roomOne and not copies, so the nowOption set through it below is
    // what WriteData saves. Id 4 is the first piece of page two, as page one holds four.
    EXPECT_EQ(table().Goods(4), &table().roomOne.roomPageslist[1].roomGoodsList[0]);  // the same object
    // 12 is past the last piece; an id outside the room gives null.
    EXPECT_EQ(table().Goods(12), nullptr);
    table().Goods(0)->nowOption = 2;
    ASSERT_TRUE(table().WriteData());
    ASSERT_TRUE(RoomFileExists());
    EXPECT_EQ(RoomDataTable::LoadRoomOne(1).roomPageslist[0].roomGoodsList[0].nowOption, 2);
    EXPECT_FALSE(eng::FileUtil::Exists(JsonMgr::PrivatePath("Room3")));
    RoomDataTable::LoadRoomOne(3);  // a room never touched: read, nothing written
    EXPECT_FALSE(eng::FileUtil::Exists(JsonMgr::PrivatePath("Room3")));
}

TEST_F(RoomsDataTest, SwitchingAwayAndBackRebuildsTheSameRoomWithANewObject) {
    OpenWithBrushes(0);
    table().Goods(2)->nowOption = 3;
    table().WriteData();
    const std::string before = eng::JsonMapper::ToJson(table().roomOne);
    // Kept only to compare addresses: switching rooms replaces the room object, so this pointer
    // must not be followed afterwards.
    eng::GameObject* old = table().nowRoomObj.get();
    table().UpdateRoomOne(2);
    EXPECT_EQ(table().curID(), 2);
    table().UpdateRoomOne(1);
    EXPECT_EQ(eng::JsonMapper::ToJson(table().roomOne), before);
    ASSERT_TRUE(table().nowRoomObj);
    EXPECT_NE(table().nowRoomObj.get(), old);
    // The new room object must show the saved choice, not only the record behind it.
    EXPECT_EQ(table().room()->Option(2)->nowOption, 3);
    // The lookup must point into the record now loaded; entries kept from before the switch would
    // refer to replaced data.
    EXPECT_EQ(table().Goods(2), &table().roomOne.roomPageslist[0].roomGoodsList[2]);
}

TEST_F(RoomsDataTest, RoomZeroIsRefused) {
    // No room has id 0, so the table stays empty, and WriteData must report failure instead of
    // saving a blank room.
    RoomDataTable empty(0);
    EXPECT_TRUE(empty.roomGoods.empty());
    EXPECT_FALSE(empty.nowRoomObj);
    EXPECT_FALSE(empty.WriteData());
}

// Saved rooms that cannot be taken as they are: the shipped room stands, the progress that still
// fits is kept, and a file that is not a room is kept aside.
TEST_F(RoomsDataTest, DamagedOrOutdatedSavesLoadOnTheShippedStructure) {
    eng::Application::SetPersistentDataPath(data.path());
    const RoomOne shipped = RoomCatalog::Record(*RoomCatalog::Find(1));
    // The last text is valid JSON and a proper object, but its id is 7 in the file for room 1, so
    // it is refused like the broken ones.
    for (const char* text : {"{not json", "null", "[]", R"({"id":7,"roomPageslist":[]})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(eng::FileUtil::WriteAtomic(RoomFile(), text));
        EXPECT_EQ(eng::JsonMapper::ToJson(RoomDataTable::LoadRoomOne(1)), eng::JsonMapper::ToJson(shipped));
        EXPECT_FALSE(RoomFileExists()) << "the unusable file is moved aside";
    }
    RoomOne old;
    old.id = 1;
    // Each value here is wrong in its own way. Page 5 does not exist and becomes 2, the last page.
    // In goodsList the 9 is no piece of the page and the second 0 is a repeat, which leaves only
    // {0}.
    old.pageId = 5;
    old.goodsList = {0, 9, 0};
    old.roomProgress = 40;
    old.roomState = 7;
    RoomPage page;
    page.roomGoodsList.resize(2);
    page.roomGoodsList[0].id = 0;
    page.roomGoodsList[0].nowOption = 2;
    page.roomGoodsList[0].isUnLock = true;
    // Names belong to the shipped room, so this one is replaced by "Walls", while the choice and
    // unlock flag of the same piece are kept.
    page.roomGoodsList[0].name = "Old wall";
    page.roomGoodsList[1].id = 1;
    // Look 9 is above the highest one and is brought down to 3.
    page.roomGoodsList[1].nowOption = 9;
    old.roomPageslist = {page};
    ASSERT_TRUE(eng::FileUtil::WriteAtomic(RoomFile(), eng::JsonMapper::ToJson(old)));
    RoomOne merged = RoomDataTable::LoadRoomOne(1);
    EXPECT_EQ(merged.GoodsCount, shipped.GoodsCount);
    EXPECT_EQ(merged.roomPageslist[0].roomGoodsList[0].name, "Walls");
    EXPECT_EQ(merged.roomPageslist[0].roomGoodsList[0].nowOption, 2);
    EXPECT_TRUE(merged.roomPageslist[0].roomGoodsList[0].isUnLock);
    EXPECT_EQ(merged.roomPageslist[0].roomGoodsList[1].nowOption, 3);
    EXPECT_EQ(merged.pageId, 2);
    EXPECT_EQ(merged.goodsList, std::vector<int>{0});
    // The saved 40 is not trusted; progress is counted again from the repaired page and list as 4
    // + 4 + 1.
    EXPECT_EQ(merged.roomProgress, 9);  // two full pages and one piece
    EXPECT_EQ(merged.roomState, RoomOne::FINISHED);
}

}  // namespace

/*
 * Checks how units and castles fight, on a field without waves whose own updating is switched off,
 * so that a test decides which entity moves on and for how many frames. Blow makes a plain skill,
 * Use lets an entity strike the opposing army with it, and TickAlone steps one entity by hand.
 * Tests that need the whole fight to run switch the updating on again. Times are given in seconds
 * but often checked in frames, 60 to a second.
 */
#include "battle/battle_fixture.hpp"
#include "battle/entities/buff_system.hpp"
#include "battle/skills/projectile.hpp"
#include "battle/skills/skill_system.hpp"

namespace torvane {
namespace {

using engine::Ref;
using testing::ElementsAre;

class FightersTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        EnterEmptyField();
        // Has to come last, because field is set only when the battle has been entered.
        field->SetCanUpdate(false);
    }

    /// A circle of radius 3 round its user, unless changed.
    static std::shared_ptr<SkillTemplate> Blow() {
        auto skill = std::make_shared<SkillTemplate>();
        // atkRange counts in tenths, so 30 is the radius of 3, and damage is a percentage of the
        // user's attack, so 100 passes it on unchanged.
        skill->atkType = 3;
        skill->atkRange = 30;
        skill->angle = 360;
        skill->damage = 100;
        return skill;
    }

    // The targets are those of the Opponent, so the user belongs on the Player's side. The army is
    // copied because a unit that dies leaves the field's list, and the lists handed to the skill
    // must not change with it.
    void Use(ThinkingEntity& user, const RowPtr<SkillTemplate>& skill) {
        const Army enemies = field->ArmyOf(Faction::Opponent);
        Get<SkillSystem>().AttackUseSkill(user, skill, enemies.units, enemies.buildings);
    }

    // Only this entity gets its step, while the others stand still. With the field's updating on
    // it would be stepped twice per frame.
    void TickAlone(ThinkingEntity& entity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Tick();
            entity.Tick();
        }
    }
};

TEST_F(FightersTest, HitAreasTakeWhoStandsInThem) {
    UnitEntity& enemy = Place(Scrapper, Faction::Opponent, 0, 0);
    const EntityList units{enemy};
    const EntityList none;
    const engine::Transform& axis = engine::SceneObject::Create("axis").GetTransform();
    // Places on either side of each edge. The circle of radius 2 takes z 2.1 but not 2.15, and the
    // rectangle of length 3 takes 2.85 but not 2.95. The sector of 90 degrees reaches 45 to each
    // side: x 0.9 at z 1 is 42 degrees off the axis and inside, x 1.1 is 48 and outside.
    const struct {
        float x, z;
        bool circle, sector, rectangle;
    } cases[] = {{0, 2.1f, true, true, true},     {0, 2.15f, false, false, true},    {0, 2.85f, false, false, true},
                 {0, 2.95f, false, false, false}, {0.9f, 1, true, true, false},      {-0.9f, 1, true, true, false},
                 {1.1f, 1, true, false, false},   {0.4f, -0.05f, true, false, true}, {0, -0.2f, true, false, false}};
    for (const auto& [x, z, circle, sector, rectangle] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", x, z));
        enemy.GetTransform().SetPosition({x, 0, z});
        const auto [inCircle, circled] = SkillSystem::CircleSelect({}, 2, units, none);
        EXPECT_EQ(inCircle, circle);
        EXPECT_EQ(circled.size(), circle ? 1 : 0);
        EXPECT_EQ(SkillSystem::SectorSelect(axis, {}, 2, 90, units, none).first, sector);
        EXPECT_EQ(SkillSystem::RectSelect(axis, {}, 1, 3, units, none).first, rectangle);
    }
    // A castle 2.1 away is missed by the same circle that takes a unit at that distance.
    const Army castleOnly = field->ArmyOf(Faction::Player);
    const engine::Vec3 aside = CastleOf(Faction::Player).Position() + engine::Vec3(2.1f, 0, 0);
    EXPECT_FALSE(SkillSystem::CircleSelect(aside, 2, castleOnly.units, castleOnly.buildings).first);
}

TEST_F(FightersTest, DamageIsAShareOfTheAttackAndTheLastPointKills) {
    UnitEntity& user = Place(Otter, Faction::Player, 0, -3);
    const Ref enemy = Place(Scrapper, Faction::Opponent, 0, -1);
    const float full = enemy->Hp();
    user.damage = 40;
    const auto skill = Blow();
    skill->damage = 150;
    Use(user, skill);
    // 150 percent of an attack of 40 is 60.
    EXPECT_FLOAT_EQ(enemy->Hp(), full - 60);

    // Damage equal to the points left is enough to kill. The unit leaves the army's list at once,
    // and later damage does not take it below 0.
    enemy->SufferDamage(enemy->Hp());
    EXPECT_EQ(enemy->state, States::Dead);
    EXPECT_TRUE(UnitsOf(Faction::Opponent).empty());
    enemy->SufferDamage(10);
    EXPECT_EQ(enemy->Hp(), 0);
    // The body stays for a while after death: it is there at 1.1 seconds and gone at 1.3. Holding
    // it as a Ref makes that visible, since the reference turns empty.
    TickFor(1.1f);
    EXPECT_TRUE(enemy);
    TickFor(0.2f);
    EXPECT_FALSE(enemy);
}

TEST_F(FightersTest, OnlyTheStrongestSlowActsAndAllCountDown) {
    UnitEntity& unit = Place(Scrapper, Faction::Opponent, 0, 5);
    const float base = unit.MoveSpeed();
    unit.AddEtBuff(BuffType::Slow, 3, 20);
    unit.AddEtBuff(BuffType::Slow, 1, 50);
    // Frames and the pace after them. The slow of 50 percent lasts 60 frames and hides the one of
    // 20, which has been counting down all the while and so ends at frame 180, not 240. The checks
    // fall at 58, 62, 178 and 182.
    for (const auto& [frames, pace] : {std::pair{58, 0.5f}, {4, 0.8f}, {116, 0.8f}, {4, 1.0f}}) {
        TickAlone(unit, frames);
        EXPECT_FLOAT_EQ(unit.MoveSpeed(), base * pace);
        EXPECT_FLOAT_EQ(unit.GetAnimator().speed, pace);
    }
    // A slow of more than 100 percent stops the unit; the speed does not turn negative.
    unit.AddEtBuff(BuffType::Slow, 5, 150);
    TickAlone(unit, 1);
    EXPECT_EQ(unit.GetAnimator().speed, 0);
    unit.Die();
    // Death lifts the slow from the animator, which otherwise would stay frozen at 0.
    EXPECT_EQ(unit.GetAnimator().speed, 1);
}

/// Of a type that has no class of its own; it tells when it is destroyed.
class RecoverProbe final : public Buff {
public:
    explicit RecoverProbe(bool& gone) : _gone(gone) {}
    // A copy would set the flag when it is destroyed, while the buff itself might still be alive.
    RecoverProbe(const RecoverProbe&) = delete;
    RecoverProbe& operator=(const RecoverProbe&) = delete;
    ~RecoverProbe() override { _gone = true; }

    BuffType Type() const override { return BuffType::Recover; }
    bool UpdateTime() override { return false; }
    void Apply(ThinkingEntity& /*entity*/) const override {}
    void Exist(ThinkingEntity& /*entity*/) const override {}

private:
    // Belongs to the test and must outlive the probe, whose destructor writes to it.
    bool& _gone;
};

TEST_F(FightersTest, ABuffTypeWithoutAClassIsRefusedAndGetsNoPool) {
    auto& buffs = Get<BuffSystem>();
    EXPECT_THROW(static_cast<void>(buffs.GetBuff(BuffType::Recover)), std::invalid_argument);
    bool gone = false;
    // Ownership passes to the buff system. With no pool for this type it has to destroy the buff
    // instead of keeping it for reuse.
    buffs.ReleaseBuff(std::make_unique<RecoverProbe>(gone));
    EXPECT_TRUE(gone);
}

TEST_F(FightersTest, AnEffectPastItsLastHitTimeNeverHitsAgain) {
    const auto skill = Blow();
    skill->hurtTrigger = {0.19f, 0.59f};
    auto& effect = engine::SceneObject::Create("effect").AddComponent<ProjectileEffect>();
    effect.Init(skill, 10, Faction::Player);
    std::vector<int> hits;
    // Well past the last time, so that the spent effect is asked again and again.
    for (int frame = 1; frame <= 120; ++frame) {
        Tick();
        if (effect.Trigger()) hits.push_back(frame);
    }
    // A time counts from the first frame that reaches it: 0.19 * 60 = 11.4 gives frame 12, and
    // 0.59 * 60 = 35.4 gives frame 36.
    EXPECT_THAT(hits, ElementsAre(12, 36));
    EXPECT_TRUE(effect.IsOver());
}

TEST_F(FightersTest, AKnockBackSlidesInShrinkingStepsUnlessTheBlowFaints) {
    UnitEntity& user = Place(Otter, Faction::Player, 0, -3);
    UnitEntity& enemy = Place(Scrapper, Faction::Opponent, 0, -1);
    const auto skill = Blow();
    skill->hitBack = 10;
    Use(user, skill);
    // 1.9 * (1 - 0.95^n) first reaches 1 at n = 15, and the way walked is one step ahead of the way counted.
    TickAlone(enemy, 14);
    EXPECT_EQ(enemy.state, States::Repel);
    TickAlone(enemy, 1);
    EXPECT_EQ(enemy.state, States::Idle);
    // 2 * (1 - 0.95^15) is about 1.07, so the enemy comes to rest near z 0.07, pushed away from
    // the user at -3.
    EXPECT_NEAR(enemy.Position().z, -1 + 2 * (1 - std::pow(0.95, 15)), 1e-3);

    // After the slide the enemy stands about 3.07 away, out of the old radius of 3, so the range
    // grows to 5.
    skill->atkRange = 50;
    // The skill still has its knock back, but the faint takes its place. Half a second is 30
    // frames, checked one before and one after.
    skill->faint = 0.5f;
    Use(user, skill);
    TickAlone(enemy, 29);
    EXPECT_EQ(enemy.state, States::Faint);
    TickAlone(enemy, 2);
    EXPECT_EQ(enemy.state, States::Idle);
}

TEST_F(FightersTest, UnitsSeekTheNearestAndCastlesTheFirstInReach) {
    UnitEntity& unit = Place(Otter, Faction::Player, 0, -8);
    UnitEntity& distant = Place(Scrapper, Faction::Opponent, 0, 8);
    // The castle is nearer than the unit 16 away. Castles do not walk, and the next line shows
    // that one with nobody in reach gets no target.
    EXPECT_EQ(field->FindCloseTarget(unit), &CastleOf(Faction::Opponent));
    EXPECT_EQ(field->FindCloseTarget(CastleOf(Faction::Player)), nullptr);

    UnitEntity& first = Place(Scrapper, Faction::Opponent, 0, -4);
    UnitEntity& nearer = Place(Scrapper, Faction::Opponent, 2, -8);
    Place(Scrapper, Faction::Opponent, -2, -8);
    // Two enemies are equally near, 2 to either side, and the one placed earlier wins.
    EXPECT_EQ(field->FindCloseTarget(unit), &nearer);
    EXPECT_EQ(field->FindCloseTargetWithStep(unit), &first);
    // distant was placed before this one but is out of the castle's reach; among those within it,
    // the order of placing decides and not the distance.
    EXPECT_EQ(field->FindCloseTarget(CastleOf(Faction::Player)), &first);

    // A castle as target gives way to a unit, but a unit is not exchanged for another one, even a
    // nearer one. The castle does not count as lost, whereas distant does.
    unit.TrySetTarget(CastleOf(Faction::Opponent));
    EXPECT_FALSE(ThinkingEntity::LostTarget(unit));
    unit.TrySetTarget(distant);
    unit.TrySetTarget(nearer);
    EXPECT_EQ(unit.Target().Get(), &distant);
    EXPECT_TRUE(ThinkingEntity::LostTarget(unit));
}

TEST_F(FightersTest, EveryRoleCanHurtAUnitAndACastle) {
    for (const int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 201, 202, 203, 204, 205, 206, 207}) {
        SCOPED_TRACE(id);
        field->SetCanUpdate(true);
        UnitEntity& unit = Place(id, Faction::Player, 0, 0);
        ThinkingEntity& castle = CastleOf(Faction::Opponent);
        // Without damage the castle cannot kill the unit before it has had its turn.
        castle.damage = 0;
        UnitEntity& enemy = Place(Scrapper, Faction::Opponent, 0, 5);
        const float enemyHp = enemy.Hp();
        const float castleHp = castle.Hp();
        EXPECT_TRUE(TickUntil([&] { return enemy.Hp() < enemyHp; }));
        // Takes the enemy out of the way, so that the unit goes on to the castle.
        enemy.SufferDamage(1000);
        EXPECT_TRUE(TickUntil([&] { return castle.Hp() < castleHp; }));
        unit.SufferDamage(1000);
        // Gives the bodies time to disappear before the next role is placed on the same spot.
        TickFor(3);
    }
}

TEST_F(FightersTest, OnTheFieldABodyAndItsWeaponAreDrawnTogetherInTheirFarFormsAndUpCloseInFull) {
    const UnitEntity& unit = Place(Otter, Faction::Player, 0, 0);
    auto& body = *unit.Owner().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    auto& weapon = *unit.Owner().GetComponentInChildren<engine::MeshRenderer>();
    const auto bodyMesh =
        std::dynamic_pointer_cast<engine::Mesh>(engine::LoadedAssets().Resolve("Models/Character/otter"));
    ASSERT_TRUE(bodyMesh && weapon.mesh);
    // Copies names and places into a list of pairs, which can be compared as a whole.
    const auto bonesOf = [](const engine::Mesh& mesh) {
        std::vector<std::pair<std::string, engine::Vec3>> bones;
        for (const auto& [name, at] : mesh.Bones()) bones.emplace_back(name, at);
        return bones;
    };
    // A far form must be lighter but keep the same bones in the same places, or a pose made for
    // the near form would not fit it.
    for (const engine::Mesh* near : {bodyMesh.get(), weapon.mesh.get()}) {
        const engine::Mesh* far = near->FarForm();
        ASSERT_NE(far, nullptr);
        EXPECT_LT(far->GetGeometry().vertices.size(), near->GetGeometry().vertices.size());
        EXPECT_EQ(bonesOf(*far), bonesOf(*near));
    }

    // The body carries the weapon in its own draw, in the same form.
    engine::Camera& camera = *CustomCameraController::Instance()->mainCam;
    // Asks the renderer what it would draw for the camera and counts the vertices of the first
    // item; 0 means that it draws nothing itself.
    const auto drawnVertices = [&](engine::Renderer& renderer) {
        std::vector<engine::DrawItem> items;
        renderer.Submit(camera, items);
        return items.empty() ? 0 : items.front().mesh->GetGeometry().vertices.size();
    };
    const auto verticesOf = [](const engine::Mesh* mesh) { return mesh->GetGeometry().vertices.size(); };
    EXPECT_EQ(drawnVertices(weapon), 0);
    EXPECT_EQ(drawnVertices(body), verticesOf(bodyMesh->FarForm()) + verticesOf(weapon.mesh->FarForm()));
    // A small view brings the unit up close, and both parts must change to their full meshes
    // together.
    camera.orthographicSize = 2;
    EXPECT_EQ(drawnVertices(body), verticesOf(bodyMesh.get()) + verticesOf(weapon.mesh.get()));
}

TEST_F(FightersTest, AWarCryAndADeathWhisperEachStrikeOnce) {
    UnitEntity& crier = Place(8, Faction::Player, 0, -3);
    UnitEntity& bomber = Place(204, Faction::Opponent, 0, -1);
    const float bomberHp = bomber.Hp();
    const float crierHp = crier.Hp();
    // Worked out before the fight from the bomber's attack: its blast deals 250 percent of it.
    const float blast = bomber.damage * 2.5f;
    field->SetCanUpdate(true);
    // A fainted bomber neither walks nor strikes, so any loss on either side comes from the skill
    // under test.
    bomber.EnterFaintState(5);
    Tick();
    EXPECT_EQ(crier.state, States::WarCry);
    TickFor(0.9f);
    EXPECT_FLOAT_EQ(bomber.Hp(), bomberHp - crier.damage * 0.8f);

    // ForceMove takes a way and not a place, hence the subtraction. The bomber ends up 1.5 in
    // front of the crier.
    bomber.ForceMove(crier.Position() + engine::Vec3(0, 0, 1.5f) - bomber.Position());
    crier.EnterFaintState(5);
    bomber.SufferDamage(1000);
    TickFor(0.7f);
    // Asks for the strike once more by hand. The crier must still lose no more than a single
    // blast.
    bomber.DealDamage();
    TickFor(1);
    EXPECT_FLOAT_EQ(crier.Hp(), crierHp - blast);
}

TEST_F(FightersTest, AThrowLandsAfterItsFlightAndItsEffectHitsAtTheListedTimes) {
    field->SetCanUpdate(true);
    UnitEntity& user = Place(Otter, Faction::Player, -5, -1);
    UnitEntity& enemy = Place(Scrapper, Faction::Opponent, 0, -1);
    // Nine seconds outlast the 120 frames below, so neither of the two moves or strikes by itself.
    user.EnterFaintState(9);
    enemy.EnterFaintState(9);
    user.SetTarget(&enemy);
    const auto skill = Blow();
    skill->throwAnim = "throw_bottle";
    skill->throwEffect = "area_glue";
    // The first time is listed twice. An effect hits at most once per frame, so the second of the
    // pair follows one frame later.
    skill->hurtTrigger = {0.21f, 0.21f, 0.61f};
    Use(user, skill);

    std::vector<int> hitFrames;
    for (int frame = 1; frame < 120; ++frame) {
        const float before = enemy.Hp();
        Tick();
        if (enemy.Hp() < before) hitFrames.push_back(frame);
    }
    ASSERT_FALSE(hitFrames.empty());
    const int first = hitFrames.front();
    // 48 frames of flight, then about 12 until the first listed time. The last hit comes (0.61 -
    // 0.21) * 60 = 24 frames after the first.
    EXPECT_NEAR(first, 48 + 12, 1);
    EXPECT_THAT(hitFrames, ElementsAre(first, first + 1, first + 24));

    // A thrown skill is asked for its shape too, so one without a shape is reported when it is used.
    skill->angle = 0;
    // Empties the log, so that the count covers only the next use. No frame passes in between, so
    // the report cannot come from the landing.
    log.Take();
    Use(user, skill);
    EXPECT_EQ(log.Count("Skill Angle is 0"), 1);
}

TEST_F(FightersTest, ARoleThatCannotBeSetUpIsNotListed) {
    const auto role = CharacterModel::ConstructFullAttributeWithLevel(Otter, 1, 1);
    engine::SceneObject& model = *Get<SpawnSystem>().GenerateEntity(*role, nullptr);
    // Changed after the model has been made, so it is SetupEntity that fails to find the skill. It
    // returns null, hides the model and leaves the army's list as it was.
    role->Skill = 9999;
    EXPECT_EQ(field->SetupEntity(model, role, EntityType::Unit, Faction::Player), nullptr);
    EXPECT_TRUE(log.Contains("SkillTemplate null CharacterID is 1"));
    EXPECT_FALSE(model.ActiveSelf());
    EXPECT_TRUE(UnitsOf(Faction::Player).empty());
}

}  // namespace
}  // namespace torvane

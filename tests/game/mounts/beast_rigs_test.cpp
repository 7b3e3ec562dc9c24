// A mount's controller runs on its clips' events and casts its rays from its rig's points, so a beast whose entrance
// never ends can never be ridden, one whose "销毁" lacks its event never goes, a tapped attack without
// "攻击状态结束" takes no second press, and a floor point out of the rays' reach leaves a walker falling for ever.
#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "support/engine_test.h"

namespace ink {
namespace {

enum class Body { walker, flyer, serpent };
enum class Attack { none, tap, held_gun };

struct Beast {
  std::string_view name;
  Body body;
  Attack attack = Attack::none;
  /// Events that its tapped or held attack must carry besides the common ones.
  std::vector<std::string_view> attack_events = {};
};

const std::vector<Beast> kBeasts = {
    {"青龙幼仔", Body::serpent},
    {"小青龙", Body::serpent},
    {"青龙", Body::serpent},
    {"虎蛟", Body::serpent},
    {"雷霆虎蛟", Body::serpent},
    {"混沌虎蛟", Body::serpent},
    {"火龙幼仔", Body::serpent},
    {"小火龙", Body::serpent},
    {"炎龙之王", Body::serpent},
    {"麒麟幼仔", Body::walker},
    {"小麒麟", Body::walker},
    {"圣麒麟", Body::walker},
    // The chickens' lightning and steel wings come on "collider".
    {"鸡你太美", Body::walker, Attack::tap, {"collider"}},
    {"雷霆战鸡", Body::walker, Attack::tap, {"collider"}},
    {"鸡霸天下", Body::walker, Attack::tap, {"collider"}},
    {"林间巡游者", Body::walker, Attack::tap, {"箭特效"}},
    {"鹿神", Body::walker, Attack::tap, {"箭特效"}},
    {"森林守护神", Body::walker, Attack::tap, {"箭特效"}},
    {"卡皮巴拉", Body::walker, Attack::tap},
    {"水豚行者", Body::walker, Attack::tap},
    {"天界卡皮巴拉", Body::walker, Attack::tap},
    {"鲲", Body::flyer},
    {"星辉鲲", Body::flyer},
    {"九天鲲鹏", Body::flyer},
    {"饕餮", Body::walker, Attack::tap},
    {"御剑飞行", Body::flyer},
    {"小飞机", Body::flyer},
    {"操纵机器人", Body::walker, Attack::held_gun, {"操纵机器人子弹"}},
};

/// The seat, the shots' start and every anchor that the mount's rays and leash start from.
constexpr std::string_view kPoints[] = {
    "角色绑定位置",  "攻击位置",      "左脚位置",      "右脚位置", "中点位置",
    "头顶位置",      "头顶位置_左边", "头顶位置_右边", "身前位置", "头顶有墙角色跳出位置",
    "神兽祝福连接点"};
constexpr float kFloorRay = 0.2f;
/// A seated rider's height over the seat, which the head rays must start above.
constexpr float kSeatedRider = 1.0f;

/// Its place among the clip's events, which fire in this order; -1 when it is not there.
int place(const Rig& rig, std::string_view clip, std::string_view event) {
  const auto events = rig.events(clip);
  for (size_t i = 0; i < events.size(); ++i) {
    if (events[i].name == event) return static_cast<int>(i);
  }
  return -1;
}

bool last_is(const Rig& rig, std::string_view clip, std::string_view event) {
  const auto events = rig.events(clip);
  return !events.empty() && events.back().name == event;
}

/// Whatever a clip opens it closes again, later in the same clip.
void expect_closed(const Rig& rig, std::string_view clip) {
  for (const auto& [opens, closes] : {std::pair{"collider", "collider_over"}, {"冲刺位移", "冲刺位移结束"}}) {
    if (!rig.has_event(clip, opens)) continue;
    EXPECT_GT(place(rig, clip, closes), place(rig, clip, opens)) << clip << " leaves " << opens << " open";
  }
}

class BeastRigs : public EngineTest {
 protected:
  BeastRigs() : EngineTest("inkbeast") {}

  Skeleton& figure(std::string_view rig) {
    return *make(fmt::format("{{Skeleton: {{rig: {}, clip: idle}}}}", rig)).get<Skeleton>();
  }
};

TEST_F(BeastRigs, EveryBeastEntersEndsAndAttacksWithTheEventsItsControllerWaitsFor) {
  for (const Beast& beast : kBeasts) {
    SCOPED_TRACE(std::string(beast.name));
    const Rig rig = Rig::named(beast.name);
    for (std::string_view clip : {"idle", "移动"}) EXPECT_TRUE(rig.has_clip(clip)) << clip;
    EXPECT_TRUE(last_is(rig, "出场", "出场结束"));
    EXPECT_TRUE(last_is(rig, "销毁", "销毁"));
    if (beast.body == Body::walker) {
      for (std::string_view clip : {"jump_1", "jump_2", "jump_3"}) EXPECT_TRUE(rig.has_clip(clip)) << clip;
    }

    std::vector<std::string_view> attacks = {"攻击/攻击_1"};
    if (beast.attack == Attack::held_gun) attacks.push_back("攻击/攻击_移动中");
    for (std::string_view clip : attacks) {
      EXPECT_TRUE(rig.has_clip(clip)) << clip;
      expect_closed(rig, clip);
      if (beast.attack == Attack::tap) {
        EXPECT_TRUE(rig.has_event(clip, "攻击状态结束")) << clip;
      }
      for (std::string_view event : beast.attack_events) EXPECT_TRUE(rig.has_event(clip, event)) << clip;
    }
  }
}

TEST_F(BeastRigs, OnlyTheDeerDashAndTheirDashEndsItsSpeed) {
  for (const Beast& beast : kBeasts) {
    SCOPED_TRACE(std::string(beast.name));
    const Rig rig = Rig::named(beast.name);
    const bool deer = std::ranges::find(beast.attack_events, "箭特效") != beast.attack_events.end();
    ASSERT_EQ(rig.has_clip("冲刺"), deer);
    if (deer) {
      EXPECT_GE(place(rig, "冲刺", "冲刺位移"), 0);
      expect_closed(rig, "冲刺");
    }
  }
}

TEST_F(BeastRigs, EachCarriesItsPointsWhereTheRaysReachAndIsDrawn) {
  for (const Beast& beast : kBeasts) {
    SCOPED_TRACE(std::string(beast.name));
    Skeleton& skeleton = figure(beast.name);
    run_frames(1);
    for (std::string_view point : kPoints) EXPECT_TRUE(skeleton.find_bone(point)) << point;
    const Vec2 seat = skeleton.bone_position("角色绑定位置");
    for (std::string_view head : {"头顶位置", "头顶位置_左边", "头顶位置_右边"}) {
      EXPECT_GT(skeleton.bone_position(head).y, seat.y + kSeatedRider) << head << " starts inside the rider";
    }
    EXPECT_GT(skeleton.bone_position("身前位置").x, 0) << "the front ray starts behind the beast";
    if (beast.body == Body::walker) {
      for (std::string_view foot : {"左脚位置", "右脚位置", "中点位置"}) {
        const float y = skeleton.bone_position(foot).y;
        EXPECT_GT(y, 0) << foot << " starts in the ground";
        EXPECT_LT(y, kFloorRay) << foot << " cannot reach the ground";
      }
    }
    // An empty or misnamed sheet leaves nothing but points.
    const Rect drawn = skeleton.bounds(Affine::of({0, 0}));
    EXPECT_GT(drawn.size().x, 1.2f);
    EXPECT_GT(drawn.size().y, 0.5f);
  }
}

TEST_F(BeastRigs, ASerpentsSheetHoldsItsBodyAndTheTigerJiaosSegmentsMove) {
  for (const Beast& beast : kBeasts) {
    if (beast.body != Body::serpent) continue;
    SCOPED_TRACE(std::string(beast.name));
    const Rig rig = Rig::named(beast.name);
    for (std::string_view part : {"segment", "tail", "tail_tip", "limb"}) EXPECT_TRUE(rig.attachment(part)) << part;
  }
  for (std::string_view jiao : {"虎蛟", "雷霆虎蛟", "混沌虎蛟"}) {
    for (std::string_view part : {"身体", "腿"}) {
      const Rig rig = Rig::named(fmt::format("{}{}", jiao, part));
      EXPECT_TRUE(rig.has_clip("idle") && rig.has_clip("移动")) << rig.name();
    }
  }
}

TEST_F(BeastRigs, TheHeroineHasEveryRidingPose) {
  const Rig heroine = Rig::named("女主");
  // Standing is the mounts' default; astride a beast, and seated in a cockpit.
  for (std::string_view pose : {"坐骑/站立", "坐骑/骑乘", "坐骑/坐下"}) EXPECT_TRUE(heroine.has_clip(pose)) << pose;
}

}  // namespace
}  // namespace ink

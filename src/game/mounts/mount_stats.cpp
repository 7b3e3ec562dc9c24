/*
 * Turns a mount asset into a record for display and combat: the five combat values are each raised
 * by a share of the saved proficiency and by the run's flat bonuses. The descriptions are built in
 * layers, each longer one starting from the one before. A record is a copy of what held when it
 * was made, so it has to be asked for again after a bonus or the proficiency changes.
 */
#include "game/mounts/mount_stats.h"

#include <fmt/format.h>

#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "game/assets/assets.h"
#include "game/names.h"
#include "game/pages/labels.h"
#include "game/run/bonuses.h"
#include "game/save/save_controller.h"

namespace ink {

namespace {

struct QualityColour {
  std::string_view quality;
  Color colour;
};
constexpr QualityColour kQualityColours[] = {
    {品质::普通, {132 / 255.0f, 132 / 255.0f, 132 / 255.0f}},
    {品质::稀有, {244 / 255.0f, 66 / 255.0f, 255 / 255.0f}},
    {品质::传说, {229 / 255.0f, 183 / 255.0f, 79 / 255.0f}},
    {品质::神, {255 / 255.0f, 247 / 255.0f, 71 / 255.0f}},
};

/// A stat's share of the proficiency in percent, cut to a whole number.
int proficiency_share(int stat, int proficiency) { return stat * proficiency / 100; }

// The blessing's value grows by one for each point of proficiency: a maximum of 20 at proficiency
// 35 is shown as 55.
std::string describe(const 坐骑& mount, int proficiency) {
  return fmt::format("<color=#FFD700>{}</color>{}{}\n{}", translate("相关操作"), colon(),
                     translate("技能_召唤符-" + mount.坐骑名称 + "_描述"),
                     blessing_line(mount, mount.神兽祝福最大数值 + static_cast<float>(proficiency)));
}

}  // namespace

std::string blessing_line(const 坐骑& mount, float value) {
  // The blessing's key serves twice: as it stands for the name, and with "_描述" added for what the
  // blessing does.
  const std::string blessing = "神兽祝福名称_" + mount.神兽祝福名称;
  return fmt::format("<color=#FFD700>[{}{}{}</color>{}{}{}{}<color=#808080>{}{}{}</color>", translate("神兽祝福"),
                     translate("标点_右方括号"), translate(blessing), colon(), translate(blessing + "_描述"),
                     to_text(value), mount.神兽祝福数值百分比符号, translate("标点_左括号"),
                     translate("角色祝福描述注解"), translate("标点_右括号"));
}

Color quality_colour(std::string_view 坐骑品质) {
  for (const QualityColour& row : kQualityColours) {
    if (row.quality == 坐骑品质) return row.colour;
  }
  return kWhite;
}

std::optional<坐骑属性数据> 坐骑属性数据::获取坐骑属性(const 坐骑* 当前坐骑) {
  if (!当前坐骑) return std::nullopt;
  const 坐骑& mount = *当前坐骑;
  using bonus = 天赋祝福加成;
  // Read once, so that the shares below and the proficiency shown agree.
  const int p = 存储控制器::获取当前神兽熟练度(mount.坐骑名称);

  坐骑属性数据 record;
  record.名称 = translate("神兽_" + mount.坐骑名称);
  record.描述 = describe(mount, p);
  record.描述_加收入 =
      fmt::format("{}\n<color=yellow>({}{}{}{}{}{})</color>", record.描述, translate("放置展区内每隔"),
                  mount.坐骑银子收入时间, translate("秒"), translate("收获银子"), colon(), mount.坐骑银子收入);
  record.描述_加银子提示 = fmt::format("{}\n({})", record.描述_加收入, translate("提示_切换角色控制"));
  const int A = mount.属性_攻击力, P = mount.属性_护甲穿透, H = mount.属性_生命值;
  const int X = mount.属性_移动速度X, C = mount.属性_暴击率;
  // Each share is cut to a whole number before the sum. With A = 55, p = 30 and an attack talent
  // of 10, the shares are 16 and 5, which gives 76 before the two flat bonuses.
  record.攻击力 = A + proficiency_share(A, p) + bonus::祝福攻击力加成 + bonus::饕餮被动增加神兽攻击力 +
                  static_cast<int>(static_cast<double>(bonus::天赋增加骑宠攻击力) * A * 0.01);
  record.护甲穿透 = P + bonus::祝福护甲穿透加成 + proficiency_share(P, p);
  // The talent adds seconds of riding, not a share.
  record.生命值 = H + bonus::祝福生命值加成 + static_cast<int>(bonus::天赋增加骑宠生命值) + proficiency_share(H, p);
  record.移动速度 = X + bonus::祝福速度加成 + proficiency_share(X, p);
  record.暴击率 = C + bonus::祝福暴击率加成 + proficiency_share(C, p);
  record.图片 = mount.坐骑图片;
  record.品质 = translate(mount.坐骑品质);
  record.品质颜色 = quality_colour(mount.坐骑品质);
  record.声望 = mount.坐骑声望;
  record.熟练度 = p;
  record.熟练度注解 = "<color=#FFD700>" + translate("神兽熟练度注解") + "</color>";
  return record;
}

}  // namespace ink

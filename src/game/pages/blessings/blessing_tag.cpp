/*
 * Turns a tag's name into an icon and a text about the hero's progress with it. The table kLabels
 * decides which names count as tags, for the text and the icon alike. 生成祝福标签 ties the steps
 * together: it spawns the template, fills it and then starts its animation.
 */
#include "game/pages/blessings/blessing_tag.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/content/terms.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/blessings/hero_blessings.h"
#include "game/names.h"
#include "game/pages/blessings/blessing_texts.h"

namespace ink {
namespace {

struct TagLabel {
  std::string_view tag;
  /// The term for what its power strengthens.
  std::string_view effect;
  // Written straight after the strengthening; empty for a plain number.
  std::string_view unit;
};
constexpr TagLabel kLabels[] = {
    {"神速", "移动速度", "%"}, {"裁决", "暴击率", ""},  {"体质", "最大生命值", ""}, {"雷霆", "闪电链", ""},
    {"剑灵", "缩减", "%"},     {"烈焰", "攻击力", "%"}, {"狂战", "吸血", "%"},      {"神农", "回复效果", "%"},
    {"玄冰", "护盾值", ""},    {"造物", "造物", ""},
};

const TagLabel* label_of(std::string_view tag) {
  const auto found = std::ranges::find(kLabels, tag, &TagLabel::tag);
  // Null for a name that is not in the table.
  return found == std::end(kLabels) ? nullptr : found;
}

/// The strengthening now and at the next level, each behind the number of blessings that it takes.
std::string progress_text(const 本源之力& power, std::string_view unit) {
  const int level = power.本源之力数量();
  // With a first need of 2 and 2 more per level, level 0 needs 2 for the next and level 1 needs 4.
  // Taking one step off again gives what the present level took, here 2, which is why level 0
  // shows no bracketed number.
  const int next_needs = power.首级需求 + level * power.每级需求;
  const std::string now =
      level < 1 ? to_text(power.强化())
                : fmt::format("<color=yellow>[{}]</color>{}{}", next_needs - power.每级需求, power.强化(), unit);
  return fmt::format("{}<color=yellow> > [{}]</color>{}{}", now, next_needs, power.下一级强化(), unit);
}

}  // namespace

COMPONENT(祝福标签, 图片, 描述文本);

void 祝福标签::刷新标签描述文本(std::string_view 标签名称) {
  const TagLabel* label = label_of(标签名称);
  if (!label) return;
  if (图片) 图片->picture = 标签图标(标签名称);

  // The icon is already set here, so a chip without a text, or one made while there is no hero,
  // still gets its picture.
  const auto 角色祝福 = find_tagged<角色_祝福>(标签::角色);
  if (!描述文本 || !角色祝福) return;
  // A tag added to kLabels needs a state on the hero too, since the pointer is used directly.
  const 本源之力& power = *角色祝福->本源之力状态(标签名称);
  // For 神速 the terms are "祝福标签_神速" and "祝福标签_神速_描述".
  const std::string term = fmt::format("祝福标签_{}", 标签名称);
  const std::string heading = in_yellow(fmt::format("{}[{}]{}", translate(term), power.标签数量, colon()));
  描述文本->set_text(heading + translate(term + "_描述") + "\n" + translate(label->effect) + colon() +
                     progress_text(power, label->unit));
}

Picture 标签图标(std::string_view 标签名称) {
  return label_of(标签名称) ? Picture::named(fmt::format("blessings/tags/{}", 标签名称)) : Picture();
}

void 生成祝福标签(const Template& 模板, Object& 列表, std::string_view 标签名称) {
  Object& made = *spawn(模板, {.parent = &列表});
  made.get<祝福标签>()->刷新标签描述文本(标签名称);
  if (const auto animator = made.get<Animator>()) animator->trigger("出现");
}

}  // namespace ink

#include "game/pages/skills/skill_page.h"

#include <ranges>

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/assets/bags.h"
#include "game/hero/hero_stats.h"
#include "game/hero/interaction.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_params.h"
#include "game/pages/page_pictures.h"
#include "game/pages/skills/skill_slots.h"
#include "game/pool/object_pool.h"
#include "game/run/hero_state.h"
#include "game/skills/skill_offer.h"
#include "game/sound/sound_controller.h"

namespace ink {
namespace {

constexpr Color kEmptySlot{0, 0, 0, 1};

/// The pickup that the hero stands on, if it is one.
Handle<新技能> touched_pickup() {
  const Handle<角色_选择> interaction = find_interaction();
  return interaction && interaction->角色触碰物体 ? interaction->角色触碰物体->get<新技能>() : nullptr;
}

/// The skills that she carries, and those lying in the scene, any of which she may stand on as it opens.
const PickedPictures kPlaced(页面::技能页面, [] {
  std::vector<const Texture*> textures;
  const auto add = [&](const 技能* skill) {
    if (skill && skill->技能图片) textures.push_back(skill->技能图片.texture());
  };
  for (const 技能* skill : 背包::技包_当前携带().物品列表 | std::views::take(kSkillSlots)) add(skill);
  for (Object* root : root_objects()) {
    for (const 新技能* pickup : root->all_in_children<新技能>()) add(pickup->技能_当前);
  }
  return textures;
});

}  // namespace

COMPONENT_OF(技能页面, Page, 当前技能图片, 当前技能名称, 当前技能描述, 技能槽, 技能槽列表, 选中技能详情, 选中技能名称,
             选中技能描述, 放置文本, 点击关闭技能页面);
COMPONENT(技能页面_技能槽, 图片, 序号文本, 技能, 点击技能槽, 点击确认按键);
COMPONENT(技能详情显示, 技能名称, 技能描述);

// The page.

void 技能页面::on_show() {
  当前技能 = 角色状态::当前触碰技能;
  当前技能图片->picture = 当前技能 ? 当前技能->技能图片 : Picture{};
  当前技能名称->set_term(当前技能 ? 技能名称术语(*当前技能) : "");
  当前技能描述->set_term(当前技能 ? 技能描述术语(*当前技能) : "");
  记录选中技能槽 = nullptr;

  可以开始操作 = false;
  清空按键(*技能槽列表);
  const auto& carried = 背包::技包_当前携带().物品列表;
  for (int i = 0; i < kSkillSlots; ++i) {
    技能页面_技能槽& slot = *添加按键(技能槽, *技能槽列表).get<技能页面_技能槽>();
    slot.传入当前选中技能 = 当前技能;
    slot.传入技能 = i < std::ssize(carried) ? carried[i] : nullptr;
    slot.序号 = i;
    slot.刷新显示();
  }
  可以开始操作 = true;
  选中技能详情->set_active(false);
  放置文本->set_term("放置");
}

void 技能页面::UI移动选择房间按键() {
  if (可以开始操作) Page::UI移动选择房间按键();
}

void 技能页面::on_navigated(Object& entry) {
  技能页面_技能槽& slot = *entry.get<技能页面_技能槽>();
  选中技能槽(slot.序号, slot, slot.传入技能);
}

void 技能页面::选中技能槽(int /*传入位置*/, 技能页面_技能槽& 选中技能槽, 技能* 传入选中技能) {
  放置文本->set_term("放置");
  选中(选中技能槽.object());
  记录选中技能槽 = 选中技能槽;
  // An empty slot leaves the panel showing what it showed.
  if (!传入选中技能) return;
  选中技能详情->set_active(true);
  选中技能名称->set_term(技能名称术语(*传入选中技能));
  选中技能描述->set_term(技能描述术语(*传入选中技能));
  放置文本->set_term("替换");
}

void 技能页面::点击确认按键() {
  if (!可以开始操作) return;
  if (!记录选中技能槽) return 提示选择();
  记录选中技能槽->点击确认按键();
}

void 技能页面::点击关闭技能页面() { UI界面::技能页面隐藏(); }

// A slot.

Handle<技能页面> 技能页面_技能槽::page() const { return object().get_in_parents<技能页面>(); }

void 技能页面_技能槽::刷新显示() {
  if (传入技能) {
    图片->color = kWhite;
    图片->picture = 传入技能->技能图片;
  } else {
    图片->color = kEmptySlot;
  }
  记录当前技能附魔列表 = 背包::技能槽附魔背包(序号).物品列表;
  const Handle<角色_基础属性> hero = find_hero();
  const std::vector<int>* levels = hero && hero->角色技能 ? 槽位附魔等级(*hero->角色技能, 序号) : nullptr;
  记录当前技能附魔等级列表 = levels ? *levels : std::vector<int>{};
  序号文本->set_text(to_text(序号 + 1));
}

void 技能页面_技能槽::点击技能槽() {
  const Handle<技能页面> owner = page();
  if (!owner || !owner->可以开始操作) return;
  if (owner->记录选中技能槽 == this) return 点击确认按键();
  owner->选中技能槽(序号, *this, 传入技能);
}

void 技能页面_技能槽::点击确认按键() {
  const Handle<角色_基础属性> hero = find_hero();
  // With nothing to place, or no one to place it on, the page stays as it is.
  if (!传入当前选中技能 || !hero || !hero->角色技能) return;
  auto& carried = 背包::技包_当前携带().物品列表;
  if (序号 >= std::ssize(carried)) return;
  const Handle<新技能> pickup = touched_pickup();

  struct 技能* const replaced = carried[序号];
  if (!replaced) {
    // The first skill fills every empty slot, and leaves the sockets as they are.
    for (int i = 0; i < std::min<int>(kSkillSlots, std::ssize(carried)); ++i) {
      if (!carried[i]) carried[i] = 传入当前选中技能;
    }
  } else {
    carried[序号] = 传入当前选中技能;
    // The new skill brings its pickup's sockets; without a pickup, empty ones, so none is carried twice.
    附魔背包& sockets = 背包::技能槽附魔背包(序号);
    std::vector<int>& levels = *槽位附魔等级(*hero->角色技能, 序号);
    sockets.物品列表 = pickup ? pickup->当前携带附魔 : std::vector<附魔*>(kSkillSlots, nullptr);
    levels = pickup ? pickup->当前携带附魔等级 : std::vector<int>(kSkillSlots, 1);
    掉落被替换技能(*replaced, pickup ? pickup->position() : hero->position());
    // The hero's hits read the sockets by name.
    hero->刷新附魔();
  }
  hero->角色技能->刷新切换技能();
  if (pickup) (pickup->父物体 ? *pickup->父物体 : pickup->object()).destroy();
  UI界面::技能页面隐藏();
  对象池::获得(池::获得重要物品特效, hero->position());
  音效控制器::播放获得物品音效();
}

void 技能页面_技能槽::掉落被替换技能(struct 技能& 被替换技能, Vec2 位置) const {
  const Handle<Object> dropped = spawn(技能, 位置);
  const Handle<新技能> pickup = dropped ? dropped->get<新技能>() : nullptr;
  if (!pickup) return log_warning("掉落技能的模板没有新技能: {}", 技能.name());
  pickup->技能_当前 = &被替换技能;
  pickup->是否传入技能 = true;
  pickup->当前携带附魔 = 记录当前技能附魔列表;
  pickup->当前携带附魔等级 = 记录当前技能附魔等级列表;
}

// The panel over a pickup.

void 技能详情显示::on_enable() { 刷新显示(); }

void 技能详情显示::on_frame() {
  if (UI界面::传入().传入技能 != 传入技能) 刷新显示();
}

void 技能详情显示::刷新显示() {
  传入技能 = UI界面::传入().传入技能;
  if (!传入技能) return;
  技能名称->set_term(技能名称术语(*传入技能));
  技能描述->set_term(技能描述术语(*传入技能));
}

}  // namespace ink

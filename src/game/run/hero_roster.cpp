/*
 * Answers which heroes exist and have joined by setting the hero definitions against the saved
 * flags in 角色解锁标记, under the keys that each definition names. Reaching a title raises a hero's
 * join flag and its guide flag; finishing the guide lowers the second. Both changes are saved at
 * once.
 */
#include "game/run/hero_roster.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/assets/hero_definition.h"
#include "game/run/hero_state.h"
#include "game/run/sect_titles.h"
#include "game/save/save_controller.h"

namespace ink {
namespace {

// Uses find, not [], so that asking about an unknown key does not add it to the saved flags.
bool flag(const std::string& key) {
  const auto found = 存储控制器::角色解锁标记.find(key);
  return found != 存储控制器::角色解锁标记.end() && found->second;
}

const SectTitle* title_named(std::string_view name) {
  const auto titles = 门派称号列表();
  const auto found = std::ranges::find(titles, name, &SectTitle::name);
  return found == titles.end() ? nullptr : &*found;
}

}  // namespace

std::vector<Template> 全部角色模板() {
  std::vector<Template> templates;
  for (const 角色定义* hero : all_assets<角色定义>()) templates.push_back(hero->角色模板);
  return templates;
}

Template 角色模板(int 序号) {
  const auto& heroes = 角色状态::角色列表;
  return 序号 >= 0 && 序号 < std::ssize(heroes) ? heroes[序号] : Template();
}

const 角色定义* 模板的角色定义(const Template& 模板) {
  // An empty template would otherwise match the first hero that is not written yet.
  if (!模板) return nullptr;
  const auto heroes = all_assets<角色定义>();
  const auto found = std::ranges::find(heroes, 模板, &角色定义::角色模板);
  return found == heroes.end() ? nullptr : *found;
}

bool 是否已制作(const 角色定义& 角色) { return static_cast<bool>(角色.角色模板); }
bool 是否已加入(const 角色定义& 角色) { return 角色.解锁存档键.empty() || flag(角色.解锁存档键); }
bool 是否待引导(const 角色定义& 角色) { return !角色.引导存档键.empty() && flag(角色.引导存档键); }

void 称号带来的角色加入() {
  bool joined = false;
  for (const 角色定义* hero : all_assets<角色定义>()) {
    // Skipping those who have joined also keeps a guide flag that 角色引导完成 has lowered from being
    // raised again.
    if (hero->解锁称号.empty() || !是否已制作(*hero) || 是否已加入(*hero)) continue;
    const SectTitle* title = title_named(hero->解锁称号);
    if (!title) {
      log_warning("{} joins at the title \"{}\", which the sect has not", hero->name(), hero->解锁称号);
      continue;
    }
    // A title with no `reached` flag to point at counts as reached.
    if (title->reached && !*title->reached) continue;
    存储控制器::角色解锁标记[hero->解锁存档键] = true;
    if (!hero->引导存档键.empty()) 存储控制器::角色解锁标记[hero->引导存档键] = true;
    joined = true;
  }
  if (joined) 存储控制器::保存解锁角色();
}

void 角色引导完成(const 角色定义& 角色) {
  if (角色.引导存档键.empty()) return;
  存储控制器::角色解锁标记[角色.引导存档键] = false;
  存储控制器::保存解锁角色();
}

const 角色定义* 引导对话的角色(int 对话序号) {
  const auto heroes = all_assets<角色定义>();
  // The stage number counts only for a hero with guide's words; without that test, a number in a
  // definition that has none could match.
  const auto found = std::ranges::find_if(
      heroes, [&](const 角色定义* hero) { return !hero->引导对话.empty() && hero->引导对话序号 == 对话序号; });
  return found == heroes.end() ? nullptr : *found;
}

}  // namespace ink

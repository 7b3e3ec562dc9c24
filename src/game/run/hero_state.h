// The hero of the run: who she is, where she stands, and what she touches. All of it is static:
// `角色状态::当前角色`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/template.h"

namespace ink {

struct 技能;
struct 附魔;

struct 角色状态 {
  static inline std::string 当前角色;
  static inline Handle<Object> 当前角色中点位置;
  /// The heroes' templates, those of their definitions in order unless content names others (none for a hero not
  /// written yet), and which of them spawn points create.
  static inline std::vector<Template> 角色列表;
  static inline int 角色生成当前序号 = 0;
  static inline bool 是否角色死亡 = false;
  /// What the pickup that the hero touches holds.
  static inline 技能* 当前触碰技能 = nullptr;
  static inline 附魔* 当前触碰附魔 = nullptr;
  /// Which spawn point the hub uses next: "御兽阁入口", "展区入口", or empty.
  static inline std::string 前往主城角色生成位置;
  static inline bool 是否重新刷新药剂师按键 = false;
};

}  // namespace ink

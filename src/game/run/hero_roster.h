// The sect's heroes: which are in the game, which have joined, and which the hub is still to point out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace ink {

struct 角色定义;

/// The heroes' templates in the order of their definitions, with none for a hero not written yet: what
/// `角色状态::角色列表` holds, so that a slot keeps the place of its hero as heroes are written.
std::vector<Template> 全部角色模板();
/// The template at that place of `角色状态::角色列表`; none past its end, or for a hero not written yet.
Template 角色模板(int 序号);
/// Null for a template that no hero's definition names.
const 角色定义* 模板的角色定义(const Template& 模板);

/// A hero whose template is not written yet is not in the game: nothing shows it, and no title brings it.
bool 是否已制作(const 角色定义& 角色);
/// Whether it has joined the sect; one that no title brings was there from the start.
bool 是否已加入(const 角色定义& 角色);
/// Whether the hub is still to point it out.
bool 是否待引导(const 角色定义& 角色);

/// Each hero in the game whose title the sect has reached joins it, if it had not, and waits to be pointed out.
void 称号带来的角色加入();
/// It has been pointed out; saved.
void 角色引导完成(const 角色定义& 角色);
/// The hero whose guide's words are that stage of "新手引导_黄老六"; null for none.
const 角色定义* 引导对话的角色(int 对话序号);

}  // namespace ink

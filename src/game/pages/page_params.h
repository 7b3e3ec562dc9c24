// 页面参数: what the page manager's show operations were given, which a page may read as soon as it is shown. Only the
// pages that take them and the places that set them include it.
#pragma once

#include <functional>
#include <string>

#include "game/pages/page_manager.h"

namespace ink {

class 孵化点;

struct 页面参数 {
  /// For 祝福页面, and the orb that offers them, which taking one uses up.
  int 祝福数量 = 2;
  Handle<Object> 祝福来源;
  /// For 祝福页面: the tutorial's pointers that the orb asks for, which the page takes as it opens.
  bool 是否引导祝福 = false, 是否引导羁绊 = false;
  /// For 获得新骑宠页面, and the renown that the sect gains with it beyond the beast's own for being the first of its
  /// kind, which the page takes as it opens.
  坐骑* 当前坐骑 = nullptr;
  int 首只另加声望 = 0;
  /// For 羁绊出现页面, until it hides.
  祝福* 传入当前羁绊 = nullptr;
  /// For 商店祝福页面.
  祝福* 祝福物品 = nullptr;
  Handle<Object> 触碰商店祝福;
  /// For 技能详情显示.
  技能* 传入技能 = nullptr;
  /// For 孵蛋页面: the nest that the hero opens it at, which the page takes as it opens.
  Handle<ink::孵化点> 孵化点;
  /// For 驯兽师页面.
  Handle<坐骑通用> 坐骑通用脚本;
  /// For 宝藏猎人页面.
  Handle<宝藏猎人机器> 宝藏猎人机器脚本;
  /// For 确认操作页面: what the choice will change, the words of its two answers (the safe one's may be left empty),
  /// and what the other answer does.
  std::string 询问文本, 确认文本, 取消文本;
  std::function<void()> 确认动作;
};

}  // namespace ink

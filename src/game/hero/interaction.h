// The interaction trigger: tells the page router what the hero stands at, and does what confirming there asks for.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ink {

class 角色_基础属性;

class 角色_选择 : public Component {
 public:
  int 每瓶需要碎片数量 = 5;

  /// What the hero stands at, for the handlers that need the thing itself.
  Handle<Object> 角色触碰物体;
  Handle<Object> 当前坐骑;
  Handle<角色_基础属性> 角色基础属性;

  /// Does what a value of `UI界面点击控制::角色触碰功能` stands for. An unknown or empty one does nothing.
  void 确认(std::string_view 角色触碰功能);
  /// Opens a dialogue, and stops the hero and a ridden mount.
  void 对话页面显示(std::string_view 对话人物, int 对话序号);
  void 显示页面并停止(void (*显示页面)());
  /// Takes the object as the touched one, if it has that name.
  void 角色触碰物体赋值(std::string_view 名称, Object& 物体);
  /// Every tip that it can show.
  static std::vector<std::string_view> 全部提示();

  // Pickups.
  void 拾取武器();
  void 拾取机械师武器();
  void 选择祝福();
  void 技能页面显示();
  void 选择封印石();

  // In a run.
  void 选择战斗传送门();
  void 选择兑换血瓶();
  void 刷新祝福();
  void 开始挑战宝藏猎人();
  void 结束挑战宝藏猎人();

  // In the hub.
  void 新手引导_黄老六对话();
  void 选择御兽阁入口();
  void 御兽阁返回主城();
  void 选择展区入口();
  void 展区返回主城();
  void 选择神兽();
  void 天赋页面显示();
  void 神兽合成页面显示();
  void 神兽放置页面显示();
  void 药剂师页面显示();
  void 选择孵化点();
  void 选择孵化管理员();
  void 切换角色();
  void 选择坐骑();

  void on_trigger_enter(Object& other) override;
  void on_trigger_stay(Object& other) override;
  void on_trigger_exit(Object& other) override;

 private:
  void on_assembled() override;
  void on_start() override;

  /// That component of the touched object, if both exist.
  template <class T>
  Handle<T> 触碰的() const;
  void 清除触碰();
  /// Once the figure's hero's sheets are in, or after that many frames.
  void 图片就绪后切换角色(int frames);
};

/// That of the hero in the scene, if there is one.
Handle<角色_选择> find_interaction();

}  // namespace ink

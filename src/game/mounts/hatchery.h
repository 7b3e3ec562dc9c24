// The hub's hatchery: a spot for each hatch slot, in rows that stack rooms as they grow, and the keeper of the
// displays beside it. They show what the hatching system holds (hatching.h) and keep nothing of their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 物品;
class Sprite;
class Text;

/// One nest, showing slot `序号`: empty, hatching with its time counting down, or hatched with its effect.
class 孵化点 : public Component {
 public:
  int 序号 = 0;
  物品* 神兽蛋 = nullptr;
  bool 是否完成孵化 = false;
  Handle<Text> 孵化时间文本;
  Handle<Sprite> 神兽蛋图片;
  /// Where the collect effect and a random beast appear.
  Handle<Object> 神兽蛋位置;
  Handle<Object> 孵化完成特效;

  /// Empties the slot and gives the beast it hatched.
  void 获得神兽();
  void 完成孵化();
  void 刷新神兽蛋显示(物品* 蛋);

  /// "62:05" for 3725 s: whole minutes, however many hours they make.
  static std::string 时间文本(std::int64_t 秒数);

 private:
  void on_enable() override;
  void on_frame() override;
};

/// The hatchery, an object of the hub named "神兽蛋孵化点".
class 神兽蛋孵化点 : public Component {
 public:
  static constexpr char kName[] = "神兽蛋孵化点";

  Template 孵化点;
  Handle<Object> 孵化点生成位置;
  float 间隔距离 = 2;
  float 高度距离 = 3;
  int 每行最大孵化点数 = 3;
  std::vector<Handle<Object>> 孵化点列表;
  Handle<Object> 孵化室基地;
  Template 孵化室, 孵化室屋顶;
  std::vector<Handle<Object>> 孵化室列表;
  Handle<Text> 孵化室数量文本, 孵蛋数量文本;

  /// Opens that many more slots, each with its spot, and stacks rooms for new rows. The buyer checks the limit.
  void 增加孵化点(int 数量);
  void 刷新孵化室槽位显示();
  void 刷新孵蛋数量();

 private:
  void on_assembled() override;
  void on_start() override;
  void 初始化孵化点();
  void 生成孵化室();
  /// Makes spot i show slot i, where its row puts it.
  void 摆放孵化点(int 序号);
  /// A room or the roof, at that place in the rooms' base.
  Handle<Object> spawn_at(const Template& part, Vec2 local);
};

/// The keeper of the displays, an object of the hub named "龟丞相", who shows the income waiting.
class 龟丞相 : public Component {
 public:
  static constexpr char kName[] = "龟丞相";

  Handle<Object> 物体提示;
  Handle<Text> 数字文本;

  void 刷新文本();

 private:
  void on_start() override;
};

}  // namespace ink

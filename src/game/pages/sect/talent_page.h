// The talent hall's page: the tree of talents in six columns, raised level by level for silver.
#pragma once

#include <array>

#include "game/assets/bags.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;
class 天赋页面;
class 角色_天赋;

/// One talent of the tree. It is dimmed until the talent is unlocked.
class 天赋按键 : public Component {
 public:
  天赋* 当前天赋 = nullptr;
  天赋背包* 天赋背包_已解锁 = nullptr;
  /// The level and the cap; empty while locked.
  Handle<Text> 当前等级;
  Handle<Image> 图片;
  /// Shows in the level's place while the talent is locked, and says why it is dimmed.
  Handle<Object> 锁;
  bool 是否已解锁 = false;

  /// Shows the talent's details.
  void 点击天赋按键();
  /// Raises the talent a level, if it is unlocked, below its cap and paid for.
  void 点击升级天赋();
  void 刷新天赋按键显示();

 private:
  void on_assembled() override;

  Handle<天赋页面> 天赋页面脚本;
  /// The hero's, looked up at each upgrade, since the hero is made anew in every scene.
  Handle<角色_天赋> 角色天赋;
};

class 天赋页面 : public Page {
 public:
  static constexpr int kColumns = 6;

  天赋背包* 天赋背包_已解锁 = nullptr;
  天赋背包* 天赋背包_全部 = nullptr;
  /// What stays unlocked after a reset.
  天赋* 默认天赋锻体 = nullptr;
  std::vector<Handle<Object>> 天赋按键列表;
  /// Each column from the foot up, as up steps through it.
  std::vector<Handle<Object>> 天赋按键列表_第一列, 天赋按键列表_第二列, 天赋按键列表_第三列, 天赋按键列表_第四列,
      天赋按键列表_第五列, 天赋按键列表_第六列;
  Handle<天赋按键> 记录选中天赋按键;
  Handle<Object> 天赋详情;
  Handle<Text> 天赋名称, 天赋描述, 天赋强化数值, 需求灵性;
  /// In the upgrade button's place, why the selected talent cannot be raised: which talent opens it, or that it is
  /// mastered.
  Handle<Text> 未能修习原因;
  Handle<Object> 点击升级按键, 需求灵性显示;
  /// The column navigated, 0 to 5.
  int 移动x轴序号 = kStartColumn;
  /// Between two steps of the keys, in seconds.
  float 冷却时间 = 0.1f;

  void 点击确认按键() override;
  void 点击关闭天赋页面();
  void UI移动选择房间按键() override;
  /// Asks, and only the answer to unlearn puts every talent back to level 0 with nothing unlocked but the body's; the
  /// silver paid is not returned.
  void 点击重置所有天赋();
  void 刷新天赋按键显示();
  void 刷新天赋详情(天赋& 当前天赋, bool 是否已解锁, Object& 按键);
  /// Clicks the button, and puts the frame on it.
  void 更新选中框位置(Object* 按键);

 private:
  static constexpr int kStartColumn = 3;

  void 确认重置所有天赋();

  void on_show() override;
  void on_frame() override;
  std::array<std::vector<Handle<Object>>*, kColumns> columns();
  void 选择列(int 列);

  Countdown 冷却计时器;
};

}  // namespace ink

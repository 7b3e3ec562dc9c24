// The page that a portal opens: it offers the kinds that the next room can be.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "game/names.h"
#include "game/pages/page.h"

namespace ink {

class Image;
class Text;

/// One kind of room, with its difficulty as a row of pips.
class 选择房间按键 : public Component {
 public:
  Handle<Text> 房间名称, 房间描述;
  Handle<Image> 房间图标;
  /// By kind; a hard kind has its plain kind's.
  std::map<std::string, Picture> 图标列表;
  Handle<Object> 房间难度列表;
  Template 选择房间难度系数显示, 选择房间难度系数显示_困难;

  std::string 当前房间类型;
  int 难度系数 = 0;
  int 显示难度系数 = 0;

  void 刷新选择房间按键显示(const std::string& 传入房间名称);
  void 点击选择房间按键();
};

class 选择房间 : public Page {
 public:
  Handle<Object> 选择房间按键列表;
  Template 选择房间按键;
  /// Always in the pool; in it from the fourth floor on; and those of which one may join it.
  std::vector<std::string> 普通房间类型, 普通房间高度度类型, 奇遇房间类型;
  /// The kinds that join by rule. One that is left empty is never offered.
  std::string 封印石房间 = 房间::封印石, 休息房间 = 房间::休息, 商店房间 = 房间::商店, 黑市房间 = 房间::黑市,
              boss房间 = 房间::boss;
  /// The level from which seal stones are common, and the first with a black market.
  int 加入封印石关卡 = 2;
  int 加入黑市房间关卡 = 2;
  Handle<Text> 难度, 关卡显示, 难度_手游, 关卡显示_手游;
  Handle<Object> 选择房间奖励描述页面;

  void 点击关闭选择房间();
  void 选择房间奖励描述页面显示() { set_active(选择房间奖励描述页面, true); }
  void 选择房间奖励描述页面隐藏() { set_active(选择房间奖励描述页面, false); }

 private:
  void on_create() override;
  void on_show() override;

  void show_progress();
  std::vector<std::string> build_pool() const;
  std::vector<std::string> draw_offer() const;
  std::vector<std::string> ordinary_offer() const;
  std::vector<std::string> offer() const;
};

}  // namespace ink

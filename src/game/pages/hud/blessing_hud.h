// The rows of blessing and bond icons on the HUD. They outlast the scene, and each new hero binds them to herself.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace ink {

struct 祝福;
class Image;
class Text;
class 角色_祝福;

/// The icon of a blessing or a bond, with its cooldown or its stacks if it has any.
class 羁绊显示 : public Component {
 public:
  const 祝福* 传入祝福 = nullptr;
  Handle<角色_祝福> 角色祝福;
  Handle<Image> 当前图片, 冷却图片;
  Handle<Text> 数量;
  /// The sheet of the small seals that it shows, each named as the blessing's own.
  std::string 印章图集;

  /// Shows that blessing's seal.
  void 显示(const 祝福& 祝福物品);

 private:
  void on_frame() override;
};

class 羁绊祝福页面 : public Component {
 public:
  /// The bonds' area, and its ground.
  Handle<Object> 羁绊, 羁绊初始底;
  Handle<Object> 羁绊列表, 祝福列表;
  Template 羁绊显示, 祝福显示;
  Handle<角色_祝福> 角色祝福;

  /// Each adds an icon.
  void 刷新羁绊列表(const 祝福& 新羁绊);
  void 新增祝福(const 祝福& 新祝福);
  void 移除羁绊(const 祝福& 旧羁绊);
  void 移除祝福(const 祝福& 旧祝福);
  /// Binds every icon to that hero.
  void 刷新羁绊祝福列表(角色_祝福& 传入角色祝福);

  void 重置羁绊列表() { 羁绊列表->destroy_children(); }
  void 重置祝福列表() { 祝福列表->destroy_children(); }
  /// Empties both rows too.
  void 隐藏羁绊();

 private:
  void 设置羁绊区域(bool 是否显示);
};

Handle<羁绊祝福页面> find_blessing_hud();

}  // namespace ink
